#include "engine/render/drawable.h"

#include "engine/content/palette.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/landscape.h"

namespace engine {

DrawItem& DrawList::Add(const Model& model, const Mat4& matrix) {
  return _items.emplace_back(
      DrawItem{.Source = _landscape ? &_landscape->MeshOf(model) : &model.GetMesh(), .Matrix = matrix});
}

void TakeSnapshot(Snapshot& snapshot, Int2 screenSize) {
  const Camera* camera = Camera::Main();
  const Environment* environment = Environment::Newest();
  Landscape* landscape = Landscape::Newest();
  snapshot.Eye = camera ? camera->ViewpointFor(screenSize) : Viewpoint{};
  snapshot.Light = camera && environment ? environment->ToLighting() : Lighting{};
  snapshot.Scheme = landscape ? landscape->Scheme() : PaletteScheme();
  snapshot.Items.clear();
  snapshot.Lamps.clear();
  if (!camera) return;

  DrawList list(snapshot.Items, landscape);
  for (const Drawable* drawable : Drawable::AllLive()) Guarded(drawable, [&] { drawable->Draw(list); });
  for (const Lamp* lamp : Lamp::AllLive()) snapshot.Lamps.push_back(lamp->ToLight());
}

ColorScheme PaletteScheme() {
  return {"Palette", [](const std::string& name) {
            const Color* color = Palette::Find(name);
            if (!color) Fail("The palette has no colour `{}`", name);
            return color->ToVec4();
          }};
}

}  // namespace engine
