/*
 * Runs a frame from snapshot to finished picture. The scene and the overlay that it can hide go
 * into a smoothed target, which is resolved into the real one; the rest of the overlay is then
 * drawn on top. The public methods differ only in the target they pass and in what they do
 * afterwards, and the pipeline keeps its targets and buffers between frames.
 */
#include "engine/render/renderer.h"

#include <GLES3/gl3.h>

#include <glm/gtc/matrix_transform.hpp>
#include <memory>
#include <optional>

#include "engine/render/drawable.h"
#include "engine/render/overlay_pass.h"
#include "engine/render/scene_pass.h"

namespace engine {
namespace {

constexpr int kShadowResolution = 1536;

// Samples can be resolved only into their own format, so the target decides it.
GLenum FormatOf(const Target& target) {
  // The query reads the framebuffer that is bound, so the target has to be bound first.
  target.Bind();
  GLint alphaBits = 0;
  glGetIntegerv(GL_ALPHA_BITS, &alphaBits);
  return alphaBits > 0 ? GL_RGBA8 : GL_RGB8;
}

// Clearing keeps the vectors' memory, so later frames can fill them without allocating again.
void Empty(OverlayFrame& frame) {
  for (OverlayLayer* layer : {&frame.WorldOccluded, &frame.WorldOnTop, &frame.Screen}) {
    layer->Vertices.clear();
    layer->Indices.clear();
  }
  frame.Icons.clear();
  frame.Glyphs = nullptr;
}

}  // namespace

class Renderer::Pipeline {
 public:
  DrawStats Draw(const Target& target, OverlaySource* source) {
    DrawStats stats;
    TakeSnapshot(_snapshot, target.Size);
    Empty(_frame);
    if (source != nullptr) source->BuildOverlay(_frame, target.Size);
    // Before any drawing, because it may change the bound target.
    _overlay.Prepare(_frame, stats);

    const SmoothedTarget& samples = SamplesFor(target);
    const Mat4 worldToClip = _snapshot.Eye.ViewProjection();
    _scene.Draw(_snapshot, samples.Whole(), ScenePass::Backdrop::Sky, stats);
    // Before the resolve, while the scene's depth is still there to test against.
    _overlay.Draw(_frame.WorldOccluded, worldToClip, DepthMode::Test, stats);
    samples.Resolve(target);

    // The interface smooths its own edges, so it is spared the cost of the smoothing.
    const Vec2 size = target.Size;
    _overlay.Draw(_frame.WorldOnTop, worldToClip, DepthMode::Ignore, stats);
    // Pixels map to clip space from the bottom left: on a screen 1920 wide, x = 960 becomes 0.
    _overlay.Draw(_frame.Screen, glm::ortho(0.0F, size.x, 0.0F, size.y), DepthMode::Ignore, stats);
    return stats;
  }

  Target Offscreen(Int2 size) {
    // A second call with the same size returns the same texture, with its contents.
    if (!_offscreen || _offscreen->Whole().Size != size) _offscreen.emplace(size, GL_RGBA8);
    return _offscreen->Whole();
  }

 private:
  // Where the processor draws, samples cost as much as pixels, so a filter smooths the edges instead.
  const SmoothedTarget& SamplesFor(const Target& target) {
    const GLenum format = FormatOf(target);
    if (!_samples || _samples->Whole().Size != target.Size || _sampleFormat != format) {
      // Frees the old samples before the new ones are allocated, so that both never take up memory
      // at once.
      _samples.reset();
      if (IsSoftwareRasteriser()) {
        _samples = std::make_unique<FilteredTarget>(target.Size, format);
      } else {
        _samples = std::make_unique<MultisampleTarget>(target.Size, format);
      }
      _sampleFormat = format;
    }
    return *_samples;
  }

  Snapshot _snapshot;
  OverlayFrame _frame;
  ScenePass _scene{kShadowResolution};
  OverlayPass _overlay;
  std::unique_ptr<SmoothedTarget> _samples;
  GLenum _sampleFormat = 0;
  std::optional<TextureTarget> _offscreen;
};

Renderer::Renderer() : _pipeline(std::make_unique<Pipeline>()) {}

Renderer::~Renderer() = default;

void Renderer::Draw(Int2 size, OverlaySource* overlay) { _stats = _pipeline->Draw({0, size}, overlay); }

void Renderer::DrawOffscreen(Int2 size, OverlaySource* overlay) {
  _stats = _pipeline->Draw(_pipeline->Offscreen(size), overlay);
  // Waits until the graphics card has finished; otherwise a timer would measure only the handing
  // over of commands.
  glFinish();
}

Picture Renderer::Capture(Int2 size, OverlaySource* overlay) {
  DrawOffscreen(size, overlay);
  // The size is the one just drawn, so this is the target that holds the picture.
  return _pipeline->Offscreen(size).Read();
}

}  // namespace engine
