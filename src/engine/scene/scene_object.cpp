/*
 * Keeps the tree of scene objects and brings the components' callbacks in step with it. A change
 * of place or activity first settles the links and flags: SpreadActivity updates a branch and
 * gathers the components whose object turned on or off, and Notify then calls them. Clone builds a
 * copy that belongs to no scene and so stays silent; Adopt links it in and wakes it. Destroy only
 * queues an object, and DestroyNow later runs the last callbacks and frees the branch.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>
#include <utility>

#include "engine/content/fields.h"
#include "engine/core/log.h"
#include "engine/core/type_name.h"
#include "engine/scene/scenes.h"

namespace engine {
namespace {

// Callers use the result without testing it, so the object must be in the list.
template <class Owners, class T>
auto FindOwner(Owners& owners, const T* owned) {
  return std::find_if(owners.begin(), owners.end(), [&](const auto& owner) { return owner.get() == owned; });
}

SceneObject& Place(std::unique_ptr<SceneObject> object, SceneObject* parent) {
  return parent != nullptr ? parent->Adopt(std::move(object)) : Scenes().Active().Adopt(std::move(object));
}

}  // namespace

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
  return Place(std::make_unique<SceneObject>(std::move(name)), parent);
}

SceneObject::SceneObject(std::string name) : _name(std::move(name)) {}

SceneObject::~SceneObject() = default;

std::string SceneObject::Path() const { return _parent != nullptr ? _parent->Path() + "/" + _name : _name; }

void SceneObject::Destroy() {
  if (GetScene() == nullptr) Fail("{} belongs to a template and can't be destroyed", Path());
  // The flag keeps a second call from queueing the object twice.
  if (!std::exchange(_doomed, true)) Scenes()._doomedObjects.emplace_back(this);
}

bool SceneObject::IsBeingDestroyed() const { return _doomed || (_parent != nullptr && _parent->IsBeingDestroyed()); }

void SceneObject::DestroyNow() {
  _doomed = true;
  // Switching off first lets every OnDisable of the branch run before the first OnDestroy.
  SetActive(false);

  // A last callback may take an object out, which then lives on, or bring one in, which then ends too.
  for (bool hasEndedAny = true; std::exchange(hasEndedAny, false);) {
    for (Component* component : GetComponentsInChildren<Component>(Search::IncludeInactive)) {
      // The list was taken before the callbacks of this pass ran, so a component may have ended or
      // left the branch since.
      if (component->_ended || !component->Owner().IsWithin(*this)) continue;
      component->End();
      hasEndedAny = true;
    }
  }
  // The returned pointer is dropped at once, which frees this object and all below it. Nothing may
  // touch a member after this line.
  Detach();
}

void SceneObject::SetActive(bool active) {
  if (std::exchange(_activeSelf, active) != active) RefreshActivity();
}

// The flags of the whole branch change first, so that each callback sees the hierarchy as it will be.
void SceneObject::RefreshActivity() {
  std::vector<Component*> affected;
  SpreadActivity(affected);
  Notify(affected);
}

void SceneObject::Notify(const std::vector<Component*>& affected) {
  // Two passes, so that an OnEnable can rely on every other component of the batch having had its
  // OnCreate. Both calls test the flags again, so a component whose object an earlier callback
  // switched off is passed over.
  for (Component* component : affected) component->CreateIfDue();
  for (Component* component : affected) component->RefreshLiveness();
}

void SceneObject::SpreadActivity(std::vector<Component*>& affected) {
  // A root counts as active only in a scene. A prototype's root has neither parent nor scene, so
  // its whole branch stays inactive.
  const bool active = _activeSelf && (_parent != nullptr ? _parent->_active : _scene != nullptr);
  // A child's state hangs on this one, so if this one is unchanged, nothing below has changed
  // either. A child that is itself switched off stays false when its parent turns on, and its
  // branch is skipped.
  if (std::exchange(_active, active) == active) return;
  if (!active) ++_timesDeactivated;
  for (const auto& component : _components) affected.push_back(component.get());
  for (const auto& child : _children) child->SpreadActivity(affected);
}

Scene* SceneObject::GetScene() const { return _parent != nullptr ? _parent->GetScene() : _scene; }

// A null parent makes the object a root of the scene it is already in.
void SceneObject::SetParent(SceneObject* parent, Keep keep) {
  if (parent == _parent) return;
  if (parent != nullptr && parent->IsWithin(*this)) Fail("{} can't be put inside itself", Path());
  Scene* scene = GetScene();
  if (scene == nullptr) Fail("{} belongs to a template and can't be moved", Path());

  // The world placement has to be read before Detach, while the old parent still counts.
  const Vec3 position = Position();
  const Quat rotation = Rotation();
  const Vec3 scale = Scale();
  parent != nullptr ? parent->Insert(Detach()) : scene->Insert(Detach());
  // Runs before the world placement is restored, so a base placement set by a callback is taken
  // into account below.
  AnnounceParentChange();
  if (keep == Keep::WorldPlacement) {
    SetPosition(position);
    SetRotation(rotation);
    // World scale is the parent's scale times the local scale times the base unit. An object of
    // world scale 6 under a parent of scale 2, with unit 1, gets local scale 3. If an axis of the
    // parent is 0 no local scale could restore it, and the old one stays.
    const Vec3 inherited = (parent != nullptr ? parent->Scale() : kOne) * _baseUnit;
    if (inherited.x * inherited.y * inherited.z != 0) SetLocalScale(scale / inherited);
  }
  // Detach left _active alone, so a move between two active parents causes no OnDisable or
  // OnEnable.
  RefreshActivity();
}

SceneObject& SceneObject::Adopt(std::unique_ptr<SceneObject> child) {
  SceneObject& adopted = Insert(std::move(child));
  adopted.RefreshActivity();
  return adopted;
}

// Only links the child in. The caller must bring its activity up to date afterwards, unless the
// branch is to stay silent as in CloneStructure.
SceneObject& SceneObject::Insert(std::unique_ptr<SceneObject> child) {
  child->_parent = this;
  child->MarkMoved();
  return *_children.emplace_back(std::move(child));
}

SceneObject::List& SceneObject::Siblings() const {
  if (_parent == nullptr && _scene == nullptr) Fail("{} is the root of a template and has no siblings", _name);
  return _parent != nullptr ? _parent->_children : _scene->_roots;
}

std::unique_ptr<SceneObject> SceneObject::Detach() {
  List& siblings = Siblings();
  const auto place = FindOwner(siblings, this);
  // Ownership is taken out before the erase, which would otherwise destroy the object.
  std::unique_ptr<SceneObject> self = std::move(*place);
  siblings.erase(place);
  _parent = nullptr;
  _scene = nullptr;
  return self;
}

int SceneObject::SiblingIndex() const {
  const List& siblings = Siblings();
  return static_cast<int>(FindOwner(siblings, this) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
  List& siblings = Siblings();
  const auto from = FindOwner(siblings, this);
  const auto to = siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
  // Rotating shifts only the siblings in between. In A B C D, moving A to 2 gives B C A D, and
  // moving D to 1 gives A D B C.
  from < to ? std::rotate(from, from + 1, to + 1) : std::rotate(to, from, from + 1);
  AnnounceParentChange();
}

void SceneObject::AnnounceParentChange() {
  // Goes through a copy of the list, so a callback may add components. Descendants are not told.
  for (Component* component : GetComponents<Component>()) Guarded(component, [&] { component->OnParentChanged(); });
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
  return this == &ancestor || (_parent != nullptr && _parent->IsWithin(ancestor));
}

SceneObject* SceneObject::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  for (const auto& child : _children) {
    if (child->_name != path.substr(0, slash)) continue;
    // The first child with a matching name decides: if it lacks the rest of the path the result is
    // null, even if a later sibling of the same name has it.
    return slash == std::string_view::npos ? child.get() : child->Find(path.substr(slash + 1));
  }
  return nullptr;
}

SceneObject* SceneObject::FindDescendant(std::string_view name) const {
  // The queue grows while it is read, level by level, so the shallowest match is met first. This
  // object's own name is not compared.
  std::vector<const SceneObject*> queue{this};
  for (size_t i = 0; i < queue.size(); ++i) {
    for (const auto& child : queue[i]->_children) {
      if (child->_name == name) return child.get();
      queue.push_back(child.get());
    }
  }
  return nullptr;
}

Component& SceneObject::AddComponent(Component::Factory factory) {
  Component& component = Attach(factory);
  // On an inactive object this does nothing, and the callbacks come when the object is first
  // active.
  Wake(component);
  return component;
}

Component& SceneObject::Attach(Component::Factory factory) {
  Component& component = *_components.emplace_back(factory());
  component._owner = this;
  // Kept so that CloneStructure can make another component of the same concrete type.
  component._factory = factory;
  return component;
}

void SceneObject::Wake(Component& component) {
  component.CreateIfDue();
  component.RefreshLiveness();
}

void SceneObject::RemoveNow(Component& component) {
  component.End();
  // Looked up only after End, whose callbacks may add components and so move the list's storage.
  const auto place = FindOwner(_components, &component);
  // The component is destroyed on return, when the object no longer lists it.
  const std::unique_ptr<Component> removed = std::move(*place);
  _components.erase(place);
}

void SceneObject::ThrowMissingComponent(const std::type_info& type) const {
  Fail("{} has no {}", Path(), TypeName(type));
}

void SceneObject::SendMessage(std::string_view message) {
  for (Component* component : GetComponents<Component>()) Guarded(component, [&] { component->OnMessage(message); });
}

std::unique_ptr<SceneObject> SceneObject::Clone() const {
  std::vector<std::pair<Object*, Object*>> pairs;
  std::unique_ptr<SceneObject> copy = CloneStructure(pairs);
  CopyMap copies(pairs.size());
  // The map must be complete before any field is copied, since a field may refer to an object that
  // comes later in the tree.
  for (const auto& [from, to] : pairs) copies.emplace(from->GetHandle().Index, to);
  for (const auto& [from, to] : pairs) {
    to->SetSource(from->Source());
    detail::CopyFields(*from, *to, copies);
  }
  return copy;
}

std::unique_ptr<SceneObject> SceneObject::CloneStructure(std::vector<std::pair<Object*, Object*>>& pairs) const {
  auto copy = std::make_unique<SceneObject>(_name);
  copy->_localPosition = _localPosition;
  copy->_localRotation = _localRotation;
  copy->_localScale = _localScale;
  copy->_activeSelf = _activeSelf;
  pairs.emplace_back(const_cast<SceneObject*>(this), copy.get());  // describing reads through the same call that writes
  for (const auto& component : _components) {
    // Attach and Insert, unlike AddComponent and Adopt, run no callbacks.
    Component& twin = copy->Attach(component->_factory);
    twin._enabled = component->_enabled;
    pairs.emplace_back(component.get(), &twin);
  }
  for (const auto& child : _children) copy->Insert(child->CloneStructure(pairs));
  return copy;
}

SceneObject& Instantiate(const SceneObject& original, SceneObject* parent) { return Place(original.Clone(), parent); }

SceneObject& Instantiate(const SceneObject& original, Vec3 position, Quat rotation, SceneObject* parent) {
  std::unique_ptr<SceneObject> copy = original.Clone();
  // Set before the copy is placed, so that OnCreate already sees it. Under an unrotated, unscaled
  // parent at x = 10, a world x of 12 becomes a local x of 2.
  copy->SetLocalPosition(parent != nullptr ? parent->InverseTransformPoint(position) : position);
  copy->SetLocalRotation(parent != nullptr ? glm::conjugate(parent->Rotation()) * rotation : rotation);
  return Place(std::move(copy), parent);
}

}  // namespace engine
