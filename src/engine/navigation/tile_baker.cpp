/*
 * Bakes one tile of Detour data from triangles, by way of Recast. The solids are drawn into a
 * field of height columns, first floors and then blockers; the walkable part is shrunk by the
 * agent's radius, outlined and cut into polygons, which are packed for Detour. The field reaches
 * past the tile on each side, so that neighbouring tiles agree along their common edge. Sizes are
 * derived from the rounded cell, and solids carry a fingerprint by which callers can tell whether
 * a bake is due.
 */
#include "engine/navigation/tile_baker.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>
#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace engine {
namespace {

constexpr int kTileCells = 32;
constexpr float kCellHeight = 0.1F;
constexpr float kEdgeError = 1.1F;  // cells by which a straightened edge may stray
constexpr int kMergedRegion = 400;  // cells under which a region joins its neighbour
constexpr float kLevelNormalY = 0.99F;

// Level ground and slopes get polygons of their own, so that no polygon bends.
constexpr unsigned char kLevelArea = RC_WALKABLE_AREA;
constexpr unsigned char kSlopeArea = RC_WALKABLE_AREA - 1;

// In 64ths of a metre, which floats hold exactly: rounding would leave cracks between tiles for walkers to catch on.
float CellOf(const BakeSettings& settings) { return std::round(settings.CellSize * 64) / 64; }

// Rounds up, but forgives a thousandth of a cell of rounding error: 18.0005 cells make 18, while
// 18.2 make 19.
int Cells(float length, float cell) { return static_cast<int>(std::ceil(length / cell - 0.001F)); }
// The erosion eats inwards from the field's rim by the agent's radius, so the border must be wider
// than that. A radius of 0.5 with cells of 0.25 gives 2 + 2 = 4.
int BorderCells(const BakeSettings& settings) { return Cells(settings.AgentRadius, CellOf(settings)) + 2; }

template <class T>
using RecastPtr = std::unique_ptr<T, void (*)(T*)>;

class TileBaker {
 public:
  TileBaker(int x, int z, const BakeSettings& settings) : _x(x), _z(z), _settings(settings) {}

  BakedTile Bake(const std::vector<const BakeSolid*>& solids) {
    StartField(solids);
    for (const BakeSolid* solid : solids) {
      if (solid->Use == BakeSolid::Role::Floor) AddFloor(*solid);
    }
    // Blockers have to come after all floors. Recast merges spans that overlap, and a floor drawn
    // into a blocker's column would make the blocker's top walkable.
    for (const BakeSolid* solid : solids) {
      if (solid->Use == BakeSolid::Role::Blocker) AddBlocker(*solid);
    }
    const RecastPtr<rcPolyMesh> polygons = TracePolygons();
    return polygons->npolys > 0 ? Pack(*polygons) : BakedTile{};
  }

 private:
  void Check(bool succeeded) const {
    if (!succeeded) throw std::runtime_error(fmt::format("navigation tile ({}, {}) could not be baked", _x, _z));
  }

  void StartField(const std::vector<const BakeSolid*>& solids) {
    Bounds all;
    for (const BakeSolid* solid : solids) all.Encapsulate(solid->Box);
    const float size = _settings.TileSize();
    const float margin = _settings.TileMargin();
    // Half a cell off whole metres, where floors tend to lie and rounding would roughen them.
    const Vec3 min(static_cast<float>(_x) * size - margin, std::floor(all.Min.y) - kCellHeight / 2,
                   static_cast<float>(_z) * size - margin);
    const Vec3 max(min.x + size + 2 * margin, all.Max.y + 1, min.z + size + 2 * margin);
    // Must match the extent above: 32 cells and a border of 4 make 40, which at 0.25 metres is the
    // tile's 8 metres plus 1 on each side.
    const int cells = kTileCells + 2 * BorderCells(_settings);
    Check(rcCreateHeightfield(&_context, _field, cells, cells, &min.x, &max.x, CellOf(_settings), kCellHeight));
  }

  void AddFloor(const BakeSolid& floor) {
    const float steepest = std::cos(glm::radians(_settings.MaxSlope));
    for (size_t i = 0; i < floor.Triangles.size(); i += 3) {
      const Vec3* corner = &floor.Triangles[i];
      const float up = glm::normalize(glm::cross(corner[1] - corner[0], corner[2] - corner[0])).y;
      // With a maximum slope of 45 degrees the bound is 0.707, so a normal with Y of 0.995 is
      // level, 0.9 a slope and 0.5 unwalkable. Faces that point down have a negative Y and drop
      // out, so the winding matters. A triangle without area gives NaN, which fails both tests.
      const unsigned char area = up > kLevelNormalY ? kLevelArea : up >= steepest ? kSlopeArea : RC_NULL_AREA;
      Check(rcRasterizeTriangle(&_context, &corner[0].x, &corner[1].x, &corner[2].x, area, _field));
    }
  }

