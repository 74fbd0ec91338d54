/*
 * Keeps a Detour mesh cut into square tiles, and answers where on it a walker can stand and how it
 * moves. An update shares the solids out over the tiles, bakes those whose solids differ, and
 * numbers the islands again if the mesh has changed. A walk starts with a search for a corridor of
 * polygons, goes on with the corners pulled from it, and then takes steps that trim or mend the
 * corridor. The tiles own the memory that the mesh reads, so a tile has to leave the mesh before
 * its data is freed.
 */
#include "engine/navigation/nav_mesh.h"

#include <DetourCommon.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <DetourPathCorridor.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <span>
#include <stdexcept>
#include <utility>

#include "engine/navigation/floor_relief.h"

namespace engine {
namespace {

constexpr int kMaxTiles = 4096;
// Counted in tiles, not metres: with tiles of 8 metres the limit lies 1600 metres out on X and Z.
constexpr float kFarthestTile = 200;  // from the origin
// This and kMaxTiles share the 32 bits of a polygon id. 4096 tiles take 12 bits and 1024 polygons
// take 10, which leaves just the 10 that Detour demands for its salt. Doubling either makes the
// mesh's init fail.
constexpr int kMaxTilePolygons = 1024;
constexpr int kMaxSearchNodes = 4096;
constexpr int kMaxCorridor = 1024;
constexpr int kMaxCorners = 64;
constexpr int kMaxCrossed = 64;          // polygons in one slide or shortcut
constexpr float kSmallestIsland = 1.5F;  // square metres
constexpr float kSamePoint = 0.001F;
constexpr float kNoMove = 1e-4F;  // metres; rounding, in a push square against an edge

using TileKey = std::pair<int, int>;

struct Tile {
  std::vector<uint64_t> Fingerprints;  // of the solids that it was baked from
  FloorRelief Relief;
  BakedTile Baked;
  std::vector<int> Islands;  // by polygon
};

// Adds up a fan of triangles around the first corner, as seen from above, so a slope counts with
// its ground plan only. The sign of the sum depends on the winding and is dropped at the end.
float AreaOf(const dtMeshTile& tile, const dtPoly& polygon) {
  const auto corner = [&](int i) { return &tile.verts[size_t{3} * polygon.verts[i]]; };
  float twice = 0;
  for (int i = 2; i < polygon.vertCount; ++i) twice += dtTriArea2D(corner(0), corner(i - 1), corner(i));
  return std::abs(twice) / 2;
}

struct PolygonVisitor final : dtPolyQuery {
  void process(const dtMeshTile*, dtPoly**, dtPolyRef* polygons, int count) override {
    std::for_each_n(polygons, count, std::cref(Visit));
  }

  std::function<void(PolygonId)> Visit;
};

// Runs one of Detour's corridor edits, which work in place and may lengthen it by the polygons crossed.
void Merge(Corridor& corridor, std::span<const PolygonId> crossed, decltype(dtMergeCorridorStartMoved) merge) {
  // The merge writes in place and is told how much room there is, so the corridor grows by the
  // worst case first and is cut to the returned length afterwards.
  const int length = static_cast<int>(corridor.size());
  const int count = static_cast<int>(crossed.size());
  corridor.resize(length + count);
  corridor.resize(merge(corridor.data(), length, length + count, crossed.data(), count));
}

}  // namespace

struct NavMesh::Tiles {
  // Lists for each tile the solids that its bake has to see. A solid also goes to tiles that it
  // only comes near, because a bake looks one margin past its own edge. With tiles of 8 metres and
  // a margin of 1, a box from x = 7.5 to 7.8 reaches 8.8 and so lands in tiles 0 and 1.
  std::map<TileKey, std::vector<const BakeSolid*>> Distribute(const std::vector<const BakeSolid*>& solids) const {
    const auto index = [&](float at) { return static_cast<int>(std::floor(at / Settings.TileSize())); };
    const float margin = Settings.TileMargin();
    std::map<TileKey, std::vector<const BakeSolid*>> shares;
    // Floors come first, as a tile exists only where there is one.
    for (const BakeSolid::Role use : {BakeSolid::Role::Floor, BakeSolid::Role::Blocker}) {
      for (const BakeSolid* solid : solids) {
        if (solid->Use != use || solid->Box.IsEmpty()) continue;
        const Vec3 tiles =
            (glm::max(glm::abs(solid->Box.Min), glm::abs(solid->Box.Max)) + margin) / Settings.TileSize();
        // Tested before the casts to int below, which very large values would overflow. Written as
        // a negation so that NaN fails as well.
        if (!(tiles.x < kFarthestTile && tiles.z < kFarthestTile)) {
          throw std::runtime_error("A collider reaches too far for a navigation mesh");
        }
        for (int x = index(solid->Box.Min.x - margin); x <= index(solid->Box.Max.x + margin); ++x) {
          for (int z = index(solid->Box.Min.z - margin); z <= index(solid->Box.Max.z + margin); ++z) {
            // A blocker never creates a tile. It joins those that a floor has already opened.
            if (use == BakeSolid::Role::Floor || shares.contains({x, z})) shares[{x, z}].push_back(solid);
          }
        }
      }
    }
    if (shares.size() > kMaxTiles) throw std::runtime_error("the floors are too large for a navigation mesh");
    return shares;
  }

