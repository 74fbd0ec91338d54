// The loaded scenes: loading and unloading them, and destroying their objects at the end of the frame.
// Scene files are content/scenes/NAME.yaml; content/config/SceneList.yaml gives them their indexes.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/global.h"
#include "engine/scene/scene_object.h"

namespace engine {

class Scene final : public Object {
 public:
  Scene(std::string name, int index) : _name(std::move(name)), _index(index) {}

  const std::string& Name() const { return _name; }
  int Index() const { return _index; }  // -1 if the scene list doesn't have it
  std::string Path() const override { return _name; }
  const SceneObject::List& Roots() const { return _roots; }

  // Takes in an object that is in no scene.
  SceneObject& Adopt(std::unique_ptr<SceneObject> root);

 private:
  friend class SceneObject;
  friend class SceneManager;

  SceneObject& Insert(std::unique_ptr<SceneObject> root);

  std::string _name;
  int _index;
  SceneObject::List _roots;
};

// How an asynchronous load or unload is getting on. One that fails is logged and is never done.
struct SceneOperationStatus {
  float Progress = 0;
  bool IsDone = false;
  bool HasFailed = false;
};

using SceneOperation = std::shared_ptr<const SceneOperationStatus>;

class SceneManager {
 public:
  SceneManager();
  ~SceneManager();

  // Replaces all loaded scenes before the next frame; of several requests in a frame the last stands.
  void Load(int index);
  void Load(std::string name);

  SceneOperation LoadAdditiveAsync(std::string name);
  SceneOperation UnloadAsync(std::string name);

  // In the order of loading.
  const std::vector<std::unique_ptr<Scene>>& Loaded() const { return _loaded; }

  // Where new objects without a parent go.
  Scene& Active() const { return *_active; }
  void SetActive(Scene& scene) { _active = &scene; }

  // Moves the object, as a root, to where no load destroys it.
  void KeepAcrossLoads(SceneObject& object);

  // Of every scene, and of the objects kept across loads.
  std::vector<SceneObject*> AllRoots() const;
  int ObjectCount() const;

  template <class T>
  std::vector<T*> FindComponents(Search search = Search::ActiveOnly) const {
    std::vector<T*> found;
    for (const SceneObject* root : AllRoots()) {
      if (search == Search::ActiveOnly && !root->IsActive()) continue;
      for (T* component : root->GetComponentsInChildren<T>(search)) found.push_back(component);
    }
    return found;
  }

  // For the engine.
  void LoadNow(int index);
  void AdvanceLoads();
  void DestroyPending();
  void DestroyAll();

 private:
  friend class Component;
  friend class SceneObject;

  struct PendingOperation {
    std::string SceneName;
    bool IsUnload = false;
    std::shared_ptr<SceneOperationStatus> Status;
  };

  SceneOperation Enqueue(std::string name, bool isUnload);
  void Advance(const PendingOperation& operation);
  void Replace(const std::string& name);
  void Place(const std::string& name, bool makeActive);
  void Unload(const std::string& name);
  void Empty(Scene& scene);

  Scene _kept{"Kept", -1};
  std::vector<std::unique_ptr<Scene>> _loaded;
  Scene* _active = nullptr;
  std::string _nextScene;
  std::deque<PendingOperation> _operations;
  std::vector<Ref<SceneObject>> _doomedObjects;
  std::vector<Ref<Component>> _doomedComponents;
};

inline SceneManager& Scenes() { return Global<SceneManager>(); }

}  // namespace engine
