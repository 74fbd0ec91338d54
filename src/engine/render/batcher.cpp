#include "engine/render/batcher.h"

#include <algorithm>
#include <span>
#include <tuple>

#include "engine/render/frustum.h"

namespace engine {
namespace {

constexpr size_t kFewestInstancedVertices = 300;  // fewer are cheaper to copy than to give a draw
constexpr float kShortestDrop = 3;                // metres that a shadow is taken to fall below the ground
constexpr float kGhostOpacity = 0.65F;

// How far a box's shadow may travel before it meets the ground.
Vec3 ShadowSweep(const Bounds& box, const Lighting& light) {
  const float height = box.Max.y - light.GroundLevel;
  const float drop = box.Min.y > light.GroundLevel ? height : std::max(height, kShortestDrop);
  return light.SunDirection * (drop / std::max(-light.SunDirection.y, 0.1F));
}

// Whether any of a box's shadow may fall nearer to the eye than where shadows fade out.
bool ShadowShows(const Bounds& box, const Snapshot& snapshot) {
  const Lighting& light = snapshot.Light;
  const float sweep = (snapshot.Eye.View * Vec4(ShadowSweep(box, light), 0)).z;
  return light.ShadowDistance > 0 &&
         box.Transformed(snapshot.Eye.View).Min.z + std::min(sweep, 0.0F) < light.ShadowDistance;
}

// What the eye sees of a hollow that it is outside of, through those of its openings that are in view.
struct HollowSight {
  const Bounds* Box;
  std::vector<Frustum> Openings;
};

std::vector<HollowSight> SightsOfHollows(const Snapshot& snapshot, const Frustum& frustum) {
  const Vec3 eye = glm::inverse(snapshot.Eye.View)[3];
  std::vector<HollowSight> sights;
  for (const HollowSpace& hollow : snapshot.Hollows) {
    if (hollow.Box.Contains(eye)) continue;
    HollowSight& sight = sights.emplace_back(HollowSight{&hollow.Box, {}});
    for (const Bounds& opening : hollow.Openings) {
      if (frustum.Touches(opening)) sight.Openings.push_back(Frustum::Through(eye, opening));
    }
  }
  return sights;
}

// Whether a box lies wholly within a hollow, and neither it nor its shadow shows through an opening.
bool IsShutAway(const Bounds& box, Vec3 sweep, const std::vector<HollowSight>& sights) {
  return std::ranges::any_of(sights, [&](const HollowSight& sight) {
    const bool isWithin =
        glm::all(glm::lessThanEqual(sight.Box->Min, box.Min)) && glm::all(glm::lessThanEqual(box.Max, sight.Box->Max));
    return isWithin &&
           std::ranges::none_of(sight.Openings, [&](const Frustum& through) { return through.Touches(box, sweep); });
  });
}

Instance ToInstance(const DrawItem& item) {
  const Mat4 rows = glm::transpose(item.Matrix);
  return {{rows[0], rows[1], rows[2]}, Vec4(Vec3(item.Tint), item.Glow)};
}

}  // namespace

const Batches& Batcher::Build(const Snapshot& snapshot, Painter& painter, const Bounds& lamplight) {
  _batches.Instances.assign(1, ToInstance({}));
  _batches.Instanced.clear();
  _batches.Stream.Clear();
  Cull(snapshot, painter, lamplight);
  InstanceHeaviest();
  StreamSolid();
  StreamTransparent();
  StreamGhosts();
  return _batches;
}

// Out of the lamps' light first and in it last, with the casters between: what is seen out of it, what is also cast,
// what only casts, what is cast in it too, and what is only seen in it.
int Batcher::Place(const Entry& entry) {
  switch (entry.Use) {
    case Role::Seen: return entry.InLamplight ? 4 : 0;
    case Role::SeenAndCasting: return entry.InLamplight ? 3 : 1;
    case Role::Casting: return 2;
  }
  return 0;
}

void Batcher::Cull(const Snapshot& snapshot, Painter& painter, const Bounds& lamplight) {
  _solid.clear();
  _streamed.clear();
  _transparent.clear();
  _ghosts.clear();
  const Frustum frustum(snapshot.Eye.ViewProjection());
  const std::vector<HollowSight> hollows = SightsOfHollows(snapshot, frustum);
  for (const DrawItem& item : snapshot.Items) {
    const Bounds box = item.Source->Box.Transformed(item.Matrix);
    const bool faded = item.Tint.a < 1;
    const bool casts = item.CastsShadows && !faded && ShadowShows(box, snapshot);
    const Vec3 sweep = casts ? ShadowSweep(box, snapshot.Light) : Vec3(0);
    if (!frustum.Touches(box, sweep) || (!item.ShowsThrough && IsShutAway(box, sweep, hollows))) continue;

    const Role role = !casts ? Role::Seen : frustum.Touches(box) ? Role::SeenAndCasting : Role::Casting;
    const Entry entry{&item, &painter.Paint(item), role, (snapshot.Eye.View * Vec4(box.Center(), 1)).z,
                      role != Role::Casting && lamplight.Intersects(box)};
    if (role != Role::Casting && (faded || !entry.Painted->Transparent.Indices.empty())) _transparent.push_back(entry);
    if (faded || entry.Painted->Solid.Indices.empty()) continue;
    if (item.ShowsThrough) _ghosts.push_back(entry);
    // A mirrored item's triangles must be turned over, which only copying can do.
    (Mirrors(item.Matrix) ? _streamed : _solid).push_back(entry);
  }
}

void Batcher::InstanceHeaviest() {
  std::ranges::stable_sort(_solid, {}, [](const Entry& entry) { return std::tuple(entry.Painted->Id, entry.Use); });
  using Group = std::span<const Entry>;
  std::vector<Group> groups;
  for (auto first = _solid.begin(); first != _solid.end();) {
    const auto end = std::find_if(first, _solid.end(), [&](const Entry& e) { return e.Painted != first->Painted; });
    groups.emplace_back(first, end);
    first = end;
  }
  const auto weight = [](Group group) { return group.size() * group.front().Painted->Solid.Vertices.size(); };
  std::ranges::stable_sort(groups, std::greater(), weight);

  for (const Group group : groups) {
    if (_batches.Instanced.size() == kMaxInstancedBatches || weight(group) < kFewestInstancedVertices) {
      _streamed.insert(_streamed.end(), group.begin(), group.end());
      continue;
    }
    // A batch is one draw, so it takes the lamps' light if any of it needs to.
    const bool inLamplight = std::ranges::any_of(group, &Entry::InLamplight);
    InstancedBatch& batch = _batches.Instanced.emplace_back(InstancedBatch{group.front().Painted, {}});
    for (Entry entry : group) {
      entry.InLamplight = inLamplight;
      _batches.Instances.push_back(ToInstance(*entry.Item));
      Extend(batch.Instances, entry, _batches.Instances.size() - 1, _batches.Instances.size());
    }
  }
}

void Batcher::StreamSolid() {
  std::ranges::stable_sort(_streamed, {}, &Batcher::Place);
  _batches.SolidIndices = {};
  for (const Entry& entry : _streamed) {
    const size_t first = _batches.Stream.Indices.size();
    _batches.Stream.Append(entry.Painted->Solid, *entry.Item);
    Extend(_batches.SolidIndices, entry, first, _batches.Stream.Indices.size());
  }
}

void Batcher::StreamTransparent() {
  std::ranges::stable_sort(_transparent, std::greater(), &Entry::Depth);
  const int first = static_cast<int>(_batches.Stream.Indices.size());
  for (const Entry& entry : _transparent) {
    if (entry.Item->Tint.a < 1) _batches.Stream.Append(entry.Painted->Solid, *entry.Item);
    _batches.Stream.Append(entry.Painted->Transparent, *entry.Item);
  }
  _batches.TransparentIndices = {first, static_cast<int>(_batches.Stream.Indices.size()) - first};
}

void Batcher::StreamGhosts() {
  const int first = static_cast<int>(_batches.Stream.Indices.size());
  for (const Entry& entry : _ghosts) {
    DrawItem ghost = *entry.Item;
    ghost.Tint.a = kGhostOpacity;
    _batches.Stream.Append(entry.Painted->Solid, ghost);
  }
  _batches.GhostIndices = {first, static_cast<int>(_batches.Stream.Indices.size()) - first};
}

void Batcher::Extend(PassRanges& ranges, const Entry& entry, size_t first, size_t end) {
  const auto extend = [&](Range& range) {
    if (range.Count == 0) range.First = static_cast<int>(first);
    range.Count = static_cast<int>(end) - range.First;
  };
  if (entry.Use != Role::Casting) extend(entry.InLamplight ? ranges.SeenInLamplight : ranges.Seen);
  if (entry.Use != Role::Seen) extend(ranges.Casting);
}

}  // namespace engine
