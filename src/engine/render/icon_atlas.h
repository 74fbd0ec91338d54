// Icons rendered from models, each with a dark outline, side by side in one texture.
#pragma once

#include <span>
#include <vector>

#include "engine/core/object.h"
#include "engine/render/scene_pass.h"

namespace engine {

class Model;

class IconAtlas {
 public:
  IconAtlas();

  // Where each model's icon lies in the texture, as corner and size from 0 to 1. Renders those that are new, which
  // changes the bound target. Null models, and any that no longer fit, get an empty place.
  std::vector<Vec4> Place(std::span<const Model* const> models, DrawStats& stats);

  // Colours are multiplied by their alpha.
  const Texture& Image() const { return _atlas.Image(); }

 private:
  void Render(const Model& model, Int2 corner, DrawStats& stats);

  std::vector<Ref<const Model>> _cells;
  ScenePass _scene{1};  // icons have no shadows
  MultisampleTarget _samples;
  TextureTarget _plain;
  TextureTarget _atlas;
  FillProgram _outline;
};

}  // namespace engine
