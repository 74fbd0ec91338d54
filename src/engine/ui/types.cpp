/*
 * Adds the interface's component types to the registry it is given, some with a shorthand such as
 * `rect`, the rest, from CanvasGroup to Slider, without one.
 */
#include "engine/ui/types.h"

#include "engine/content/registry.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"

namespace engine {

void RegisterUiTypes(TypeRegistry& types) {
  types.Add<RectTransform>().Shorthand("rect");
  types.Add<Layout>().Shorthand("layout");
  types.Add<Canvas>().Shorthand("canvas");
  types.Add<Image>().Shorthand("image");
  types.Add<Text>().Shorthand("text");
  types.Add<Button>().Shorthand("button");
  types.AddAll<CanvasGroup, PointerRaycaster, WorldSignsHider, SignsPassUnder, Slider>();
}

}  // namespace engine
