// The init scene's one job: run the service initialisers, install the app container and go on to the game scene.
#pragma once

#include <vector>

#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "frame/scene_containers.h"

namespace app {

class AppStartup final : public engine::Component {
 public:
  // Scene components or data assets, in the order in which they run. One that is no initialiser is passed over.
  std::vector<engine::Ref<engine::Object>> ServicesToInitBeforeAppStartup;
  engine::Ref<frame::AppContainer> appContainer;

  void Describe(engine::Fields& fields) override;
  void Validate(engine::ContentCheck& check) const override;

  engine::Routine InitServices();

  // Reports the app's start and schedules LoadGame. Acts once.
  void InitCallback();
  static void LoadGame();

 private:
  void OnStart() override;
  engine::Routine Start();

  bool _loadStarted = false;
};

}  // namespace app
