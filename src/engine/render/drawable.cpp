/*
 * Gathers what one frame shows. TakeSnapshot reads the newest camera, environment and landscape,
 * then has each live Drawable add its models through a DrawList, and converts the lamps and
 * hollows.
 */
#include "engine/render/drawable.h"

#include "engine/content/palette.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/landscape.h"

namespace engine {

DrawItem& DrawList::Add(const Model& model, const Mat4& matrix) {
  // Only the mesh's address is stored, so the mesh must outlive the use of the item. Growing the
  // vector may move earlier items.
  return _items.emplace_back(
      DrawItem{.Source = _landscape != nullptr ? &_landscape->MeshOf(model) : &model.GetMesh(), .Matrix = matrix});
}

void TakeSnapshot(Snapshot& snapshot, Int2 screenSize) {
  const Camera* camera = Camera::Main();
  const Environment* environment = Environment::Newest();
  Landscape* landscape = Landscape::Newest();
  snapshot.Eye = camera != nullptr ? camera->ViewpointFor(screenSize) : Viewpoint{};
  snapshot.Light = camera != nullptr && environment != nullptr ? environment->ToLighting() : Lighting{};
  snapshot.Scheme = landscape != nullptr ? landscape->Scheme() : PaletteScheme();
  // Cleared before the early return, or a frame without a camera would still show the last one's
  // items.
  snapshot.Items.clear();
  snapshot.Lamps.clear();
  snapshot.Hollows.clear();
  if (camera == nullptr) return;

  DrawList list(snapshot.Items, landscape);
  Drawable::ForEachLive([&](const Drawable& drawable) { drawable.Draw(list); });
  Lamp::ForEachLive([&](const Lamp& lamp) { snapshot.Lamps.push_back(lamp.ToLight()); });
  Hollow::ForEachLive([&](const Hollow& hollow) { snapshot.Hollows.push_back(hollow.ToSpace()); });
}

ColorScheme PaletteScheme() {
  return {"Palette", [](const std::string& name) { return Palette::Get(name).ToVec4(); }};
}

}  // namespace engine
