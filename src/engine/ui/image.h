// Images, which are rounded boxes or icons rendered from models, and the slider that fills one.
#pragma once

#include <optional>

#include "engine/content/fields.h"
#include "engine/ui/brush.h"
#include "engine/ui/graphic.h"

namespace engine {

// What code can put into an image: a model's icon, or the image's own box in another colour.
// In content: a model's path, or `{color: uiGreen}`.
struct Sprite {
  Sprite() = default;
  Sprite(Ref<Model> model) : icon(model) {}

  Ref<Model> icon;
  std::optional<Color> color;

  bool operator==(const Sprite&) const = default;
};

template <>
struct FieldCodec<Sprite> {
  static void Read(const Node& node, Sprite& value, Reader& reader);
};

class Image final : public Graphic {
 public:
  void Describe(Fields& fields) override;

  Ref<Model> Icon() const { return _icon; }
  void SetSprite(const Sprite& sprite);

  float FillAmount() const { return _wipe.Amount; }
  void SetFillAmount(float amount) { _wipe.Amount = Clamp01(amount); }

  void Paint(Brush& brush, const Rect& rect) override;

 private:
  void PaintBox(Brush& brush, Rect rect) const;

  Ref<Model> _icon;  // shown as the largest square that fits, in place of the box
  float _radius = 0;
  float _border = 0;
  std::optional<Color> _borderColor;  // a dark shade of the colour if not set
  float _edge = 0;                    // height of the darker lower edge
  std::optional<Color> _edgeColor;
  float _gradient = 0;  // how far the top is lightened towards white, 0 to 1
  float _blur = 0;      // width of the outline's fade, for a glow
  float _shadow = 0;    // how far the soft shadow falls
  Color _shadowColor{0, 0, 0, 0.3F};
  Wipe _wipe;
};

// Shows a value from 0 to 1 as the fill of an image.
class Slider final : public Component {
 public:
  void Describe(Fields& fields) override;
  void Validate(ContentCheck& check) const override;

  float Value() const { return _fill->FillAmount(); }
  void SetValue(float value) { _fill->SetFillAmount(value); }

 private:
  Ref<Image> _fill;
};

}  // namespace engine
