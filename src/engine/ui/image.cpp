/*
 * Paints an image as a model's icon if it has one, and otherwise as a rounded box. The box is laid
 * down from back to front: shadow, then body with border, then, if there is a lower edge, a raised
 * face in the image's own colour over a body in the edge's. Each layer is given the same wipe,
 * which also holds the fill amount that a slider sets.
 */
#include "engine/ui/image.h"

#include "engine/content/check.h"
#include "engine/render/model.h"

namespace engine {
namespace {

constexpr float kEdgeShade = 0.8F;
constexpr float kBorderShade = 0.5F;
constexpr float kShadowBlurPerDrop = 2.5F;

// Darker and a little more saturated, as a painter would shade it.
Color Shade(const Color& color, float brightness) {
  // The power needs a channel of at least 0, as a negative one would give NaN. With a brightness
  // of 0.8, 0.5 becomes about 0.32.
  const auto shade = [brightness](float channel) { return std::pow(std::max(channel, 0.0F), 1.3F) * brightness; };
  return {shade(color.R), shade(color.G), shade(color.B), color.A};
}

}  // namespace

void FieldCodec<Sprite>::Read(const Node& node, Sprite& value, Reader& reader) {
  // Cleared first, so that a colour from an earlier value does not outlive a node that names only
  // a model.
  value = {};
  if (!node.IsMap()) return FieldCodec<Ref<Model>>::Read(node, value.icon, reader);
  reader.ReadFields(node, [&value](Fields& fields) {
    fields("icon", value.icon);
    fields("color", value.color);
  });
}

void Image::Describe(Fields& fields) {
  Graphic::Describe(fields);
  fields("icon", _icon);
  fields("radius", _radius);
  fields("border", _border);
  fields("borderColor", _borderColor);
  fields("edge", _edge);
  fields("edgeColor", _edgeColor);
  fields("gradient", _gradient);
  fields("blur", _blur);
  fields("shadow", _shadow);
  fields("shadowColor", _shadowColor);
  fields("fillAmount", _wipe.Amount);
  fields("fillMethod", _wipe.Method);
  fields("fillStart", _wipe.Start);
}

void Image::SetSprite(const Sprite& sprite) {
  _icon = sprite.icon;
  // Without a colour of its own, the sprite leaves the image's as it is.
  if (sprite.color) SetColor(*sprite.color);
}

void Image::Paint(Brush& brush, const Rect& rect) {
  if (_wipe.Amount <= 0 || (Alpha() <= 0 && _border <= 0)) return;
  if (!_icon) return PaintBox(brush, rect);
  const float half = std::min(rect.Size().x, rect.Size().y) / 2;
  brush.Icon({rect.Center() - half, rect.Center() + half}, *_icon, GetColor(), _wipe);
}

void Image::PaintBox(Brush& brush, Rect rect) const {
  if (_wipe.Method == FillMethod::Bar) {
    // A bar is shortened rather than cut, and never below the length of its two round ends. With a
    // radius of 10, a width of 100 and a height of 20, half full gives 20 + (100 - 20) / 2 = 60.
    const float shortest = std::min({2 * _radius, rect.Size().x, rect.Size().y});
    rect.Max.x = Lerp(rect.Min.x + shortest, rect.Max.x, _wipe.Amount);
  }
  const Color& color = GetColor();
  if (_shadow > 0) {
    const Color shadow = _shadowColor.WithAlpha(_shadowColor.A * color.A);
    const Vec2 drop(0, _shadow);
    brush.Box({rect.Min - drop, rect.Max - drop},
              {.Bottom = shadow, .Top = shadow, .Radius = _radius, .Blur = _shadow * kShadowBlurPerDrop}, _wipe);
  }

  const Color top = Lerp(color, Color{}.WithAlpha(color.A), _gradient);
  BoxPaint body{color, top, _radius, _border, _borderColor.value_or(Shade(color, kBorderShade)), _blur};
  if (_edge <= 0) return brush.Box(rect, body, _wipe);

  // The face lies inside the border, raised so that a darker body shows beneath it.
  body.Bottom = body.Top = _edgeColor.value_or(Shade(color, kEdgeShade));
  brush.Box(rect, body, _wipe);
  // With a border of 2 and an edge of 6, the face starts 8 above the bottom and 2 in from the
  // other sides.
  brush.Box({rect.Min + Vec2(_border, _border + _edge), rect.Max - _border},
            {.Bottom = color, .Top = top, .Radius = _radius - _border}, _wipe);
}

void Slider::Describe(Fields& fields) { fields("fill", _fill); }

void Slider::Validate(ContentCheck& check) const { check.ExpectSet(_fill, *this, "fill"); }

}  // namespace engine
