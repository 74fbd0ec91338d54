// Keeping a panel clear of notches and system bars.
#pragma once

#include "engine/core/application.h"
#include "engine/ui/rect_transform.h"
#include "shell/ui/screens.h"

namespace shell {

// Applied once, when its screen is created. It sets anchors, which are shares of the screen, so the panel still
// stretches with a window that is resized.
class SafeArea final : public AUIEntity {
 public:
  bool ConformX = true;
  bool ConformY = true;
  bool Logging = false;

  void Describe(engine::Fields& fields) override;
  void Init(ecs::World& world, ecs::Entity screen) override;

  void Refresh();
  static engine::Rect GetSafeArea() { return engine::Screen().SafeArea(); }
  void ApplySafeArea(engine::Rect area);

 private:
  engine::Ref<engine::RectTransform> _panel;
  engine::Rect _lastSafeArea;
  engine::Int2 _lastScreenSize{0};
};

}  // namespace shell
