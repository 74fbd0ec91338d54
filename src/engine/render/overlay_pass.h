// Draws the interface's triangles, one call for each layer.
#pragma once

#include <optional>
#include <vector>

#include "engine/render/icon_atlas.h"
#include "engine/render/overlay.h"

namespace engine {

class OverlayPass {
 public:
  OverlayPass();

  // Brings the textures up to date for a frame. It may change the bound target.
  void Prepare(const OverlayFrame& frame, DrawStats& stats);

  // Draws a layer of the prepared frame into the bound target.
  void Draw(const OverlayLayer& layer, const Mat4& toClip, DepthMode depth, DrawStats& stats);

 private:
  void UploadGlyphs(const GlyphBitmap& glyphs);

  Program _program;
  TriangleBuffer _triangles;
  IconAtlas _icons;
  std::vector<Vec4> _iconPlaces;
  std::optional<Texture> _glyphs;
  uint64_t _glyphVersion = 0;
  Int2 _glyphSize{0};
  std::vector<OverlayVertex> _vertices;
};

}  // namespace engine