  void Unload(TileKey key) { Mesh.removeTile(Mesh.getTileRefAt(key.first, key.second, 0), nullptr, nullptr); }

  // Returns whether the tile was replaced. Fingerprints are compared in order, so the same solids
  // in another order are baked again. A key seen for the first time has no fingerprints while its
  // share holds at least one floor, so it never counts as unchanged.
  bool Refresh(TileKey key, const std::vector<const BakeSolid*>& solids) {
    Tile& tile = ByKey[key];
    if (std::ranges::equal(solids, tile.Fingerprints, {}, &BakeSolid::Fingerprint)) return false;

    BakedTile baked = BakeTile(key.first, key.second, solids, Settings);
    // Has to come before the assignment below, which frees the old data while the mesh would still
    // point into it.
    Unload(key);
    tile = {.Baked = std::move(baked)};
    for (const BakeSolid* solid : solids) tile.Fingerprints.push_back(solid->Fingerprint);

    dtTileRef added = 0;
    // A tile without walkable ground has no data and stays out of the mesh. Its fingerprints are
    // kept, so it is not baked again until its solids change.
    if (!tile.Baked.Data || dtStatusFailed(Mesh.addTile(tile.Baked.Data.get(), tile.Baked.Size, 0, 0, &added))) {
      return true;
    }
    const dtMeshHeader& header = *Mesh.getTileByRef(added)->header;
    Bounds area;
    dtVcopy(&area.Min.x, header.bmin);
    dtVcopy(&area.Max.x, header.bmax);
    area.Min.y -= Settings.AgentHeight;
    tile.Relief = FloorRelief(solids, area);
    tile.Islands.resize(header.polyCount);
    // Entries of a std::map stay where they are when others come and go, so the pointer holds
    // until this key is erased.
    BySlot[Mesh.decodePolyIdTile(added)] = &tile;
    return true;
  }

  // Slots are not cleared when a tile is unloaded, so only ids of polygons now in the mesh may be
  // looked up here.
  Tile& TileOf(PolygonId polygon) const { return *BySlot[Mesh.decodePolyIdTile(polygon)]; }
  int& IslandOf(PolygonId polygon) const { return TileOf(polygon).Islands[Mesh.decodePolyIdPoly(polygon)]; }

  void NumberIslands() {
    IslandAreas.clear();
    // Every mark goes before the first flood, since a flood runs on into other tiles and would
    // take an old number for a visited polygon.
    for (auto& [key, tile] : ByKey) std::ranges::fill(tile.Islands, -1);
    for (const auto& [key, tile] : ByKey) {
      const PolygonId first = Mesh.getTileRefAt(key.first, key.second, 0);
      for (PolygonId index = 0; index < tile.Islands.size(); ++index) {
        // A polygon's id is its tile's id with the index in the lowest bits.
        if (tile.Islands[index] < 0) FloodIsland(first | index);
      }
    }
  }

  // Gives the seed's number to everything that can be reached over polygon links, across tile
  // borders too, and sums the area on the way. The number is the index of the area, so the two
  // stay in step.
  void FloodIsland(PolygonId seed) {
    const int island = IslandOf(seed) = static_cast<int>(IslandAreas.size());
    float& area = IslandAreas.emplace_back();
    for (std::vector<PolygonId> open{seed}; !open.empty();) {
      const dtMeshTile* tile = nullptr;
      const dtPoly* polygon = nullptr;
      Mesh.getTileAndPolyByRefUnsafe(open.back(), &tile, &polygon);
      open.pop_back();
      area += AreaOf(*tile, *polygon);
      for (unsigned link = polygon->firstLink; link != DT_NULL_LINK; link = tile->links[link].next) {
        const PolygonId neighbour = tile->links[link].ref;
        if (IslandOf(neighbour) >= 0) continue;
        // Marked when it is queued rather than when it is taken out, so that no polygon is queued
        // twice and its area counted double.
        IslandOf(neighbour) = island;
        open.push_back(neighbour);
      }
    }
  }

