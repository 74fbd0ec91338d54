// A piece of data or behaviour on a scene object, and the callbacks by which the engine drives it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/object.h"

namespace engine {

class SceneObject;

// A component of a template's prototype gets no callbacks, so constructors and destructors must touch nothing outside
// the component: join the world in OnEnable and leave it in OnDisable. What a callback throws is logged.
class Component : public Object {
 public:
  using Factory = std::unique_ptr<Component> (*)();

  // Not available in the constructor.
  SceneObject& Owner() const { return *_owner; }
  std::string Path() const override;

  // In content every component has the field `enabled`.
  bool IsEnabled() const { return _enabled; }
  void SetEnabled(bool enabled);

  // True from OnEnable to OnDisable: enabled, on an active object of a scene.
  bool IsLive() const { return _live; }

  // Removes this component, and not its object, at the end of the frame.
  void Destroy();
  bool IsBeingDestroyed() const { return _doomed; }

  // A call by name from content, such as an animation event.
  virtual void OnMessage(std::string_view /*message*/) {}

 protected:
  // Once, when the object is first active in a scene, enabled or not. The fields are set, and all components that
  // become active together are created before any of them is enabled.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnStart() {}  // once, before the first of the three updates

  // The defaults take the component off the engine's list, so an override must not call them.
  virtual void OnFixedUpdate() { _wanted &= ~kFixedUpdate; }
  virtual void OnUpdate() { _wanted &= ~kUpdate; }
  virtual void OnLateUpdate() { _wanted &= ~kLateUpdate; }

  virtual void OnDisable() {}
  virtual void OnDestroy() {}  // only if OnCreate ran

  // The object was moved to another parent, or to another place among its siblings.
  virtual void OnParentChanged() {}

  // After WatchTransform: the object's world placement changed since it was last read. Called in the middle of the
  // change, so only take note of it.
  virtual void OnTransformChanged() {}
  void WatchTransform();

 private:
  friend class SceneObject;
  friend class ComponentSchedule;

  enum Callback : uint8_t { kFixedUpdate = 1, kUpdate = 2, kLateUpdate = 4, kStart = 8 };

  void CreateIfDue();
  void RefreshLiveness();
  void End();

  SceneObject* _owner = nullptr;
  Factory _factory = nullptr;
  uint8_t _wanted = kFixedUpdate | kUpdate | kLateUpdate | kStart;
  uint8_t _listed = 0;
  bool _enabled = true;
  bool _created = false;
  bool _live = false;
  bool _doomed = false;
  bool _ended = false;
  bool _watchesTransform = false;
};

template <class T>
std::unique_ptr<Component> MakeComponent() {
  return std::make_unique<T>();
}

}  // namespace engine
