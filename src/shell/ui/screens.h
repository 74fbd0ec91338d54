// Screens: what one is made of, and how to ask for it. A layer shows one screen at a time.
//
//   world.NewEntity(ShowScreenTag::Of(MainScreens::GamePlay));
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ecs/ecs.h"
#include "engine/core/event.h"
#include "engine/scene/scene_object.h"

namespace shell {

class AScreenSwitcher;
class ECSUIScreen;

enum class Layers { MainLayer = 0, UpgradesLayer = 1, PopupLayer = 2 };
enum class MainScreens { TTS = 0, GamePlay = 1, RoundCompleted = 2, RoundFailed = 3 };
enum class PopupScreens { RehireScreen = 4 };  // shares the upgrades layer with the stores, which are 0 to 3

// The request for a screen. Its entity is destroyed when it has been handled.
struct ShowScreenTag {
  static constexpr int kHideAll = -100;  // the id that shows none of the layer's screens

  int Layer = 0;
  int ID = 0;

  static ShowScreenTag Of(Layers layer, int id) { return {static_cast<int>(layer), id}; }
  static ShowScreenTag Of(MainScreens screen) { return Of(Layers::MainLayer, static_cast<int>(screen)); }
  static ShowScreenTag Of(PopupScreens screen) { return Of(Layers::UpgradesLayer, static_cast<int>(screen)); }
  static ShowScreenTag Hiding(Layers layer) { return Of(layer, kHideAll); }
};

// On a screen's entity, which is made at the first request and lasts as long as the world.
struct UIScreen {
  int Layer = 0;
  int ID = 0;
  bool Active = false;  // follows the requests; what is visible lags behind while a chain runs
  engine::Ref<ECSUIScreen> Screen;
};

// On a screen's entity each time it is shown, until the screens' group runs again.
struct ScreenUpdateTag {};

// The interface should refresh. Lives until the end of the list.
struct UIUpdate {};

// An extension of a screen: the way in which its widgets reach the world.
class AUIEntity : public engine::Component {
 public:
  // Called once, before the screen is first shown and before its entity has its UIScreen.
  virtual void Init(ecs::World& world, ecs::Entity screen) = 0;
};

// On the root of a screen's template. It is shown and hidden by walking a chain of switchers.
class ECSUIScreen : public engine::Component {
 public:
  using Chain = std::vector<engine::Ref<AScreenSwitcher>>;
  using ExtensionList = std::vector<engine::Ref<AUIEntity>>;

  int ID = 0;
  int Layer = 0;
  engine::Event<> OnShow;
  engine::Event<> OnHide;

  void Describe(engine::Fields& fields) override;
  void Validate(engine::ContentCheck& check) const override;
  void OnMessage(std::string_view message) override;  // "ShowSelf"

  virtual ECSUIScreen& Init(ecs::World& world, ecs::Entity entity, int id, int layer);
  virtual void Show();
  virtual void Hide();
  void ShowSelf() const;  // requests this screen; does nothing before Init

  // With no list given: every extension of the screen and its descendants, active or not, parents first.
  ExtensionList Extensions() const;

  const Chain& ShowSwitchersChain() const { return _showSwitchersChain; }
  const Chain& HideSwitchersChain() const { return _hideSwitchersChain; }
  static AScreenSwitcher* Next(const Chain& chain, int current);

  // The lock names the timed step that is under way. Taking it stops the one that held it.
  void LockSwithcer(AScreenSwitcher& switcher);
  void UnlockSwithcer(bool checkLock);

 private:
  // How content listens to an event.
  struct BoundMessage {
    engine::Ref<engine::SceneObject> target;
    std::string message;

    void Describe(engine::Fields& fields);
  };

  static void Raise(const std::vector<BoundMessage>& messages, const engine::Event<>& event);
  void Enable();
  void Disable();

  std::optional<ExtensionList> _extensions;
  Chain _showSwitchersChain;
  Chain _hideSwitchersChain;
  std::vector<BoundMessage> _onShow;
  std::vector<BoundMessage> _onHide;
  engine::Ref<AScreenSwitcher> _lock;
  ecs::World* _world = nullptr;
};

}  // namespace shell
