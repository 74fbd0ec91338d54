// Shows a model at its object. In content: `model: nature/Pine`, or `model: {model: nature/Pine, tint: ...}`.
#pragma once

#include "engine/render/drawable.h"
#include "engine/render/model.h"

namespace engine {

// The fields may be changed at any time.
class MeshRenderer final : public Drawable {
 public:
  Ref<Model> model;
  Color tint;  // multiplies every colour; an alpha below 1 makes the model transparent and shadowless
  Recolor recolor;
  float glow = 0;
  bool castShadows = true;
  bool showThrough = false;  // seen faintly through whatever hides it

  void Describe(Fields& fields) override;
  void Draw(DrawList& list) const override;

  // Empty without a model.
  Bounds WorldBounds() const;
};

}  // namespace engine
