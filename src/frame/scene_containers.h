// Containers that stand in scenes, and the installers that content lists on them. A lookup goes from a plain
// MonoContainer to the scene container and on to the app container, which lasts for the whole run.
#pragma once

#include <memory>
#include <vector>

#include "engine/content/asset.h"
#include "engine/scene/component.h"
#include "frame/container.h"

namespace frame {

class AMonoInstaller : public engine::Component, public IInstaller {};
class ASOInstaller : public engine::Asset, public IInstaller {};

// These two have each listed IComponent register itself.
class MonoInstaller final : public AMonoInstaller {
 public:
  void Describe(engine::Fields& fields) override;
  void Install(IContainer& container) override;

 private:
  std::vector<engine::Ref<engine::Component>> _sceneComponents;
  std::vector<engine::Ref<engine::Asset>> _dataAssets;
};

class SOInstaller final : public ASOInstaller {
 public:
  void Describe(engine::Fields& fields) override;
  void Install(IContainer& container) override;

 private:
  std::vector<engine::Ref<engine::Asset>> _components;
};

// Binds its own scene object, then runs its installers. Nothing can be bound or looked up before that.
class MonoContainer : public engine::Component, public IContainer {
 public:
  using IContainer::Component;
  using MonoInstallerList = std::vector<engine::Ref<AMonoInstaller>>;

  void Describe(engine::Fields& fields) override;

  const MonoInstallerList& MonoInstallers() const { return _monoInstallers; }
  void SetMonoInstallers(MonoInstallerList installers) { _monoInstallers = std::move(installers); }
  bool UseCustomTopContainer() const { return _useCustomTopContainer; }

  void Install() override;
  void Init() override;
  void RegisterInitializable(std::shared_ptr<IInitializable> initializable) override;
  void SetTopContainer(const IContainer* container) override;
  const Binding* FindBinding(const std::type_info& type) const override;
  void SetBinding(Binding binding) override;

 protected:
  virtual std::unique_ptr<IContainer> CreateContainer() const;

  // An inner container under the custom top if that is in use, else under `defaultTop`.
  std::unique_ptr<IContainer> CreateUnder(const IContainer* defaultTop) const;
  const MonoContainer* CustomTop() const { return _topContainer.Get(); }

 private:
  IContainer& Inner() const;

  MonoInstallerList _monoInstallers;
  std::vector<engine::Ref<ASOInstaller>> _soInstallers;
  bool _useCustomTopContainer = false;
  engine::Ref<MonoContainer> _topContainer;
  std::unique_ptr<IContainer> _container;
  bool _installed = false;
};

class AppContainer final : public MonoContainer {
 public:
  // Empty until the init scene has installed one.
  static engine::Ref<AppContainer> Instance();

  void Install() override;

 private:
  std::unique_ptr<IContainer> CreateContainer() const override;
};

class SceneContainer final : public MonoContainer {
 public:
  // Empty until the runner has installed one, and again once its scene is gone.
  static engine::Ref<SceneContainer> Instance();

  void Install() override;

 private:
  std::unique_ptr<IContainer> CreateContainer() const override;
};

}  // namespace frame
