/*
 * Runs a list of systems in the order they were added; a group is itself a system, so groups nest.
 * Attach hands the world and the merged services down the tree before the first Init, and from
 * then on the list is closed to changes. Steps run through raw pointers, while those the group
 * owns are also kept as unique pointers. A count of initialised steps lets Init move forward and
 * Destroy unwind.
 */
#include "ecs/system_group.h"

#include <stdexcept>

#include "ecs/filter.h"
#include "ecs/type_name.h"

namespace ecs {
namespace {

// Goes through Entity::Remove, so an entity that carries nothing but the signal ends here.
class RemovalStep final : public RunSystem {
 public:
  explicit RemovalStep(ComponentId signal) : _signal(signal), _carriers(this, {signal}, {}) {}

  void Run() override {
    for (const Entity carrier : _carriers.Entities()) carrier.Remove(_signal);
  }

  std::string Name() const override { return "-" + ShortName(*ComponentTypes()[_signal].Type); }

 private:
  ComponentId _signal;
  FilterBase _carriers;
};

}  // namespace

SystemGroup::SystemGroup(World& world, std::string name) : _world(world), _name(std::move(name)) {}

SystemGroup::~SystemGroup() = default;

SystemGroup& SystemGroup::Add(std::unique_ptr<System> step) {
  if (!step) throw std::invalid_argument("An empty step was added to " + _name);
  // This refuses a late step before ownership moves, so the step is freed with the argument and no
  // pointer to it stays behind.
  AddBorrowed(*step);
  _ownedSteps.push_back(std::move(step));
  return *this;
}

SystemGroup& SystemGroup::AddBorrowed(System& step) {
  RequireUninitialised();
  _steps.push_back(&step);
  return *this;
}

SystemGroup& SystemGroup::AddRemoval(ComponentId signal) { return Add<RemovalStep>(signal); }

SystemGroup& SystemGroup::Inject(const std::type_info& type, std::shared_ptr<void> service) {
  RequireUninitialised();
  // A second injection of the same type replaces the first.
  _services[type] = std::move(service);
  return *this;
}

void SystemGroup::Attach(World& world, const Services& services) {
  System::Attach(world, services);
  _services.insert(services.begin(), services.end());  // the group's own injections hold over inherited ones
  for (System* step : _steps) step->Attach(world, _services);
}

// A nested group was attached by its parent and skips that here. The count rises before each call,
// so a step whose Init throws is still reached by Destroy.
void SystemGroup::Init() {
  if (!_attachedWorld) Attach(_world, {});
  while (_initialisedSteps < _steps.size()) _steps[_initialisedSteps++]->Init();
}

void SystemGroup::Run() {
  for (System* step : _steps) step->Run();
}

void SystemGroup::Destroy() {
  while (_initialisedSteps > 0) _steps[--_initialisedSteps]->Destroy();
}

std::vector<std::string> SystemGroup::StepNames() const {
  std::vector<std::string> names;
  names.reserve(_steps.size());
  for (const System* step : _steps) names.push_back(step->Name());
  return names;
}

std::vector<const SystemGroup*> SystemGroup::NestedGroups() const {
  std::vector<const SystemGroup*> groups;
  for (const System* step : _steps) {
    if (const auto* group = dynamic_cast<const SystemGroup*>(step)) groups.push_back(group);
  }
  return groups;
}

void SystemGroup::RequireUninitialised() const {
  if (_attachedWorld) throw std::logic_error(_name + " can't change once it is initialised");
}

}  // namespace ecs
