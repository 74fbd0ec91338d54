/*
 * Works out which mesh stands in for a model and which colour for a name. `MeshOf` keeps its
 * answers, and `Substitute` finds new ones by going through the inner models, merging another mesh
 * only where a swap shows up inside.
 */
#include "engine/render/landscape.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/content/check.h"
#include "engine/content/palette.h"
#include "engine/render/drawable.h"

namespace engine {

void Landscape::Describe(Fields& fields) {
  fields("colors", colors);
  fields("models", models);
}

void Landscape::Validate(ContentCheck& /*check*/) const {
  for (const auto& entry : colors) Palette::Get(entry.first, Source());
}

ColorScheme Landscape::Scheme() const {
  // Named for this very component, because the meshes that it has merged end with it.
  return {fmt::format("{}.{}", GetHandle().Index, GetHandle().Generation),
          [self = Ref<const Landscape>(this)](const std::string& name) {
            const auto found = self->colors.find(name);
            return found != self->colors.end() ? found->second.ToVec4() : PaletteScheme().Resolve(name);
          }};
}

const Mesh& Landscape::MeshOf(const Model& model) {
  // The reference outlives the insertions that the recursion makes, since an unordered map keeps
  // its elements in place when it grows.
  const Mesh*& mesh = _meshes[&model];
  if (mesh == nullptr) mesh = &Substitute(model);
  return *mesh;
}

const Mesh& Landscape::Substitute(const Model& model) {
  if (const auto swap = models.find(model); swap != models.end()) {
    return swap->second ? swap->second->GetMesh() : _ownMeshes.emplace_back();
  }
  const Mesh& original = model.GetMesh();
  const bool holdsSwapped = std::ranges::any_of(model.shapes, [&](const ModelPiece& piece) {
    return piece.model && &MeshOf(*piece.model) != &piece.model->GetMesh();
  });
  if (!holdsSwapped) return original;
  return _ownMeshes.emplace_back(model.Merge([&](const Model& inner) -> const Mesh& { return MeshOf(inner); }));
}

}  // namespace engine
