/*
 * Expands a repeat into placements: a grid of `count` cells, `step` apart, is laid at each place
 * in `at`, and the scatter then shifts, turns and scales the copies at random.
 */
#include "engine/content/repeat.h"

#include "engine/content/reading.h"
#include "engine/core/random.h"

namespace engine {
namespace {

constexpr double kMaxCopies = 10'000;

struct Scatter {
  uint64_t seed = 1;
  Vec3 position{};
  float turn = 0;
  float scale = 0;

  void Describe(Fields& fields) {
    fields("seed", seed);
    fields("position", position);
    fields("turn", turn);
    fields("scale", scale);
  }

  void Apply(std::vector<RepeatedPlacement>& placements) const {
    // Starts afresh from the seed on each call. Results depend on the order of the draws, so
    // reordering them would rearrange existing content.
    Random random(seed);
    for (RepeatedPlacement& placement : placements) {
      for (int axis = 0; axis < 3; ++axis) placement.Offset[axis] += random.Range(-position[axis], position[axis]);
      placement.Turn += random.Range(-turn, turn);
      placement.Scale += random.Range(-scale, scale);
    }
  }
};

struct Repeat {
  Int3 count{1};
  Vec3 step{};
  std::vector<std::vector<float>> at{{0, 0, 0}};
  Scatter scatter;

  void Describe(Fields& fields) {
    fields("count", count);
    fields("step", step);
    fields("at", at);
    fields("scatter", scatter);
  }
};

}  // namespace

std::vector<RepeatedPlacement> ReadRepeat(const Node& repeat, Reader& reader) {
  const auto rows = ReadAs<Repeat>(repeat, reader);
  if (const Node* count = repeat.Find("count"); count != nullptr && count->IsScalar()) {
    count->Fail("expected [x, y, z]");
  }
  const Int3 count = rows.count;
  // Besides refusing empty grids, this keeps the divisions by `count` below from dividing by zero.
  if (glm::any(glm::lessThan(count, Int3(1)))) repeat.Fail("each count must be at least 1");
  // Multiplied as double, since large counts would overflow an int. It must come before the loop,
  // which multiplies them as ints.
  if (static_cast<double>(rows.at.size()) * count.x * count.y * count.z > kMaxCopies) repeat.Fail("too many copies");

  std::vector<RepeatedPlacement> placements;
  for (const std::vector<float>& spot : rows.at) {
    if (spot.size() != 3 && spot.size() != 4) repeat.Fail("each place of `at` is [x, y, z] or [x, y, z, turn]");
    for (int i = 0; i < count.x * count.y * count.z; ++i) {
      // x runs fastest, then y, then z: with count [2, 3, 2], i = 3 gives 3 % 2 = 1, 3 / 2 % 3 = 1
      // and 3 / 6 = 0, the cell (1, 1, 0).
      const Vec3 cell(i % count.x, i / count.x % count.y, i / (count.x * count.y));
      placements.push_back({Vec3(spot[0], spot[1], spot[2]) + cell * rows.step, spot.size() == 4 ? spot[3] : 0, 1});
    }
  }
  rows.scatter.Apply(placements);
  return placements;
}

}  // namespace engine
