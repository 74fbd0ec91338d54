// The upgrade stores: screens that open when the player steps up to the table or taps a machine's marker.
#pragma once

#include "engine/content/enum.h"
#include "frame/view.h"
#include "mechanic/upgrades/screen_closing.h"
#include "mechanic/zones/zone.h"
#include "shell/input/physics_bridges.h"
#include "shell/states/game_state.h"

namespace mechanic {

// Also the store's screen id on the layer of the stores.
enum class ShopType {
  OfficeManShop = 0,
  WoodCutterUpgradeShop = 1,
  CementMixerUpgradeShop = 2,
  FurnaceUpgradeShop = 3
};
ENGINE_DESCRIBE_ENUM(ShopType, OfficeManShop, WoodCutterUpgradeShop, CementMixerUpgradeShop, FurnaceUpgradeShop)

struct UpgradeStore {};       // on the table's zone, which also listens for triggers
struct UpgradesScreenTag {};  // on a store's screen

struct OpenShopScreenSignal {
  mechanic::ShopType ShopType = ShopType::OfficeManShop;
};

struct OpenUpgradeScreenButton {
  mechanic::ShopType ShopType = ShopType::OfficeManShop;
};

class UpgradesStoreComponent final : public frame::TagComponent<UpgradeStore> {};

class UpgradesScreenTagComponent final : public shell::AUIEntity {
 public:
  void Init(ecs::World& /*world*/, ecs::Entity screen) override { screen.Get<UpgradesScreenTag>(); }
};

// Only the beginning of a contact opens the store, so it stays closed for a player who closes it and stands on.
class CheckUpgradesStoreOpenInteraction final : public ecs::RunSystem {
 public:
  void Run() override;

 private:
  ecs::Filter<UpgradeStore, shell::Triggered>::Without<LockedTag> _touched{this};
  ecs::Filter<ShopIsOpenedTag> _openShops{this};
};

class ClickOpenUpgradeScreenButton final : public ecs::RunSystem {
 public:
  void Run() override;

 private:
  ecs::Filter<OpenUpgradeScreenButton, ButtonClickSignal> _tapped{this};
};

// Closes the store when the player walks away, and every pop-up that a tap could close while nobody plays: from the
// end of a round, however it ends, to the tap that starts the next. Such a pop-up would stay over the win screen or the
// start screen and take their taps. It runs after the game's group, where a round is won, so that the pop-ups go in the
// pass in which it ends; one asked for in that pass goes in the next.
class CheckUpgradesStoreClose final : public ecs::RunSystem {
 public:
  void Run() override;

 private:
  bool HasPlayerLeft() const;

  ecs::Filter<ShopIsOpenedTag> _openShops{this};
  ecs::Filter<UpgradeStore, EndInteractionSignal>::Without<LockedTag> _left{this};
  ecs::Filter<shell::UIScreen> _screens{this};
  ecs::Filter<shell::GamePlayState> _gameplay{this};
};

class OpenUpgradesStore final : public ecs::RunSystem {
 public:
  void Run() override;

 private:
  ecs::Filter<OpenShopScreenSignal> _requests{this};
};

}  // namespace mechanic
