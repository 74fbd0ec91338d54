/*
 * Turns an overlay layer's triangles into one indexed draw with a single shader. Prepare has to
 * run first in a frame: it finds where each icon lies in the icon atlas and uploads the glyph
 * atlas if it changed. Draw then rewrites texture coordinates with those results, so a layer has
 * to belong to the frame that was prepared last.
 */
#include "engine/render/overlay_pass.h"

#include <GLES3/gl3.h>

#include <cstddef>

namespace engine {
namespace {

// Colours leave here multiplied by their alpha, so the fragment shader can scale a whole colour by
// its coverage. A flat output takes its value from one corner of the triangle, so all three
// corners need the same edge colour, shape, softness and fill.
constexpr std::string_view kVertex = R"(
layout(location = 0) in vec4 inPosition;
layout(location = 1) in vec2 inUv;
layout(location = 2) in vec4 inColor;
layout(location = 3) in vec4 inEdgeColor;
layout(location = 4) in vec4 inShape;
layout(location = 5) in float inSoftness;
layout(location = 6) in float inFill;
uniform mat4 toClip;
out vec2 uv;
out vec4 color;
flat out vec4 edgeColor, shape;
flat out vec2 softnessAndFill;

void main() {
  uv = inUv;
  color = vec4(inColor.rgb, 1.0) * inColor.a;
  edgeColor = vec4(inEdgeColor.rgb, 1.0) * inEdgeColor.a;
  shape = inShape;
  softnessAndFill = vec2(inSoftness, inFill);
  gl_Position = toClip * inPosition;
})";

// Boxes and glyphs are both distance fields with a band of edge colour. `fill` is an OverlayFill.
constexpr std::string_view kFragment = R"(
uniform sampler2D glyphs, icons;
in vec2 uv;
in vec4 color;
flat in vec4 edgeColor, shape;
flat in vec2 softnessAndFill;
out vec4 result;

void main() {
  float fill = softnessAndFill.y;
  if (fill > 1.5) {
    result = texture(icons, uv, -0.3) * color;
    return;
  }
  float inside;  // how far within the outer edge
  float band;
  if (fill > 0.5) {
    band = shape.x;
    inside = textureLod(glyphs, uv, 0.0).r - 0.5 + band;
  } else {
    band = shape.w;
    float radius = min(shape.z, min(shape.x, shape.y));
    vec2 corner = abs(uv) - shape.xy + radius;
    inside = radius - length(max(corner, 0.0)) - min(max(corner.x, corner.y), 0.0);
  }
  float pixel = max(length(vec2(dFdx(inside), dFdy(inside))), 1e-6);
  float body = band > 0.0 ? clamp((inside - band) / pixel + 0.5, 0.0, 1.0) : 1.0;
  float cover = clamp(inside / (pixel + softnessAndFill.x) + 0.5, 0.0, 1.0);
  result = mix(edgeColor, color, body) * (softnessAndFill.x > 0.0 ? smoothstep(0.0, 1.0, cover) : cover);
})";

constexpr int kGlyphUnit = 0;
constexpr int kIconUnit = 1;

}  // namespace

OverlayPass::OverlayPass() : _program("", kVertex, kFragment) {
  _program.Use();
  _program.Set("glyphs", kGlyphUnit);
  _program.Set("icons", kIconUnit);
}

void OverlayPass::Prepare(const OverlayFrame& frame, DrawStats& stats) {
  _iconPlaces = _icons.Place(frame.Icons, stats);
  if (frame.Glyphs != nullptr && !frame.Glyphs->Pixels.empty()) UploadGlyphs(*frame.Glyphs);
}

// The texture is made anew only when the size changes. A new version at the same size overwrites
// the pixels in place, and if both are unchanged nothing is uploaded.
void OverlayPass::UploadGlyphs(const GlyphBitmap& glyphs) {
  const Int2 size(glyphs.Width, glyphs.Height);
  if (size == _glyphSize && glyphs.Version == _glyphVersion) return;
  if (size != _glyphSize) _glyphs.emplace(size, GL_R8);
  _glyphSize = size;
  _glyphVersion = glyphs.Version;
  _glyphs->Bind(kGlyphUnit);
  // Rows are packed without padding. With OpenGL's default alignment of 4, a glyph atlas 6 pixels
  // wide would be read as 8 bytes a row and come out skewed.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, size.x, size.y, GL_RED, GL_UNSIGNED_BYTE, glyphs.Pixels.data());
}

void OverlayPass::Draw(const OverlayLayer& layer, const Mat4& toClip, DepthMode depth, DrawStats& stats) {
  if (layer.Indices.empty()) return;
  // Worked on as a copy because the layer is const. The copy is a member so that its memory serves
  // the next layer too.
  _vertices = layer.Vertices;
  for (OverlayVertex& vertex : _vertices) {
    // From texels to 0..1: texel 64 of an atlas 256 wide becomes 0.25.
    if (vertex.Fill == OverlayFill::Glyph) vertex.Uv /= Vec2(_glyphSize);
    if (vertex.Fill != OverlayFill::Icon) continue;
    // Shape.x indexes the places in the order of the frame's icons; `at` throws if it is out of
    // range.
    const Vec4 place = _iconPlaces.at(static_cast<size_t>(vertex.Shape.x));
    // The place holds an offset in xy and a size in zw. With (0.5, 0, 0.25, 0.25), the icon's
    // corner (1, 1) lands at (0.75, 0.25).
    vertex.Uv = Vec2(place) + vertex.Uv * Vec2(place.z, place.w);
  }
  _triangles.Upload(std::as_bytes(std::span(_vertices)), layer.Indices, TriangleBuffer::Usage::Streamed);
  SetAttributes(0, sizeof(OverlayVertex),
                {{3, GL_FLOAT, offsetof(OverlayVertex, Position)},
                 {2, GL_FLOAT, offsetof(OverlayVertex, Uv)},
                 {4, GL_FLOAT, offsetof(OverlayVertex, Color)},
                 {4, GL_FLOAT, offsetof(OverlayVertex, EdgeColor)},
                 {4, GL_FLOAT, offsetof(OverlayVertex, Shape)},
                 {1, GL_FLOAT, offsetof(OverlayVertex, Softness)},
                 {1, GL_UNSIGNED_INT, offsetof(OverlayVertex, Fill)}});

  DrawState{.Depth = depth, .Blend = true}.Apply();
  _program.Use();
  _program.Set("toClip", toClip);
  (_glyphs ? *_glyphs : _icons.Image()).Bind(kGlyphUnit);
  _icons.Image().Bind(kIconUnit);
  const auto count = static_cast<int>(layer.Indices.size());
  glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, nullptr);
  stats.CountDraw(count / 3);
}

}  // namespace engine
