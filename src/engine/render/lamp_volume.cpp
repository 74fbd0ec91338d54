/*
 * Sums the lamps' light on the processor into a box of cells around their reach, then loads it as
 * a 3D texture. `Update` compares the lamps with those of the last build and calls `Rebuild` if
 * they differ. The texture and `Box` match the snapshot once `Update` has returned true, so it has
 * to come before `Bind`.
 */
#include "engine/render/lamp_volume.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "engine/render/frustum.h"

namespace engine {
namespace {

constexpr float kFinestCell = 0.35F;  // metres
constexpr float kMaxCells = 96;       // along an axis

// A lamp in a gallery doesn't shine through the ground above it.
Bounds Reach(const LampLight& lamp, float groundLevel) {
  Bounds reach{lamp.Position - lamp.Range, lamp.Position + lamp.Range};
  if (lamp.Position.y < groundLevel) reach.Max.y = std::min(reach.Max.y, groundLevel);
  return reach;
}

struct LightGrid {
  Vec3 Origin;
  Vec3 Cell;
  Int3 Count;
  std::vector<glm::u8vec4> Texels;

  // Lights the cells whose middles are within `reach`.
  void Add(const LampLight& lamp, const Bounds& reach) {
    // Middles lie at index + 0.5, so both limits are rounded inwards. A reach that starts one cell
    // from the origin gives 1 - 0.5, rounded up to 1, which leaves cell 0 dark.
    const Int3 first = glm::ceil((reach.Min - Origin) / Cell - 0.5F);
    const Int3 last = glm::floor((reach.Max - Origin) / Cell - 0.5F);
    const Vec4 peak(lamp.Color * (255 / LampVolume::kBrightest), 0);
    for (int z = first.z; z <= last.z; ++z) {
      for (int y = first.y; y <= last.y; ++y) {
        for (int x = first.x; x <= last.x; ++x) {
          const Vec3 away = (Origin + (Vec3(x, y, z) + 0.5F) * Cell - lamp.Position) / lamp.Range;
          const float nearness = std::max(1 - glm::dot(away, away), 0.0F);
          glm::u8vec4& texel = Texels[(z * Count.y + y) * Count.x + x];
          // The 0.5 rounds, since the conversion to bytes cuts off. At half its range a lamp of
          // colour 1 adds 127.5 * 0.75^3 = 53.8, stored as 54 in a dark cell.
          texel = glm::clamp(Vec4(texel) + peak * (nearness * nearness * nearness) + 0.5F, 0.0F, 255.0F);
        }
      }
    }
  }
};

}  // namespace

bool LampVolume::Update(const Snapshot& snapshot) {
  const Frustum frustum(snapshot.Eye.ViewProjection());
  const float groundLevel = snapshot.Light.GroundLevel;
  const auto shinesIntoView = [&](const LampLight& lamp) { return frustum.Touches(Reach(lamp, groundLevel)); };
  // Nothing is recorded here, so a change made out of view is still noticed later. Past this line
  // there is at least one lamp, which `Rebuild` needs for a box that isn't empty.
  if (std::ranges::none_of(snapshot.Lamps, shinesIntoView)) return false;

  if (snapshot.Lamps != _lamps || groundLevel != _groundLevel) {
    _lamps = snapshot.Lamps;
    _groundLevel = groundLevel;
    Rebuild();
  }
  return true;
}

void LampVolume::Bind(int unit) const {
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_3D, _texture.Id());
}

void LampVolume::Rebuild() {
  Bounds lit;
  for (const LampLight& lamp : _lamps) lit.Encapsulate(Reach(lamp, _groundLevel));
  const Vec3 cell = glm::max(lit.Size() / kMaxCells, kFinestCell);
  // One dark cell more on each side: 7 m at 0.35 m take 20 cells, so 22 are made. Clamping then
  // repeats darkness outside the box.
  LightGrid grid{lit.Min - cell, cell, Int3(glm::ceil(lit.Size() / cell)) + 2};
  grid.Texels.assign(static_cast<size_t>(grid.Count.x) * grid.Count.y * grid.Count.z, glm::u8vec4(0));
  for (const LampLight& lamp : _lamps) grid.Add(lamp, Reach(lamp, _groundLevel));
  _box = {grid.Origin, grid.Origin + cell * Vec3(grid.Count)};

  Bind(0);
  glTexImage3D(GL_TEXTURE_3D, 0, GL_RGBA8, grid.Count.x, grid.Count.y, grid.Count.z, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               grid.Texels.data());
  glTexParameteri(GL_TEXTURE_3D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T, GL_TEXTURE_WRAP_R}) {
    glTexParameteri(GL_TEXTURE_3D, axis, GL_CLAMP_TO_EDGE);
  }
}

}  // namespace engine
