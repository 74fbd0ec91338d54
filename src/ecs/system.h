// Systems, and the fields through which they reach the world and its services. A field is declared with `{this}` and
// filled in when the system's list is initialised, before any Init runs.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "ecs/world.h"

namespace ecs {

class System;

// The injected services, by the type under which they were injected.
using Services = std::map<std::type_index, std::shared_ptr<void>>;

// A field that its system fills in: a filter or a service. It must live as long as the system.
class Dependency {
 public:
  virtual void Resolve(World& world, const Services& services) = 0;

 protected:
  ~Dependency() = default;
  void DeclareIn(System& owner);
};

// One step of a group. Derive from RunSystem or InitSystem.
class System {
 public:
  System();
  virtual ~System();
  System(const System&) = delete;
  System& operator=(const System&) = delete;

  virtual void Init() {}
  virtual void Run() {}
  virtual void Destroy() {}

  // As listings show it: the class's name without its namespace.
  virtual std::string Name() const;

  // Throws before the system's list is initialised.
  World& GetWorld() const;

 private:
  friend class Dependency;
  friend class SystemGroup;

  virtual void Attach(World& world, const Services& services);

  World* _attachedWorld = nullptr;
  std::vector<Dependency*> _dependencies;
};

// Runs in every pass of its list. It may override Init and Destroy too.
class RunSystem : public System {
 public:
  void Run() override = 0;
};

// Acts once, when its list is initialised.
class InitSystem : public System {
 public:
  void Init() override = 0;
  void Run() final {}
};

class ServiceBase : private Dependency {
 public:
  ServiceBase(const ServiceBase&) = delete;
  ServiceBase& operator=(const ServiceBase&) = delete;

  explicit operator bool() const { return _service != nullptr; }

 protected:
  ServiceBase(System& owner, const std::type_info& type);
  ~ServiceBase() = default;

  void* Require() const {
    if (!_service) ThrowMissing();
    return _service;
  }

 private:
  void Resolve(World& world, const Services& services) override;
  [[noreturn]] void ThrowMissing() const;

  const System& _owner;
  const std::type_info& _type;
  void* _service = nullptr;  // kept alive by the group that it was injected into
};

// The service injected as T. If there is none it tests false, and using it throws.
template <class T>
class Service final : public ServiceBase {
 public:
  explicit Service(System* owner) : ServiceBase(*owner, typeid(T*)) {}

  T* operator->() const { return static_cast<T*>(Require()); }
  T& operator*() const { return *operator->(); }
};

}  // namespace ecs
