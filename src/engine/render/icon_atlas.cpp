/*
 * Fills a grid of 8 by 8 icons on demand, where a model's index in the list of cells is also its
 * place in the grid. A new model is drawn with several samples a pixel, resolved to a plain
 * texture, because a shader can't sample a renderbuffer, and copied from there into its cell with
 * an outline added. The smaller levels are made once a call, after its new icons are in.
 */
#include "engine/render/icon_atlas.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/drawable.h"
#include "engine/render/model.h"

namespace engine {
namespace {

constexpr int kCellSize = 192;  // pixels
constexpr int kColumns = 8;
constexpr int kLevels = 4;
constexpr size_t kCapacity = kColumns * kColumns - 1;  // the last cell stays empty
constexpr float kFill = 0.88F;                         // of the cell, which leaves room for the outline

// Of the 36 looks around a pixel, 12 go half as far. The ink goes under the icon in the share that
// `icon.a` leaves open, so an opaque pixel keeps its colour.
constexpr std::string_view kOutlineFragment = R"(
uniform sampler2D image;
in vec2 clip;
out vec4 result;
const float kWidth = 0.034;
const vec3 kInk = vec3(0.19, 0.13, 0.13);

void main() {
  vec2 uv = clip * 0.5 + 0.5;
  float around = 0.0;
  for (int i = 0; i < 36; ++i) {
    float angle = radians(float(i) * 10.0);
    around += texture(image, uv + vec2(cos(angle), sin(angle)) * kWidth * (i % 3 == 0 ? 0.5 : 1.0)).a;
  }
  vec4 icon = texture(image, uv);
  result = icon + vec4(kInk, 1.0) * min(around, 1.0) * (1.0 - icon.a);
})";

// Bright and from the upper left, whatever the light of the level.
Lighting StudioLight() {
  return {.SunDirection = Normalized(Vec3(0.45F, -0.7F, 0.55F)),
          .Sun = {0.40F, 0.37F, 0.30F},
          .SkyAmbient = {0.78F, 0.79F, 0.84F},
          .GroundAmbient = {0.62F, 0.58F, 0.62F}};
}

Snapshot Portrait(const Model& model) {
  const Mesh& mesh = model.GetMesh();
  const Mat4 pose = glm::mat4_cast(model.icon.Turn());
  Bounds box;
  for (const MeshVertex& vertex : mesh.Vertices) box.Encapsulate(TransformPoint(pose, vertex.Position));
  if (box.IsEmpty()) box = {-kOne, kOne};

  const Vec3 size = box.Size();
  // With a zoom of 1, a model 2 wide and 1 high gives 2 / 1.76 = 1.14, so the view is 2.27 wide
  // and the model fills 0.88 of it.
  const float half = std::max(size.x, size.y) / (2 * kFill * model.icon.zoom);
  const float depth = size.z + half;
  return {.Eye = {glm::translate(Mat4(1), -box.Center()), glm::orthoLH_NO(-half, half, -half, half, -depth, depth)},
          .Light = StudioLight(),
          .Scheme = PaletteScheme(),
          .Items = {{.Source = &mesh, .Matrix = pose}},
          .Lamps = {}};
}

Int2 CornerOf(size_t cell) { return Int2(cell % kColumns, cell / kColumns) * kCellSize; }

}  // namespace

IconAtlas::IconAtlas()
    : _samples(Int2(kCellSize), GL_RGBA8),
      _plain(Int2(kCellSize), GL_RGBA8),
      _atlas(Int2(kCellSize * kColumns), GL_RGBA8, kLevels),
      _outline(kOutlineFragment) {
  _atlas.Whole().Bind();
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT);
}

std::vector<Vec4> IconAtlas::Place(std::span<const Model* const> models, DrawStats& stats) {
  const auto cellOf = [&](const Model* model) {
    return static_cast<size_t>(std::ranges::find(_cells, Ref<const Model>(model)) - _cells.begin());
  };
  const auto isNew = [&](const Model* model) { return model != nullptr && cellOf(model) == _cells.size(); };
  const bool hasNew = std::ranges::any_of(models, isNew);
  // Emptied before the loop and not within it, where places already given out would be drawn over.
  // Places from earlier calls no longer hold after this.
  if (hasNew && _cells.size() == kCapacity) _cells.clear();

  std::vector<Vec4> places;
  for (const Model* model : models) {
    if (isNew(model) && _cells.size() < kCapacity) {
      Render(*model, CornerOf(_cells.size()), stats);
      _cells.emplace_back(model);
    }
    // A model left out because the atlas is full is not found, so its index is the size of
    // `_cells`, 63, which is the empty cell.
    const Vec2 corner = CornerOf(model != nullptr ? cellOf(model) : kCapacity);
    places.push_back(Vec4(corner, kCellSize, kCellSize) / static_cast<float>(kCellSize * kColumns));
  }
  if (hasNew) {
    Image().Bind(0);
    glGenerateMipmap(GL_TEXTURE_2D);
  }
  return places;
}

void IconAtlas::Render(const Model& model, Int2 corner, DrawStats& stats) {
  _scene.Draw(Portrait(model), _samples.Whole(), ScenePass::Backdrop::Transparent, stats);
  _samples.Resolve(_plain.Whole());

  _atlas.Whole().Bind();
  glViewport(corner.x, corner.y, kCellSize, kCellSize);
  // Without blending, the fill replaces whatever an earlier model left in this cell.
  DrawState{}.Apply();
  _plain.Image().Bind(0);
  _outline.Use();
  _outline.Draw();
  stats.CountDraw(1);
}

}  // namespace engine
