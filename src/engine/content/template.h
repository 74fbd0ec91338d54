// Templates and scene files: a hierarchy of objects that is built once, as a prototype, and then copied.
// docs/content-reference.md gives the format.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/content/asset.h"
#include "engine/scene/scene_object.h"

namespace engine {

// At home in content/templates/.
class Template : public Asset {
 public:
  // The prototype. It is in no scene and its components get no callbacks.
  const SceneObject& Root() const;

  // False while the file is still being read.
  bool IsBuilt() const { return _root != nullptr; }

  // Whether another file builds on this one, which may then leave fields for that file to fill.
  bool IsIncluded() const { return _isIncluded; }
  void MarkIncluded() { _isIncluded = true; }

 protected:
  void Read(const Node& document, Reader& reader) override;

 private:
  std::unique_ptr<SceneObject> _root;
  bool _isIncluded = false;
};

// At home in content/scenes/. The children of its root become the scene's root objects.
class SceneFile final : public Template {};

// content/config/SceneList.yaml: a scene's position in the list is its index.
class SceneList final : public Asset {
 public:
  std::vector<std::string> scenes;

  void Describe(Fields& fields) override;
  void Validate(ContentCheck& check) const override;
};

inline SceneObject& Instantiate(const Template& original, SceneObject* parent = nullptr) {
  return Instantiate(original.Root(), parent);
}

inline SceneObject& Instantiate(const Template& original, Vec3 position, Quat rotation, SceneObject* parent = nullptr) {
  return Instantiate(original.Root(), position, rotation, parent);
}

}  // namespace engine
