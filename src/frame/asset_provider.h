// Loading from the resource folders and copying templates into the active scene, behind one interface.
#pragma once

#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/content/template.h"

namespace frame {

// In Instantiate, T is the copy itself or a component that its root must have.
class IAssetProvider {
 public:
  virtual ~IAssetProvider() = default;

  // Null if there is no asset of that type at the path.
  template <class T>
  T* Load(std::string_view path) {
    return dynamic_cast<T*>(LoadAsset(path));
  }

  template <class T>
  std::vector<T*> LoadDir(std::string_view dirPath) {
    std::vector<T*> found;
    for (engine::Asset* asset : LoadAssets(dirPath)) {
      if (auto* match = dynamic_cast<T*>(asset)) found.push_back(match);
    }
    return found;
  }

  template <class T = engine::SceneObject>
  T& Instantiate(const engine::Template& original, engine::SceneObject* parent = nullptr) {
    return As<T>(Copy(original, parent));
  }

  template <class T = engine::SceneObject>
  T& Instantiate(const engine::Template& original, engine::Vec3 position, engine::Quat rotation = engine::kIdentity) {
    return As<T>(Copy(original, position, rotation));
  }

  // The same for the template at a path. Throws if there is none.
  template <class T = engine::SceneObject, class... Placement>
  T& Instantiate(std::string_view path, Placement... placement) {
    return Instantiate<T>(RequireTemplate(path), placement...);
  }

 private:
  virtual engine::Asset* LoadAsset(std::string_view path) = 0;
  virtual std::vector<engine::Asset*> LoadAssets(std::string_view dirPath) = 0;
  virtual engine::SceneObject& Copy(const engine::Template& original, engine::SceneObject* parent) = 0;
  virtual engine::SceneObject& Copy(const engine::Template& original, engine::Vec3 position, engine::Quat rotation) = 0;

  const engine::Template& RequireTemplate(std::string_view path);

  template <class T>
  static T& As(engine::SceneObject& copy) {
    if constexpr (std::is_same_v<T, engine::SceneObject>) {
      return copy;
    } else {
      return copy.RequireComponent<T>();
    }
  }
};

class AssetProvider final : public IAssetProvider {
 private:
  engine::Asset* LoadAsset(std::string_view path) override;
  std::vector<engine::Asset*> LoadAssets(std::string_view dirPath) override;
  engine::SceneObject& Copy(const engine::Template& original, engine::SceneObject* parent) override;
  engine::SceneObject& Copy(const engine::Template& original, engine::Vec3 position, engine::Quat rotation) override;
};

}  // namespace frame
