// Turns the level's floors and what stands on them into one square tile of navigation mesh, with Recast.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/math.h"

namespace engine {

// Metres and degrees.
struct BakeSettings {
  float AgentRadius = 0.4F;
  float AgentHeight = 1.6F;
  float StepHeight = 0.3F;
  float MaxSlope = 45;
  float CellSize = 0.2F;

  bool operator==(const BakeSettings&) const = default;

  float TileSize() const;
  // How far outside a tile geometry still shapes it.
  float TileMargin() const;
};

// One collider or obstacle in world space.
struct BakeSolid {
  enum class Role {
    Floor,    // walked on wherever it is level enough
    Blocker,  // never walked on, and solid from its lowest to its highest point above each spot
  };

  Role Use;
  std::vector<Vec3> Triangles;
  Bounds Box;
  uint64_t Fingerprint;  // equal for equal solids, so that a tile knows when it need not be baked again

  BakeSolid(Role use, std::vector<Vec3> triangles);
};

// A tile in Detour's format.
struct BakedTile {
  struct Free {
    void operator()(unsigned char* data) const;
  };

  std::unique_ptr<unsigned char, Free> Data;  // null if there is nowhere to stand
  int Size = 0;
};

BakedTile BakeTile(int x, int z, const std::vector<const BakeSolid*>& solids, const BakeSettings& settings);

}  // namespace engine
