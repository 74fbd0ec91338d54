/*
 * Draws each file into a cell of its own and pastes the cells into one sheet. The subjects share a
 * stage, a camera and a renderer, but each has its own stand, which is switched off afterwards so
 * that it does not show in the next cell. The order of steps matters: Show fills the stand,
 * VisibleMesh measures it, Frame scales it and places the camera, and then the cell is captured.
 * The mesh has to be taken while the stand is still unmoved and unscaled, because Frame puts its
 * vertices through the stand's transform.
 */
#include "tools/preview/contact_sheet.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "engine/content/library.h"
#include "engine/content/template.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"

namespace preview {
namespace {

constexpr float kSubjectSize = 7;  // metres across; everything is scaled to it, so that haze and shadows look alike
constexpr float kFill = 0.86F;     // of the cell
constexpr float kMostSunk = 0.3F;  // of its height; what lies deeper is not meant to stand on the ground
// Of the shorter side of the picture that the icon lies on.
constexpr float kIconShare = 0.3F;
constexpr int kGap = 2;  // pixels between cells

// Lays a model's icon over one corner of a cell. It keeps a bare pointer, so the model must
// outlive the capture.
class IconCorner final : public engine::OverlaySource {
 public:
  explicit IconCorner(const engine::Model* model) : _model(model) {}

  void BuildOverlay(engine::OverlayFrame& frame, engine::Int2 screenSize) override {
    const float side = kIconShare * static_cast<float>(std::min(screenSize.x, screenSize.y));
    frame.Icons = {_model};
    // Two triangles that share the edge between corners 1 and 2, in the order in which the loop
    // adds the corners.
    frame.Screen.Indices = {0, 1, 2, 2, 1, 3};
    for (const engine::Vec2 uv : {engine::Vec2(0, 0), engine::Vec2(1, 0), engine::Vec2(0, 1), engine::Vec2(1, 1)}) {
      frame.Screen.Vertices.push_back({.Position = {uv * side, 0}, .Uv = uv, .Fill = engine::OverlayFill::Icon});
    }
  }

