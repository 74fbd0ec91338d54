// Draws a snapshot: the sun's shadow map, then solid models, the sky, transparent models and ghosts.
#pragma once

#include <map>

#include "engine/render/batcher.h"
#include "engine/render/draw_stats.h"
#include "engine/render/gpu.h"
#include "engine/render/lamp_volume.h"
#include "engine/render/shadow_fit.h"

namespace engine {

class ScenePass {
 public:
  enum class Backdrop { Sky, Transparent };

  // The shadow map is square; its side is in texels.
  explicit ScenePass(int shadowResolution);

  // Replaces what is in `target`, which needs a depth buffer, and leaves it bound.
  void Draw(const Snapshot& snapshot, const Target& target, Backdrop backdrop, DrawStats& stats);

 private:
  void Upload(const Batches& batches);
  void DrawShadows(const Batches& batches, const ShadowFit& fit, DrawStats& stats);
  void SetUpLighting(const Program& program, const Snapshot& snapshot, const ShadowFit& fit);
  void SetUpLamps();
  void DrawSolid(const Batches& batches, Range PassRanges::*pass, DrawStats& stats);
  void DrawGhosts(const Batches& batches, DrawStats& stats) const;
  void DrawSky(const Snapshot& snapshot, DrawStats& stats) const;
  void DrawTriangles(const TriangleBuffer& buffer, Range indices, Range instances, DrawStats& stats) const;

  Painter _painter;
  Batcher _batcher;
  std::map<int, TriangleBuffer> _meshes;  // by the painted mesh's id
  TriangleBuffer _stream;
  GpuObject _instances{GpuObject::Kind::Buffer};
  int _shadowResolution;
  TextureTarget _shadowMap;
  LampVolume _lamps;
  Program _caster;
  Program _lit;
  Program _lampLit;
  FillProgram _sky;
  // With the solid models out of the lamps' light: the software rasteriser starts on a picture only at a flush, and a
  // graphics processor that draws in tiles would store and load them again at one.
  bool _flushesMidway;
};

}  // namespace engine
