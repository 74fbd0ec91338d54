/*
 * Resolves services by exact type: a lookup scans this container's own bindings, then climbs to
 * the top container. Start-up runs in stages: installers bind, bound injectables get their fields
 * filled, and then the initializables run, so these can rely on injected fields.
 */
#include "frame/container.h"

#include <algorithm>

#include "engine/core/find.h"
#include "engine/core/type_name.h"

namespace frame {

std::any IContainer::Component(const std::type_info& type) const {
  const Binding* binding = FindBinding(type);
  if (binding == nullptr) throw InjectorException(engine::FullTypeName(type) + " is not at container");
  return binding->Value;
}

void IContainer::Inject(IInjectable& object) const { object.Reflect(Reflector(*this)); }

void Container::Install() {
  if (_installed) return;
  for (const auto& installer : _installers) installer->Install(*this);
  // Set only after the last installer: if one throws, the next call runs them all again.
  _installed = true;
}

void Container::Init() {
  Install();
  if (_initialized) return;
  // A Reflect called from here must not bind into this container, since that would change the
  // vector during the walk.
  for (const Binding& binding : _components) {
    if (IInjectable* object = binding.AsInjectable()) Inject(*object);
  }
  // By index, because one may register another.
  for (size_t i = 0; i < _initializables.size(); ++i) _initializables[i]->Init();
  _initialized = true;
}

void Container::RegisterInitializable(std::shared_ptr<IInitializable> initializable) {
  _initializables.push_back(std::move(initializable));
}

void Container::SetTopContainer(const IContainer* container) {
  _topInScene = dynamic_cast<const engine::Object*>(container);
  // Only one of the two is ever set. Once a scene container is destroyed, both read as null and
  // lookups end here.
  _topContainer = _topInScene ? nullptr : container;
}

const IContainer::Binding* Container::FindBinding(const std::type_info& type) const {
  if (const Binding* binding = engine::FindBy(_components, &Binding::Type, type)) return binding;
  const IContainer* top = _topInScene ? _topInScene.As<const IContainer>() : _topContainer;
  return top != nullptr ? top->FindBinding(type) : nullptr;
}

void Container::SetBinding(Binding binding) {
  // Erasing first keeps one binding per type; a replacement moves to the end and so is injected
  // last.
  std::erase_if(_components, [&](const Binding& old) { return old.Type == binding.Type; });
  _components.push_back(std::move(binding));
}

}  // namespace frame