 private:
  const engine::Model* _model;
};

void Show(engine::Asset& asset, engine::SceneObject& stand) {
  if (auto* model = dynamic_cast<engine::Model*>(&asset)) {
    stand.AddComponent<engine::MeshRenderer>().model = model;
  } else if (const auto* original = dynamic_cast<engine::Template*>(&asset)) {
    engine::Instantiate(*original, &stand);
  } else {
    throw std::runtime_error("it is neither a model nor a template");
  }
}

// Joins the meshes of the live renderers, so that hidden parts affect neither the framing nor the
// printed size. Throws when there are no vertices, as Frame would then have no box to scale by.
engine::Mesh VisibleMesh(const engine::SceneObject& stand) {
  engine::Mesh mesh;
  for (const auto* shown : stand.GetComponentsInChildren<engine::MeshRenderer>()) {
    if (shown->IsLive() && shown->model) mesh.Append(shown->model->GetMesh(), shown->Owner().WorldMatrix());
  }
  if (mesh.Vertices.empty()) throw std::runtime_error("it shows no model");
  return mesh;
}

// Scales the subject, lifts it out of the lawn, and backs the camera off until all of it is in view.
void Frame(engine::SceneObject& stand, const engine::Mesh& mesh, engine::Camera& camera, engine::Int2 cell) {
  // Brings the diagonal of the box to kSubjectSize: a box of 2 x 1 x 2 has a diagonal of 3 and is
  // scaled by 7/3.
  const float scale = kSubjectSize / glm::length(mesh.Box.Size());
  stand.SetLocalScale(engine::Vec3(scale));
  // A tree 10 high that reaches 1 below the ground stays there, since 1 is not above 0.3 * 10. A
  // subject from -5 to 5 is lifted by 5 times the scale.
  const bool isBuried = -mesh.Box.Min.y > kMostSunk * mesh.Box.Size().y;
  if (isBuried) stand.SetLocalPosition(engine::kUp * -mesh.Box.Min.y * scale);

  // The camera must have its final rotation by now. The box is measured along the camera's axes,
  // so that its centre comes to the middle of the cell.
  const engine::Quat toView = glm::conjugate(camera.Owner().Rotation());
  const auto seen = [&](const engine::MeshVertex& vertex) { return toView * stand.TransformPoint(vertex.Position); };
  engine::Bounds box;
  for (const engine::MeshVertex& vertex : mesh.Vertices) box.Encapsulate(seen(vertex));

  const engine::Mat4 projection = camera.ViewpointFor(cell).Projection;
  float distance = 0;
  for (const engine::MeshVertex& vertex : mesh.Vertices) {
    const engine::Vec3 point = seen(vertex) - box.Center();
    const float spread = std::max(std::abs(point.x) * projection[0][0], std::abs(point.y) * projection[1][1]);
    // Seen from `distance` behind the centre, a point lies at depth distance + point.z and appears
    // at spread / depth, which may be at most kFill. With a spread of 1.72 and a z of 1 the
    // distance must be at least 1.72 / 0.86 - 1 = 1. The largest such distance fits all the
    // points.
    distance = std::max(distance, spread / kFill - point.z);
  }
  camera.Owner().SetPosition(camera.Owner().Rotation() * (box.Center() - engine::kForward * distance));
}

void Paste(const engine::Picture& cell, engine::Picture& sheet, engine::Int2 corner) {
  for (int y = 0; y < cell.Size.y; ++y) std::copy_n(&cell.At(0, y), cell.Size.x, &sheet.At(corner.x, corner.y + y));
}

// Aims at square cells: 10 files on 1600 x 1200 give a root of about 3.65, so 4 columns, and (10 +
// 3) / 4 = 3 rows, rounded up. The count must be at least 1, or there would be a division by zero.
engine::Int2 Grid(int count, const SheetOptions& options) {
  const double square = std::sqrt(static_cast<double>(count) * options.Size.x / options.Size.y);
  const int columns = options.Columns > 0 ? options.Columns : std::min(static_cast<int>(std::ceil(square)), count);
  return {columns, (count + columns - 1) / columns};
}

}  // namespace

// Trims the path first, so content/models/Pine.yaml is looked up as models/Pine. The first hit
// ends the search: the content itself comes before `models/` and `templates/`, and in each a file
// comes before a folder of the same name.
std::vector<std::string> FindSubjects(std::string_view path) {
  if (path.starts_with("content/")) path.remove_prefix(std::string_view("content/").size());
  if (path.ends_with(".yaml")) path.remove_suffix(std::string_view(".yaml").size());
  if (path.ends_with('/')) path.remove_suffix(1);
  for (const char* home : {"", "models/", "templates/"}) {
    const std::string full = fmt::format("{}{}", home, path);
    if (engine::Content().Exists(full)) return {full};
    if (auto files = engine::Content().ListFiles(full + "/"); !files.empty()) return files;
  }
  throw std::runtime_error(fmt::format("there is no model, template or folder \"{}\"", path));
}

engine::Picture DrawContactSheet(const std::vector<std::string>& files, const SheetOptions& options) {
  const engine::Int2 grid = Grid(static_cast<int>(files.size()), options);
  // Whole pixels only: 1600 over 3 columns gives 533, and the pixel left over stays white at the
  // edge.
  const engine::Int2 pitch = options.Size / grid;
  const engine::Int2 cell = pitch - kGap;
  if (cell.x < 1 || cell.y < 1) throw std::runtime_error("the sheet is too small for so many cells");

  engine::SceneObject& stage = engine::Instantiate(engine::Content().Load<engine::Template>("preview/Stage"));
  auto& camera = stage.Find("Camera")->RequireComponent<engine::Camera>();
  camera.Owner().SetRotation(engine::Euler({options.Pitch, options.Yaw, 0}));
  engine::Renderer renderer;
  engine::Picture sheet{options.Size, {}};
  sheet.Pixels.assign(static_cast<std::size_t>(options.Size.x) * options.Size.y, glm::u8vec4(255));

  for (int index = 0; const std::string& file : files) {
    const engine::Int2 place(index % grid.x, index / grid.x);
    ++index;
    engine::SceneObject& stand = engine::SceneObject::Create(file);
    engine::Guarded(stand, [&] {
      engine::Asset& asset = engine::Content().LoadFile(file, {});
      Show(asset, stand);
      const engine::Mesh mesh = VisibleMesh(stand);
      Frame(stand, mesh, camera, cell);
      IconCorner icon(dynamic_cast<engine::Model*>(&asset));
      Paste(renderer.Capture(cell, options.Icons ? &icon : nullptr), sheet, place * pitch + kGap / 2);
      // Measured before Frame scaled the stand, so these are the subject's own dimensions.
      const engine::Vec3 size = mesh.Box.Size();
      fmt::print("row {} column {}: {}, {} triangles, {:.2f} x {:.2f} x {:.2f} m\n", place.y + 1, place.x + 1, file,
                 mesh.TriangleCount(), size.x, size.y, size.z);
    });
    // Done outside the guarded block, so that a subject that failed halfway is hidden too.
    stand.SetActive(false);
  }
  return sheet;
}

}  // namespace preview
