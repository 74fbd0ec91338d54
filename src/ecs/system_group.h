// A named, ordered list of systems, nested groups and removal steps, with the services that they share.
//
//   group.Add<StartAttack>().Add<DealDamage>(config).AddRemoval<HitSignal>();
#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "ecs/system.h"
#include "ecs/world.h"

namespace ecs {

class SystemGroup final : public System {
 public:
  SystemGroup(World& world, std::string name);
  ~SystemGroup() override;

  template <class T, class... Arguments>
  SystemGroup& Add(Arguments&&... arguments) {
    return Add(std::unique_ptr<System>(new T(std::forward<Arguments>(arguments)...)));
  }
  SystemGroup& Add(std::unique_ptr<System> step);

  // Adds a system that belongs to something else, which must outlive the group.
  SystemGroup& AddBorrowed(System& step);

  // Adds a step that removes the signal from every entity.
  template <class Signal>
  SystemGroup& AddRemoval() {
    return AddRemoval(kComponentId<Signal>);
  }

  // Hands the service to every Service<T> field of this group and the groups inside it, wherever they stand. The
  // group shares its ownership.
  template <class T>
  SystemGroup& Inject(std::shared_ptr<T> service) {
    return Inject(typeid(T*), std::move(service));
  }

  // The same for a service that belongs to something else, which must outlive the group.
  template <class T>
  SystemGroup& InjectBorrowed(T& service) {
    return Inject(typeid(T*), std::shared_ptr<void>(std::shared_ptr<void>(), &service));
  }

  // Fills in the fields of all systems, then runs their Init in order. Called once, on the outermost group.
  void Init() override;
  void Run() override;

  // Runs the Destroy of the systems whose Init has run, last first.
  void Destroy() override;

  std::string Name() const override { return _name; }

  // In run order. A nested group goes by its name, a removal step by "-" and its signal.
  std::vector<std::string> StepNames() const;
  std::vector<const SystemGroup*> NestedGroups() const;

 private:
  void Attach(World& world, const Services& services) override;
  SystemGroup& AddRemoval(ComponentId signal);
  SystemGroup& Inject(const std::type_info& type, std::shared_ptr<void> service);
  void RequireUninitialised() const;

  World& _world;
  std::string _name;
  Services _services;
  std::vector<System*> _steps;
  std::vector<std::unique_ptr<System>> _ownedSteps;
  std::size_t _initialisedSteps = 0;
};

}  // namespace ecs
