/*
 * Answers ShowScreenTag requests. For each one ScreenSwitchSystem goes through the screens already
 * made, shows the one asked for and hides the other active ones on its layer; if there was no
 * match, it looks up a template and instantiates it. Hidden screens keep their entity and object,
 * so a later request reuses them. ScreenUpdateTag marks a screen that was just shown, and UIUpdate
 * tells that a request was handled.
 */
#include "shell/ui/screen_switching.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/content/check.h"
#include "engine/content/fields.h"
#include "engine/core/find.h"
#include "engine/core/log.h"

namespace shell {

void ScreenIDEntry::Describe(engine::Fields& fields) {
  fields("ID", ID);
  fields("Screen", Screen);
}

void ScreenCollectionLayer::Describe(engine::Fields& fields) {
  fields("LayerID", LayerID);
  fields("Screens", Screens);
}

void ScreenCollectionLayer::Validate(engine::ContentCheck& check) const {
  for (const ScreenIDEntry& entry : Screens) {
    // CreateScreen requires this component on the instance, so its absence is reported when
    // content is checked.
    check.Expect(entry.Screen && entry.Screen->Root().GetComponent<ECSUIScreen>() != nullptr, *this,
                 fmt::format("screen {} needs a template with an ECSUIScreen on its root", entry.ID));
  }
}

engine::Ref<engine::Template> ScreenCollectionLayer::GetScreen(int id) const {
  const ScreenIDEntry* entry = engine::FindBy(Screens, &ScreenIDEntry::ID, id);
  return entry != nullptr ? entry->Screen : nullptr;
}

void ScreensCollection::Describe(engine::Fields& fields) { fields("Layers", Layers); }

engine::Ref<engine::Template> ScreensCollection::GetScreen(int id, int layer) const {
  for (const auto& candidate : Layers) {
    if (candidate->LayerID == layer) return candidate->GetScreen(id);
  }
  return nullptr;
}

void ScreenSwitchSystem::Run() {
  for (auto [entity, tag] : _filter) {
    // A copy, because the tag goes with the entity that is destroyed next.
    const ShowScreenTag request = tag;
    entity.Destroy();  // first, so that a screen that throws is not asked for again in every frame
    // SwitchLayer comes first as it also does the hiding. For kHideAll that is all there is to do,
    // so no template is looked up.
    if (!SwitchLayer(request) && request.ID != ShowScreenTag::kHideAll) CreateScreen(request);
    GetWorld().NewEntity(UIUpdate{});
  }
}

bool ScreenSwitchSystem::SwitchLayer(ShowScreenTag request) {
  bool screenFound = false;
  for (auto [entity, screen] : _screens) {
    // Layers are independent: a request for layer 1 leaves the screens of layer 0 as they are.
    if (screen.Layer != request.Layer) continue;
    if (screen.ID == request.ID) {
      // Done for an active screen too, so a repeated request raises its show messages and event
      // again.
      screen.Active = true;
      screen.Screen->Show();
      entity.Get<ScreenUpdateTag>();
      screenFound = true;
    } else if (screen.Active) {
      screen.Active = false;
      screen.Screen->Hide();
    }
  }
  return screenFound;
}

void ScreenSwitchSystem::CreateScreen(ShowScreenTag request) {
  const auto original = _screensCollection->GetScreen(request.ID, request.Layer);
  // By now SwitchLayer has hidden the layer's active screens, so an unknown id leaves that layer
  // with none.
  if (!original) {
    engine::LogError("There is no screen with id {} on layer {}", request.ID, request.Layer);
    return;
  }
  auto& screen = engine::Instantiate(*original, _screensRoot.Get()).RequireComponent<ECSUIScreen>();
  const ecs::Entity entity = GetWorld().NewEntity();
  // Must come before Show, which may start a switcher that Init prepares.
  screen.Init(GetWorld(), entity, request.ID, request.Layer);
  entity.Set(UIScreen{request.Layer, request.ID, true, screen});
  screen.Show();
  entity.Get<ScreenUpdateTag>();
}

void UICoreSystemsProvider::Describe(engine::Fields& fields) {
  fields("uiRoot", _uiRoot);
  fields("screens", _screens);
}

void UICoreSystemsProvider::Validate(engine::ContentCheck& check) const {
  check.ExpectSet(_uiRoot, *this, "uiRoot");
  check.ExpectSet(_screens, *this, "screens");
}

std::unique_ptr<ecs::SystemGroup> UICoreSystemsProvider::GetSystems(ecs::World& world, ecs::SystemGroup& endFrame,
                                                                    ecs::SystemGroup& /*mainSystems*/) {
  auto group = std::make_unique<ecs::SystemGroup>(world, "UICore");
  // The removal stands ahead of the switch system, so a ScreenUpdateTag set in one pass lasts
  // until this group's next one and later systems can read it.
  group->AddRemoval<ScreenUpdateTag>().Add<ScreenSwitchSystem>(_screens, _uiRoot);
  endFrame.AddRemoval<UIUpdate>();
  return group;
}

}  // namespace shell
