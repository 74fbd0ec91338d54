/*
 * Hands the model, its place and its look to the draw list, and adds nothing without a model.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/scene/scene_object.h"

namespace engine {

void MeshRenderer::Describe(Fields& fields) {
  fields("model", model);
  fields("tint", tint);
  fields("recolor", recolor);
  fields("glow", glow);
  fields("castShadows", castShadows);
  fields("showThrough", showThrough);
}

void MeshRenderer::Draw(DrawList& list) const {
  if (!model) return;
  DrawItem& item = list.Add(*model, Owner().WorldMatrix());
  item.Tint = tint.ToVec4();
  item.Glow = glow;
  item.CastsShadows = castShadows;
  // A pointer into this component, which therefore has to live until the list has been used.
  item.Colors = &recolor;
  item.ShowsThrough = showThrough;
}

Bounds MeshRenderer::WorldBounds() const {
  return model ? model->GetMesh().Box.Transformed(Owner().WorldMatrix()) : Bounds{};
}

}  // namespace engine
