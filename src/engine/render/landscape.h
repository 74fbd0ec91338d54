// Dresses one layout as several landscapes, by changing palette colours and swapping models for all that is drawn.
// Colliders, navigation and icons keep the models and colours as they are written.
#pragma once

#include <list>
#include <map>
#include <string>
#include <unordered_map>

#include "engine/render/model.h"
#include "engine/render/snapshot.h"
#include "engine/scene/listed.h"

namespace engine {

// The one that was enabled last is in force. Its fields are not to be changed once it has been drawn with.
class Landscape final : public Listed<Landscape> {
 public:
  // For looking up only: the order means nothing.
  struct ByHandle {
    bool operator()(Ref<const Model> a, Ref<const Model> b) const { return a.GetHandle().Index < b.GetHandle().Index; }
  };

  std::map<std::string, Color> colors;

  // They are swapped within other models too. Swapping one for nothing hides it.
  std::map<Ref<const Model>, Ref<const Model>, ByHandle> models;

  void Describe(Fields& fields) override;
  void Validate(ContentCheck& check) const override;

  ColorScheme Scheme() const;

  // What is drawn in place of the model.
  const Mesh& MeshOf(const Model& model);

 private:
  const Mesh& Substitute(const Model& model);

  std::unordered_map<const Model*, const Mesh*> _meshes;
  std::list<Mesh> _ownMeshes;
};

}  // namespace engine