  Vec3 ClosestOn(PolygonId polygon, Vec3 point) const {
    Vec3 closest = point;
    Query.closestPointOnPoly(polygon, &point.x, &closest.x, nullptr);
    return closest;
  }

  // Keeps X and Z and replaces only the height. The mesh's height comes first, to start the
  // relief's search on the right storey; it also stands in where the relief has no sample.
  MeshPoint Grounded(PolygonId polygon, Vec3 point) const {
    point.y = ClosestOn(polygon, point).y;
    const FloorSample floor = TileOf(polygon).Relief.Sample(point, Settings.AgentHeight).value_or(FloorSample{point.y});
    return {polygon, {point.x, floor.Height, point.z}, floor.Normal};
  }

  // Leaves out the start, along with first corners that lie within a millimetre of it, as a walker
  // already there would have no direction to go in. A path of start, A, B, end gives A, B and
  // `to`. If the search finds nothing, `to` is the only corner, so the list is never empty.
  void PullString(Vec3 from, Vec3 to, const Corridor& corridor, std::vector<Vec3>& corners) const {
    std::array<Vec3, kMaxCorners> points;
    int count = 0;
    Query.findStraightPath(&from.x, &to.x, corridor.data(), static_cast<int>(corridor.size()), &points[0].x, nullptr,
                           nullptr, &count, kMaxCorners);
    corners.clear();
    for (int i = 1; i < count - 1; ++i) {
      if (!corners.empty() || dtVdist2D(&from.x, &points[i].x) > kSamePoint) corners.push_back(points[i]);
    }
    corners.push_back(to);
  }

