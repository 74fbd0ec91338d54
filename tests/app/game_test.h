// The fixture for tests of the whole game: the real scenes and system lists, on the real level or on a small one that
// the test writes.
#pragma once

#include <string_view>

#include "ecs/ecs.h"
#include "shell/currency/wallets.h"
#include "support/engine_test.h"

namespace support {

class GameTest : public EngineTest {
 protected:
  void RegisterTypes(engine::TypeRegistry& types) override;

  // Runs at each launch before the first scene loads: the place to change settings and stored values.
  virtual void Configure() {}

  // Takes the place of every level of the campaign, from the next launch on.
  void UseLevel(std::string_view yaml) const;

  // Quits, if the game runs, and starts it again as far as the start screen.
  void Launch();

  // Launches, and begins the round.
  void Play();

  static ecs::World& World();
  static shell::Wallet& Wallet();

  // The first object of that name in any scene, and the entity that it is bound to. They throw if there is none.
  static engine::SceneObject& ObjectNamed(std::string_view name);
  static ecs::Entity EntityNamed(std::string_view name);

  template <class... Components>
  static int Count() {
    return ecs::Filter<Components...>(World()).Count();
  }

  // One of content/config/, to read or to change.
  template <class T>
  static T& Config() {
    return engine::Content().Load<T>("config/" + engine::TypeName(typeid(T)));
  }

  // Gives a holder units out of nothing, and lets them land.
  void Give(ecs::Entity holder, int resourceTypeId, int units);

  bool tutorialIsEnabled = false;  // for the next launch
};

}  // namespace support
