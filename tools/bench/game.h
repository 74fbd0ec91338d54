// A new game on the project's content, for measuring: the bot plays it, and a benchmark may reach in to set a scene.
#pragma once

#include <string_view>

#include "ecs/world.h"
#include "tools/playtest/driver.h"
#include "tools/playtest/temporary_folder.h"

namespace bench {

// With no save folder and none of the game's types.
engine::EngineOptions WithProjectContent();

class Game final : private playtest::TemporaryFolder, public playtest::Driver {
 public:
  static constexpr engine::Int2 kScreenSize{540, 960};

  Game();

  // One line of a playtest script. Throws if it fails.
  void Run(std::string_view command);

  // Throws until the game scene has built it.
  static ecs::World& World();
};

}  // namespace bench