  BakeSettings Settings;
  std::map<TileKey, Tile> ByKey;  // owns the data that the mesh points into
  std::vector<Tile*> BySlot = std::vector<Tile*>(kMaxTiles);
  std::vector<float> IslandAreas;
  dtNavMesh Mesh;
  dtNavMeshQuery Query;
  // Left at Detour's defaults, which let through polygons that have a flag set and cost slopes
  // like level ground. The baker sets flag 1 on each polygon for this.
  dtQueryFilter Filter;
};

NavMesh::NavMesh(const BakeSettings& settings) : _tiles(std::make_unique<Tiles>()) {
  _tiles->Settings = settings;
  const dtNavMeshParams params{{0, 0, 0}, settings.TileSize(), settings.TileSize(), kMaxTiles, kMaxTilePolygons};
  if (dtStatusFailed(_tiles->Mesh.init(&params)) ||
      dtStatusFailed(_tiles->Query.init(&_tiles->Mesh, kMaxSearchNodes))) {
    throw std::runtime_error("the navigation mesh could not be set up");
  }
}

NavMesh::~NavMesh() = default;

const BakeSettings& NavMesh::Settings() const { return _tiles->Settings; }

bool NavMesh::Update(const std::vector<const BakeSolid*>& solids) {
  const auto shares = _tiles->Distribute(solids);
  // Tiles that lost their last floor go first, which frees their slots for new ones. Each is
  // unloaded before erase_if destroys the data under it.
  const auto unloadIfGone = [&](const auto& entry) {
    if (shares.contains(entry.first)) return false;
    _tiles->Unload(entry.first);
    return true;
  };
  bool changed = std::erase_if(_tiles->ByKey, unloadIfGone) > 0;
  for (const auto& [key, share] : shares) changed |= _tiles->Refresh(key, share);
  if (changed) _tiles->NumberIslands();
  return changed;
}

int NavMesh::IslandCount() const { return static_cast<int>(_tiles->IslandAreas.size()); }

int NavMesh::IslandOf(PolygonId polygon) const { return _tiles->IslandOf(polygon); }

// Searches a box that grows from 1 to 5 to 21 metres and so on, capped at `reach`, so that a close
// hit stays cheap. With a reach of 3 the boxes are 1 and 3; with 0 there is no search.
std::optional<MeshPoint> NavMesh::Nearest(Vec3 point, float reach, const std::function<bool(int)>& accept) const {
  std::optional<MeshPoint> best;
  float bestDistance = 0;
  PolygonVisitor visitor;
  visitor.Visit = [&](PolygonId polygon) {
    const int island = IslandOf(polygon);
    if (_tiles->IslandAreas[island] < kSmallestIsland || (accept && !accept(island))) return;
    const Vec3 closest = _tiles->ClosestOn(polygon, point);
    const float distance = glm::length((closest - point) * Vec3(1, 2, 1));
    if (distance >= bestDistance) return;
    best = MeshPoint{polygon, closest};
    bestDistance = distance;
  };
  for (float radius = 0; !best && radius < reach;) {
    // Hits have to be closer than the box's half size. One in a corner of the box may be farther
    // off than another just outside it, so it waits for the next, wider pass.
    bestDistance = radius = std::min(4 * radius + 1, reach);
    const Vec3 halfSize(radius);
    _tiles->Query.queryPolygons(&point.x, &halfSize.x, &_tiles->Filter, &visitor);
  }
  return best ? std::optional(_tiles->Grounded(best->Polygon, best->Position)) : std::nullopt;
}

// If the goal can't be reached, Detour gives the way to the polygon nearest to it, so a corridor
// need not end on `to.Polygon`. It is empty if the search fails.
Corridor NavMesh::FindCorridor(const MeshPoint& from, const MeshPoint& to) const {
  std::array<PolygonId, kMaxCorridor> polygons;
  int count = 0;
  _tiles->Query.findPath(from.Polygon, to.Polygon, &from.Position.x, &to.Position.x, &_tiles->Filter, polygons.data(),
                         &count, kMaxCorridor);
  return {polygons.begin(), polygons.begin() + count};
}

void NavMesh::FindCorners(const MeshPoint& from, Vec3 to, Corridor& corridor, std::vector<Vec3>& corners) const {
  _tiles->PullString(from.Position, to, corridor, corners);
  if (corners.size() < 2) return;

  // The search goes by polygons, so its route may bend at a seam between them where nothing is in the way.
  std::array<PolygonId, kMaxCrossed> crossed;
  int count = 0;
  float clear = 0;
  Vec3 wall;
  // Aims past the first corner at the second. If nothing is in between, the first bend was
  // needless. A ray that meets no wall yields a huge `clear`, and one stopped in its last
  // hundredth passes too, since corners lie on walls.
  _tiles->Query.raycast(from.Polygon, &from.Position.x, &corners[1].x, &_tiles->Filter, &clear, &wall.x, crossed.data(),
                        &count, kMaxCrossed);
  if (clear < 0.99F || count < 2) return;
  Merge(corridor, std::span(crossed).first(count), dtMergeCorridorStartShortcut);
  _tiles->PullString(from.Position, to, corridor, corners);
}

// A shortest walk runs along edges and through vertices, where a slide can't tell which polygon it is in. So the point
// is taken on trust, and put in the last of the polygons that touch it.
MeshPoint NavMesh::Advance(Vec3 point, Corridor& corridor) const {
  const auto distanceTo = [&](PolygonId polygon) {
    Vec3 closest = point;
    _tiles->Query.closestPointOnPolyBoundary(polygon, &point.x, &closest.x);
    return dtVdist2D(&point.x, &closest.x);
  };
  size_t best = 0;
  float bestDistance = distanceTo(corridor[0]);
  // Distances are flat, and 0 inside a polygon. With 0, 0, 0.0005 and 0.4 the third polygon is
  // taken and the fourth ends the search, so a corridor that later passes over or under the same
  // spot isn't cut short there. If none touches the point, the nearest counts. The corridor must
  // not be empty.
  for (size_t i = 1; i < std::min<size_t>(corridor.size(), kMaxCrossed); ++i) {
    const float distance = distanceTo(corridor[i]);
    if (distance <= std::max(bestDistance, kSamePoint)) {
      best = i;
      bestDistance = distance;
    } else if (bestDistance <= kSamePoint) {
      break;
    }
  }
  corridor.erase(corridor.begin(), corridor.begin() + static_cast<ptrdiff_t>(best));
  return _tiles->Grounded(corridor[0], point);
}

MeshPoint NavMesh::Slide(const MeshPoint& from, Vec3 target, Corridor& corridor) const {
  // A target right on the edge between two polygons can be found in neither.
  for (const Vec3 aim : {target, target + Vec3(4e-5F, 0, 1.5e-5F)}) {
    std::array<PolygonId, kMaxCrossed> crossed;
    int count = 0;
    Vec3 reached = from.Position;
    _tiles->Query.moveAlongSurface(from.Polygon, &from.Position.x, &aim.x, &_tiles->Filter, &reached.x, crossed.data(),
                                   &count, kMaxCrossed);
    // A try that found no polygon, or came no closer to its aim, gives way to the slightly shifted
    // one.
    if (count == 0 || dtVdist2DSqr(&reached.x, &aim.x) >= dtVdist2DSqr(&from.Position.x, &aim.x)) continue;
    // Standing still hands back `from` unchanged and leaves the corridor alone, so that rounding
    // doesn't make a blocked walker creep.
    if (glm::length(Flat(reached - from.Position)) < kNoMove) break;
    if (!corridor.empty()) Merge(corridor, std::span(crossed).first(count), dtMergeCorridorStartMoved);
    return _tiles->Grounded(crossed[count - 1], reached);
  }
  return from;
}

}  // namespace engine
