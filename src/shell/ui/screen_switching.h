// Answering requests for screens: the collection of their templates, and the system that makes, shows and hides them.
#pragma once

#include <memory>
#include <vector>

#include "engine/content/template.h"
#include "frame/systems_provider.h"
#include "shell/ui/screens.h"

namespace shell {

struct ScreenIDEntry {
  int ID = 0;
  engine::Ref<engine::Template> Screen;  // its root has an ECSUIScreen

  void Describe(engine::Fields& fields);
};

class ScreenCollectionLayer final : public engine::Asset {
 public:
  int LayerID = 0;
  std::vector<ScreenIDEntry> Screens;

  void Describe(engine::Fields& fields) override;
  void Validate(engine::ContentCheck& check) const override;

  engine::Ref<engine::Template> GetScreen(int id) const;  // empty if there is none
};

class ScreensCollection final : public engine::Asset {
 public:
  std::vector<engine::Ref<ScreenCollectionLayer>> Layers;

  void Describe(engine::Fields& fields) override;

  // Of a layer that is listed twice only the first is searched.
  engine::Ref<engine::Template> GetScreen(int id, int layer) const;
};

class ScreenSwitchSystem final : public ecs::RunSystem {
 public:
  ScreenSwitchSystem(engine::Ref<ScreensCollection> collection, engine::Ref<engine::SceneObject> root)
      : _screensCollection(collection), _screensRoot(root) {}

  void Run() override;

 private:
  bool SwitchLayer(ShowScreenTag request);  // false if the screen doesn't exist yet
  void CreateScreen(ShowScreenTag request);

  ecs::Filter<ShowScreenTag> _filter{this};
  ecs::Filter<UIScreen> _screens{this};
  engine::Ref<ScreensCollection> _screensCollection;
  engine::Ref<engine::SceneObject> _screensRoot;
};

class UICoreSystemsProvider final : public engine::Component, public frame::ISystemsProvider {
 public:
  void Describe(engine::Fields& fields) override;
  void Validate(engine::ContentCheck& check) const override;
  std::unique_ptr<ecs::SystemGroup> GetSystems(ecs::World& world, ecs::SystemGroup& endFrame,
                                               ecs::SystemGroup& mainSystems) override;

 private:
  engine::Ref<engine::SceneObject> _uiRoot;
  engine::Ref<ScreensCollection> _screens;
};

}  // namespace shell
