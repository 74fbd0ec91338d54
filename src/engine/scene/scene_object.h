// A named node of a scene: its place in the hierarchy, its transform and its components.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/scene/component.h"

namespace engine {

class Scene;

enum class Search { ActiveOnly, IncludeInactive };
enum class Keep { WorldPlacement, LocalPlacement };

// Owned by its parent or its scene. One that is in no scene is a template's prototype: never active, only copied.
class SceneObject final : public Object {
 public:
  using List = std::vector<std::unique_ptr<SceneObject>>;

  // An empty object under `parent`, or at the root of the active scene.
  static SceneObject& Create(std::string name, SceneObject* parent = nullptr);

  // A prototype's root.
  explicit SceneObject(std::string name);
  ~SceneObject() override;

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  std::string Path() const override;

  // Takes effect, with everything below, at the end of the frame.
  void Destroy();
  bool IsBeingDestroyed() const;  // itself or an ancestor

  bool IsActiveSelf() const { return _activeSelf; }
  bool IsActive() const { return _active; }  // it and all its ancestors are switched on, in a scene
  void SetActive(bool active);
  uint32_t TimesDeactivated() const { return _timesDeactivated; }  // how often IsActive has turned false

  // Hierarchy.
  Scene* GetScene() const;
  SceneObject* Parent() const { return _parent; }
  const List& Children() const { return _children; }
  void SetParent(SceneObject* parent, Keep keep = Keep::WorldPlacement);  // becomes the last child
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  bool IsWithin(const SceneObject& ancestor) const;          // true of the ancestor itself too
  SceneObject* Find(std::string_view path) const;            // down through children: "Body/Arm"
  SceneObject* FindDescendant(std::string_view name) const;  // the least deep of that name

  // This object and then its descendants, parents first. The visitor must not rearrange them.
  template <class Visitor>
  void Walk(Search search, Visitor&& visit) const {
    visit(const_cast<SceneObject&>(*this));
    for (const auto& child : _children) {
      if (search == Search::IncludeInactive || child->_activeSelf) child->Walk(search, visit);
    }
  }

  // Placement relative to the parent.
  const Vec3& LocalPosition() const { return _localPosition; }
  const Quat& LocalRotation() const { return _localRotation; }
  const Vec3& LocalScale() const { return _localScale; }
  void SetLocalPosition(Vec3 position);
  void SetLocalRotation(Quat rotation);
  void SetLocalScale(Vec3 scale);

  // Where in the parent the local position is measured from, and a factor on the local scale. Interface rectangles
  // set it, which leaves the local placement free for tweens and animators.
  void SetBasePlacement(Vec3 origin, float unit);

  // Placement in the world, worked out when it is first read after a change.
  const Mat4& WorldMatrix() const {
    if (_moved) RefreshWorldPlacement();
    return _worldMatrix;
  }
  Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
  Quat Rotation() const;
  Vec3 Scale() const;  // the product of the local scales; exact unless a scaled parent has a rotated child
  Vec3 Right() const { return Rotation() * kRight; }
  Vec3 Up() const { return Rotation() * kUp; }
  Vec3 Forward() const { return Rotation() * kForward; }
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  Vec3 TransformPoint(Vec3 local) const { return engine::TransformPoint(WorldMatrix(), local); }
  Vec3 InverseTransformPoint(Vec3 world) const;  // 0 along an axis that is scaled to nothing

  // Components. In the searches T may also be a base class or an interface.
  const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

  // `setUp` fills the fields before the first callback.
  template <class T, class SetUp>
  T& AddComponent(SetUp&& setUp) {
    auto& component = static_cast<T&>(Attach(&MakeComponent<T>));
    setUp(component);
    Wake(component);
    return component;
  }

  template <class T>
  T& AddComponent() {
    return AddComponent<T>([](T&) {});
  }

  Component& AddComponent(Component::Factory factory);

  template <class T>
  T* GetComponent() const {
    for (const auto& component : _components) {
      if (auto* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }

  // Throws, naming this object, if there is none.
  template <class T>
  T& RequireComponent() const {
    T* component = GetComponent<T>();
    if (component == nullptr) ThrowMissingComponent(typeid(T));
    return *component;
  }

  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> found;
    AppendComponents(found);
    return found;
  }

  // On this object or the nearest ancestor that has one.
  template <class T>
  T* GetComponentInParent() const {
    for (const SceneObject* object = this; object != nullptr; object = object->_parent) {
      if (T* match = object->GetComponent<T>()) return match;
    }
    return nullptr;
  }

  // On this object or its descendants, parents first.
  template <class T>
  T* GetComponentInChildren(Search search = Search::ActiveOnly) const {
    T* match = nullptr;
    Walk(search, [&](const SceneObject& object) { match = match != nullptr ? match : object.GetComponent<T>(); });
    return match;
  }

  template <class T>
  std::vector<T*> GetComponentsInChildren(Search search = Search::ActiveOnly) const {
    std::vector<T*> found;
    Walk(search, [&](const SceneObject& object) { object.AppendComponents(found); });
    return found;
  }

  // Calls OnMessage of each of this object's components.
  void SendMessage(std::string_view message);

  // A copy with its descendants and described fields, in no scene yet; references within the original point into the
  // copy. The game calls Instantiate.
  std::unique_ptr<SceneObject> Clone() const;

  // Takes in an object that is in no scene, keeping its local placement.
  SceneObject& Adopt(std::unique_ptr<SceneObject> child);

 private:
  friend class Component;
  friend class Scene;
  friend class SceneManager;

  template <class T>
  void AppendComponents(std::vector<T*>& found) const {
    for (const auto& component : _components) {
      if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
    }
  }

  [[noreturn]] void ThrowMissingComponent(const std::type_info& type) const;
  Component& Attach(Component::Factory factory);
  static void Wake(Component& component);
  std::unique_ptr<SceneObject> CloneStructure(std::vector<std::pair<Object*, Object*>>& pairs) const;
  List& Siblings() const;
  std::unique_ptr<SceneObject> Detach();
  SceneObject& Insert(std::unique_ptr<SceneObject> child);
  void RefreshActivity();
  void SpreadActivity(std::vector<Component*>& affected);
  static void Notify(const std::vector<Component*>& affected);
  void AnnounceParentChange();
  void MarkMoved();
  void RefreshWorldPlacement() const;
  void DestroyNow();
  void RemoveNow(Component& component);

  Vec3 _localPosition = kZero;
  Quat _localRotation = kIdentity;
  Vec3 _localScale = kOne;
  Vec3 _baseOrigin = kZero;
  float _baseUnit = 1;
  mutable Mat4 _worldMatrix{1};
  mutable Quat _worldRotation = kIdentity;
  mutable bool _moved = true;  // the world placement is stale; if so, so is every descendant's
  bool _activeSelf = true;
  bool _active = false;
  bool _doomed = false;
  bool _hasTransformWatchers = false;
  uint32_t _timesDeactivated = 0;
  SceneObject* _parent = nullptr;
  Scene* _scene = nullptr;  // of a root only
  List _children;
  std::vector<std::unique_ptr<Component>> _components;
  std::string _name;
};

// A live copy of an object or of a prototype. Without a parent it joins the active scene. It keeps the original's local
// placement unless it is given one in the world, and its components are created before the call returns.
SceneObject& Instantiate(const SceneObject& original, SceneObject* parent = nullptr);
SceneObject& Instantiate(const SceneObject& original, Vec3 position, Quat rotation, SceneObject* parent = nullptr);

}  // namespace engine
