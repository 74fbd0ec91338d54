// How components get into the picture: each live Drawable is asked for its models whenever a frame is drawn.
#pragma once

#include <vector>

#include "engine/render/snapshot.h"
#include "engine/scene/listed.h"

namespace engine {

class Landscape;
class Model;

class DrawList {
 public:
  // The landscape may be null.
  DrawList(std::vector<DrawItem>& items, Landscape* landscape) : _items(items), _landscape(landscape) {}

  // Adds one copy of a model, which is cheap enough to do for every particle. The result is good until the next call:
  // set its `Tint`, `Glow` and so on.
  DrawItem& Add(const Model& model, const Mat4& matrix);

 private:
  std::vector<DrawItem>& _items;
  Landscape* _landscape;
};

class Drawable : public Listed<Drawable> {
 public:
  virtual void Draw(DrawList& list) const = 0;
};

// Fills `snapshot` with what the live components show, reusing its memory. Without a main camera it has no items.
void TakeSnapshot(Snapshot& snapshot, Int2 screenSize);

// The palette with no landscape's changes.
ColorScheme PaletteScheme();

}  // namespace engine
