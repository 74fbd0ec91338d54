/*
 * Each container component wraps an inner container that Install() builds, and passes bindings,
 * lookups and initialisables on to it. CreateContainer() decides which parent the inner one gets:
 * the scene container for a plain component, the app container for a scene container. AppContainer
 * and SceneContainer publish themselves in a shared global record when they install, and the
 * containers below read their parent from there, so a parent has to be installed first.
 */
#include "frame/scene_containers.h"

#include <utility>

#include "engine/content/fields.h"
#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/scene/scenes.h"

namespace frame {
namespace {

struct Instances {
  engine::Ref<AppContainer> App;
  engine::Ref<SceneContainer> Scene;
};

template <class T>
void RegisterAll(const std::vector<engine::Ref<T>>& entries, IContainer& container) {
  for (const auto& entry : entries) {
    // Content lists plain components or assets, so whether an entry can register itself is known
    // only at run time.
    auto* component = entry.template As<IComponent>();
    if (component == nullptr) engine::Fail("{} is not an IComponent, so it can't be installed", entry->Path());
    component->Register(container);
  }
}

}  // namespace

void MonoInstaller::Describe(engine::Fields& fields) {
  fields("sceneComponents", _sceneComponents);
  fields("dataAssets", _dataAssets);
}

void MonoInstaller::Install(IContainer& container) {
  RegisterAll(_sceneComponents, container);
  RegisterAll(_dataAssets, container);
}

void SOInstaller::Describe(engine::Fields& fields) { fields("components", _components); }

void SOInstaller::Install(IContainer& container) { RegisterAll(_components, container); }

void MonoContainer::Describe(engine::Fields& fields) {
  fields("monoInstallers", _monoInstallers);
  fields("soInstallers", _soInstallers);
  fields("useCustomTopContainer", _useCustomTopContainer);
  fields("topContainer", _topContainer);
}

void MonoContainer::Install() {
  // A second call must not run the installers again. The flag is set last, so after an install
  // that threw, the next call starts over with a new inner container.
  if (_installed) return;
  // Comes before any binding, because SetBinding() goes through Inner(), which fails while there
  // is no inner container.
  _container = CreateContainer();
  Bind<engine::SceneObject>(Owner());
  for (const auto& installer : _monoInstallers) installer->Install(*this);
  for (const auto& installer : _soInstallers) installer->Install(*this);
  _container->Install();
  _installed = true;
}

void MonoContainer::Init() {
  if (!_installed) Install();
  _container->Init();
}

void MonoContainer::RegisterInitializable(std::shared_ptr<IInitializable> initializable) {
  Inner().RegisterInitializable(std::move(initializable));
}

void MonoContainer::SetTopContainer(const IContainer* container) { Inner().SetTopContainer(container); }

const IContainer::Binding* MonoContainer::FindBinding(const std::type_info& type) const {
  return Inner().FindBinding(type);
}

void MonoContainer::SetBinding(Binding binding) { Inner().SetBinding(std::move(binding)); }

std::unique_ptr<IContainer> MonoContainer::CreateContainer() const {
  return CreateUnder(SceneContainer::Instance().Get());
}

std::unique_ptr<IContainer> MonoContainer::CreateUnder(const IContainer* defaultTop) const {
  // The flag alone decides: when it is set, an empty custom top is not replaced by `defaultTop`.
  return std::make_unique<Container>(_useCustomTopContainer ? CustomTop() : defaultTop);
}

IContainer& MonoContainer::Inner() const {
  if (!_container) engine::Fail("The container {} is used before it is installed", Path());
  return *_container;
}

engine::Ref<AppContainer> AppContainer::Instance() { return engine::Global<Instances>().App; }

void AppContainer::Install() {
  // Published before the installers run, so they can already reach this container through
  // Instance().
  engine::Global<Instances>().App = this;
  engine::Scenes().KeepAcrossLoads(Owner());
  MonoContainer::Install();
}

// Gives the custom top on both branches, so the flag makes no difference here and the app
// container never takes the scene container as its parent.
std::unique_ptr<IContainer> AppContainer::CreateContainer() const { return CreateUnder(CustomTop()); }

engine::Ref<SceneContainer> SceneContainer::Instance() { return engine::Global<Instances>().Scene; }

void SceneContainer::Install() {
  engine::Global<Instances>().Scene = this;
  MonoContainer::Install();
}

std::unique_ptr<IContainer> SceneContainer::CreateContainer() const {
  return CreateUnder(AppContainer::Instance().Get());
}

}  // namespace frame
