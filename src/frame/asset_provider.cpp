/*
 * Passes the interface's private virtual calls on to the engine: lookups to the content library,
 * copies to Instantiate. The typed templates in the header cast the results.
 */
#include "frame/asset_provider.h"

#include "engine/content/library.h"
#include "engine/core/log.h"

namespace frame {

// An asset of another type at the path counts as missing too, since Load casts. Fail must not
// return, as the pointer is dereferenced next.
const engine::Template& IAssetProvider::RequireTemplate(std::string_view path) {
  const auto* original = Load<engine::Template>(path);
  if (original == nullptr) engine::Fail("The resource folders have no template at {}", path);
  return *original;
}

engine::Asset* AssetProvider::LoadAsset(std::string_view path) {
  return engine::Content().FindResource<engine::Asset>(path);
}

std::vector<engine::Asset*> AssetProvider::LoadAssets(std::string_view dirPath) {
  return engine::Content().LoadResources<engine::Asset>(dirPath);
}

engine::SceneObject& AssetProvider::Copy(const engine::Template& original, engine::SceneObject* parent) {
  return engine::Instantiate(original, parent);
}

engine::SceneObject& AssetProvider::Copy(const engine::Template& original, engine::Vec3 position,
                                         engine::Quat rotation) {
  return engine::Instantiate(original, position, rotation);
}

}  // namespace frame
