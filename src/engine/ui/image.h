// Images, which are rounded boxes or icons rendered from models, and the slider that fills one.
#pragma once

#include <optional>

#include "engine/content/fields.h"
#include "engine/ui/graphic.h"

namespace engine {

class Model;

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

enum class FillMethod {
  Horizontal,  // uncovered from the left
  Vertical,    // uncovered from the bottom
  Radial,      // uncovered clockwise
  Bar,         // grows from the left and keeps both ends round
};
ENGINE_DESCRIBE_ENUM(FillMethod, Horizontal, Vertical, Radial, Bar)

class Image final : public Graphic {
 public:
  void Describe(Fields& fields) override;

  Ref<Model> Icon() const { return _icon; }
  void SetSprite(const Sprite& sprite);

  float FillAmount() const { return _fillAmount; }
  void SetFillAmount(float amount) { _fillAmount = Clamp01(amount); }

  void Paint(Brush& brush, const Rect& rect) override;

 private:
  void PaintBox(Brush& brush, const Rect& rect) const;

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
  float _fillAmount = 1;
  FillMethod _fillMethod = FillMethod::Horizontal;
  float _fillStart = 0;  // of a radial fill: degrees clockwise from the top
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
