/*
 * Connects systems with their filters and services. Fields add themselves to their system's list
 * before it is attached; Attach then resolves them in that order against the world and the
 * injected services.
 */
#include "ecs/system.h"

#include <stdexcept>

#include "ecs/type_name.h"

namespace ecs {

void Dependency::DeclareIn(System& owner) {
  // Attach has already gone through the list, so a field added now would stay unresolved.
  if (owner._attachedWorld) {
    throw std::logic_error(owner.Name() + " is already initialised: make a later filter from its world");
  }
  owner._dependencies.push_back(this);
}

System::System() = default;
System::~System() = default;

std::string System::Name() const { return ShortName(typeid(*this)); }

World& System::GetWorld() const {
  if (!_attachedWorld) throw std::logic_error(Name() + " has no world before its list is initialised");
  return *_attachedWorld;
}

void System::Attach(World& world, const Services& services) {
  _attachedWorld = &world;
  for (Dependency* dependency : _dependencies) dependency->Resolve(world, services);
}

ServiceBase::ServiceBase(System& owner, const std::type_info& type) : _owner(owner), _type(type) { DeclareIn(owner); }

void ServiceBase::Resolve(World& /*world*/, const Services& services) {
  const auto found = services.find(_type);
  // A missing service is no error yet: the field tests false, and Require throws once it is used.
  _service = found == services.end() ? nullptr : found->second.get();
}

void ServiceBase::ThrowMissing() const {
  throw std::logic_error(_owner.Name() + " uses a " + QualifiedName(_type) + " that was not injected into its list");
}

}  // namespace ecs