  // Recast draws only a solid's skin, which would leave floor to stand on inside it. So the skin is drawn apart and
  // each of its columns is filled.
  void AddBlocker(const BakeSolid& blocker) {
    // Has the same grid as the field, so that a column has the same place in both.
    rcHeightfield skin;
    Check(rcCreateHeightfield(&_context, skin, _field.width, _field.height, _field.bmin, _field.bmax, _field.cs,
                              _field.ch));
    for (size_t i = 0; i < blocker.Triangles.size(); i += 3) {
      const Vec3* corner = &blocker.Triangles[i];
      Check(rcRasterizeTriangle(&_context, &corner[0].x, &corner[1].x, &corner[2].x, RC_NULL_AREA, skin));
    }
    for (int column = 0; column < skin.width * skin.height; ++column) {
      const rcSpan* lowest = skin.spans[column];
      if (lowest == nullptr) continue;
      const rcSpan* highest = lowest;
      while (highest->next != nullptr) highest = highest->next;
      // Fills from the lowest to the highest span, gaps included, so an arch is closed to walkers.
      // A top within one cell height of the floor's leaves that floor walkable.
      Check(rcAddSpan(&_context, _field, column % skin.width, column / skin.width, lowest->smin, highest->smax,
                      RC_NULL_AREA, 1));
    }
  }

  RecastPtr<rcPolyMesh> TracePolygons() {
    const int headroom = Cells(_settings.AgentHeight, kCellHeight);
    // Ground with too little room above it is struck out before the open space is built from the
    // field.
    rcFilterWalkableLowHeightSpans(&_context, headroom, _field);

    const RecastPtr<rcCompactHeightfield> open(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    Check(rcBuildCompactHeightfield(&_context, headroom, Cells(_settings.StepHeight, kCellHeight), _field, *open));
    // Shrinks the ground by the agent's radius, so that later on an agent can be treated as a
    // point.
    Check(rcErodeWalkableArea(&_context, Cells(_settings.AgentRadius, CellOf(_settings)), *open));
    // Cells in the border become regions of their own that yield no polygons. They were only
    // needed for the erosion.
    Check(rcBuildRegionsMonotone(&_context, *open, BorderCells(_settings), 0, kMergedRegion));

    const RecastPtr<rcContourSet> outlines(rcAllocContourSet(), rcFreeContourSet);
    Check(rcBuildContours(&_context, *open, kEdgeError, 0, *outlines));

    RecastPtr<rcPolyMesh> polygons(rcAllocPolyMesh(), rcFreePolyMesh);
    // Without outlines the mesh keeps its zero polygons, and Bake returns a tile without data.
    if (outlines->nconts > 0) Check(rcBuildPolyMesh(&_context, *outlines, DT_VERTS_PER_POLYGON, *polygons));
    return polygons;
  }

  BakedTile Pack(const rcPolyMesh& polygons) const {
    // Detour's filter passes over polygons that have no flag set.
    const std::vector<unsigned short> walkable(polygons.npolys, 1);
    dtNavMeshCreateParams params{.verts = polygons.verts,
                                 .vertCount = polygons.nverts,
                                 .polys = polygons.polys,
                                 .polyFlags = walkable.data(),
                                 .polyAreas = polygons.areas,
                                 .polyCount = polygons.npolys,
                                 .nvp = polygons.nvp,
                                 .tileX = _x,
                                 .tileY = _z,
                                 .walkableHeight = _settings.AgentHeight,
                                 .walkableRadius = _settings.AgentRadius,
                                 .walkableClimb = _settings.StepHeight,
                                 .cs = polygons.cs,
                                 .ch = polygons.ch};
    rcVcopy(params.bmin, polygons.bmin);
    rcVcopy(params.bmax, polygons.bmax);

    unsigned char* data = nullptr;
    BakedTile tile;
    Check(dtCreateNavMeshData(&params, &data, &tile.Size));
    tile.Data.reset(data);
    return tile;
  }

  int _x;
  int _z;
  BakeSettings _settings;
  rcContext _context{false};
  rcHeightfield _field;
};

}  // namespace

// Follows the rounded cell, not the setting: 0.3 becomes 19/64, so a tile measures 9.5 metres
// rather than 9.6.
float BakeSettings::TileSize() const { return kTileCells * CellOf(*this); }

float BakeSettings::TileMargin() const { return static_cast<float>(BorderCells(*this)) * CellOf(*this); }

// The fingerprint starts from the role, so the same triangles as floor and as blocker differ. It
// then takes in the exact bits of each coordinate in order, so the slightest move changes it.
BakeSolid::BakeSolid(Role use, std::vector<Vec3> triangles)
    : Use(use), Triangles(std::move(triangles)), Fingerprint(static_cast<uint64_t>(use) + 1) {
  constexpr uint64_t kMixer = 0x9e3779b97f4a7c15;
  for (const Vec3 corner : Triangles) {
    Box.Encapsulate(corner);
    for (int axis = 0; axis < 3; ++axis) {
      Fingerprint = std::rotl((Fingerprint ^ std::bit_cast<uint32_t>(corner[axis])) * kMixer, 29);
    }
  }
}

// Detour allocated the data with its own allocator, so it has to be freed there as well.
void BakedTile::Free::operator()(unsigned char* data) const { dtFree(data); }

BakedTile BakeTile(int x, int z, const std::vector<const BakeSolid*>& solids, const BakeSettings& settings) {
  return TileBaker(x, z, settings).Bake(solids);
}

}  // namespace engine
