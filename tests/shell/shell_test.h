// The fixture for the shell: an app container, and a runner with the providers that the test lists.
#pragma once

#include <fmt/core.h>

#include <string_view>

#include "engine/input/input.h"
#include "frame/frame_test.h"
#include "shell/types.h"

namespace support {

class ShellTest : public FrameTest {
 protected:
  void RegisterTypes(engine::TypeRegistry& types) override {
    FrameTest::RegisterTypes(types);
    shell::RegisterShellTypes(types);
  }

  // `children` stand under the runner, for the providers that are scene components.
  void Run(std::string_view providers, std::string_view children = "") {
    auto& app = Spawn(
        "components: [AppContainer: {soInstallers: [{type: CurrencyInstaller}, "
        "{type: VibroSettingsInstaller}]}]");
    app.RequireComponent<frame::AppContainer>().Init();
    runner = Spawn(
        fmt::format("{{components: [EcsStartup: {{systemProviders: [{}]}}], children: [{}]}}", providers, children));
    Step();
  }

  // Null if nothing of that name is below the runner.
  engine::SceneObject* Named(std::string_view name) const { return runner->FindDescendant(name); }

  template <class... Components>
  int Count() const {
    return ecs::Filter<Components...>(World()).Count();
  }

  // These take a frame.
  template <class Signal>
  void Send(Signal signal) {
    World().NewEntity(signal);
    Step();
  }
  void Point(engine::PointerChange change, engine::Vec2 position) {
    engine::Input().Queue(engine::PointerInput{change, position});
    Step();
  }
  void Press(engine::Vec2 position) { Point(engine::PointerChange::Pressed, position); }
  void Drag(engine::Vec2 position) { Point(engine::PointerChange::Moved, position); }
  void Release() { Point(engine::PointerChange::Released, engine::Input().PointerPosition()); }

  void Tap(engine::Vec2 position = {0, 0}) {
    Press(position);
    Release();
  }

  // `screen` is screen 0 of layer 0; `other` is its screen 1, and screen 0 of layer 1. End each provider with a comma.
  void RunWithScreens(std::string_view screen, std::string_view other = "template: ui/Screen",
                      std::string_view earlierProviders = "", std::string_view laterProviders = "") {
    WriteContent("templates/Tested", screen);
    WriteContent("templates/Other", other);
    WriteContent("config/Screens", R"(
type: ScreensCollection
Layers:
  - {type: ScreenCollectionLayer, LayerID: 0, Screens: [{ID: 0, Screen: Tested}, {ID: 1, Screen: Other}]}
  - {type: ScreenCollectionLayer, LayerID: 1, Screens: [{ID: 0, Screen: Other}]}
  - {type: ScreenCollectionLayer, LayerID: 1, Screens: [{ID: 7, Screen: Other}]})");
    Run(fmt::format("{} 'Interface:UICoreSystemsProvider', {}", earlierProviders, laterProviders),
        "{name: Interface, canvas: {}, components: [UICoreSystemsProvider: {uiRoot: ., screens: config/Screens}]}");
  }
};

}  // namespace support
