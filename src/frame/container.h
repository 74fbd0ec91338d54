// A type-keyed service container, through which scene components and providers reach the few services that they need.
// Systems get theirs by injection instead.
//
//   container.Bind<WalletsFacade>(std::make_shared<WalletsFacade>());
//   AppContainer::Instance()->Component<WalletsFacade>()->...
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/object.h"

namespace frame {

class IContainer;
class Reflector;

// How a container holds a T: the engine's objects by reference, plain services by shared ownership.
template <class T>
using Bound = std::conditional_t<std::is_base_of_v<engine::Object, T>, engine::Ref<T>, std::shared_ptr<T>>;

class InjectorException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class IInstaller {
 public:
  virtual void Install(IContainer& container) = 0;

 protected:
  ~IInstaller() = default;
};

// Something that knows under which types to bind itself.
class IComponent {
 public:
  virtual void Register(IContainer& container) = 0;

 protected:
  ~IComponent() = default;
};

class IInitializable {
 public:
  virtual ~IInitializable() = default;
  virtual void Init() = 0;
};

// Something with fields for a container to fill. It marks each with `reflector.Inject(_field)`, its base's first.
class IInjectable {
 public:
  virtual void Reflect(const Reflector& reflector) = 0;

 protected:
  ~IInjectable() = default;
};

class IContainer {
 public:
  struct Binding {
    std::type_index Type;
    std::any Value;                              // a Bound<Type>
    std::function<IInjectable*()> AsInjectable;  // null if the object has no fields to fill
  };

  virtual ~IContainer() = default;

  // Each acts once; Init installs first if need be, then injects into what is bound and runs the initializables.
  virtual void Install() = 0;
  virtual void Init() = 0;

  // What is bound under exactly that type, here or in a top container. Throws InjectorException if nothing is.
  template <class T>
  Bound<T> Component() const {
    return std::any_cast<Bound<T>>(Component(typeid(T)));
  }
  std::any Component(const std::type_info& type) const;

  // The same without throwing. A binding to null counts as found.
  template <class T>
  bool SafeGetComponent(Bound<T>& component) const {
    const Binding* binding = FindBinding(typeid(T));
    component = binding != nullptr ? std::any_cast<Bound<T>>(binding->Value) : nullptr;
    return binding != nullptr;
  }

  // Replaces an earlier binding of T in this container.
  template <class T>
  void Bind(Bound<T> component) {
    SetBinding({typeid(T), component, [component]() -> IInjectable* {
                  if constexpr (std::is_polymorphic_v<T>) {
                    if (component) return dynamic_cast<IInjectable*>(&*component);
                  }
                  return nullptr;
                }});
  }

  // Fills the marked fields of the object's own type, or only those that T knows of.
  void Inject(IInjectable& object) const;
  template <class T>
  void Inject(std::type_identity_t<T>& object) const;

  virtual void RegisterInitializable(std::shared_ptr<IInitializable> initializable) = 0;

  // Where lookups continue. One that is not a scene component must outlive this container.
  virtual void SetTopContainer(const IContainer* container) = 0;

  // The untyped ground that the operations above stand on.
  virtual const Binding* FindBinding(const std::type_info& type) const = 0;
  virtual void SetBinding(Binding binding) = 0;
};

class Reflector {
 public:
  explicit Reflector(const IContainer& container) : _container(container) {}

  template <template <class> class Holder, class T>
  void Inject(Holder<T>& field) const {
    field = _container.Component<T>();
  }

 private:
  const IContainer& _container;
};

template <class T>
void IContainer::Inject(std::type_identity_t<T>& object) const {
  object.T::Reflect(Reflector(*this));
}

class Container final : public IContainer {
 public:
  Container() = default;
  explicit Container(const IContainer* topContainer) { SetTopContainer(topContainer); }
  explicit Container(std::vector<std::shared_ptr<IInstaller>> installers) : _installers(std::move(installers)) {}

  void Install() override;
  void Init() override;
  void RegisterInitializable(std::shared_ptr<IInitializable> initializable) override;
  void SetTopContainer(const IContainer* container) override;
  const Binding* FindBinding(const std::type_info& type) const override;
  void SetBinding(Binding binding) override;

 private:
  std::vector<Binding> _components;  // in the order of binding
  std::vector<std::shared_ptr<IInstaller>> _installers;
  std::vector<std::shared_ptr<IInitializable>> _initializables;
  bool _installed = false;
  bool _initialized = false;
  const IContainer* _topContainer = nullptr;      // a plain one
  engine::Ref<const engine::Object> _topInScene;  // or a scene component, which may be destroyed first
};

}  // namespace frame
