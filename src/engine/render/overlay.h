// What the interface hands to the renderer each frame: triangles of rounded boxes, glyphs and model icons.
// One shader draws all three, so each layer is one draw call. Nothing here needs a graphics context.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Model;

// How a triangle is filled. It decides what `Uv`, `Shape` and `EdgeColor` of its vertices mean.
enum class OverlayFill : uint32_t {
  // A rounded box, anti-aliased. Triangles may cover any piece of it (fills, radial wipes) and should reach about
  // a pixel beyond it. Lengths are in any one unit.
  // Uv: offset from the box's centre. Shape: half width, half height, corner radius, border width.
  // The border lies inside the box and has `EdgeColor`.
  Box,
  // A glyph of the distance-field atlas. Uv: texels from the atlas's first pixel (so the atlas may grow).
  // Shape.x: outline width, in the field's own units (0 to 0.5). The outline has `EdgeColor`.
  Glyph,
  // A model's icon, multiplied by `Color`. Uv: 0..1 over the square icon, from the bottom left.
  // Shape.x: index into `OverlayFrame::Icons`.
  Icon,
};

struct OverlayVertex {
  Vec3 Position{0};  // pixels from the bottom left in the screen layer, metres in the world layers
  Vec2 Uv{0};
  Vec4 Color{1};  // sRGB with straight alpha
  Vec4 EdgeColor{0};
  Vec4 Shape{0};
  float Softness = 0;  // extra width of the outer edge's fade, centred on the edge, in the unit of the outline
  OverlayFill Fill = OverlayFill::Box;
};

// Triangles drawn in order, later ones over earlier ones, from both sides.
struct OverlayLayer {
  std::vector<OverlayVertex> Vertices;
  std::vector<uint32_t> Indices;
};

// A single-channel distance field: 128 on a glyph's edge, more inside.
struct GlyphBitmap {
  int Width = 0;
  int Height = 0;
  std::vector<uint8_t> Pixels;
  uint64_t Version = 0;  // raise it after every change; the renderer uploads when it differs
};

// The layers are drawn in the order in which they are declared.
struct OverlayFrame {
  OverlayLayer WorldOccluded;  // hidden by models in front of it, like markings on the ground
  OverlayLayer WorldOnTop;
  OverlayLayer Screen;
  std::vector<const Model*> Icons;
  const GlyphBitmap* Glyphs = nullptr;
};

class OverlaySource {
 public:
  virtual ~OverlaySource() = default;

  // Adds this frame's triangles to an empty `frame`, for a screen of `screenSize` pixels.
  virtual void BuildOverlay(OverlayFrame& frame, Int2 screenSize) = 0;
};

}  // namespace engine
