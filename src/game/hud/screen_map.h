// Which screen is where. Each layer shows one screen at a time; the stores are on the upgrades layer, by ShopType.
#pragma once

namespace game {

enum class Layers { MainLayer = 0, UpgradesLayer = 1, PopupLayer = 2 };

enum class MainScreens {
  TTS = 0,  // tap to start
  GamePlay = 1,
  RoundCompleted = 2,
  RoundFailed = 3,
};

enum class PopupScreens { RehireScreen = 4 };  // on the upgrades layer

}  // namespace game
