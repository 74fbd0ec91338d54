/*
 * Loads, replaces and unloads scenes, and carries out the destruction that objects and components
 * have queued. Load and the two Async calls only note a request, which AdvanceLoads carries out
 * later; LoadNow replaces the scenes at once. Objects in _kept belong to none of the loaded
 * scenes, so a replacement leaves them alone.
 */
#include "engine/scene/scenes.h"

#include <algorithm>
#include <utility>

#include "engine/content/library.h"
#include "engine/content/template.h"
#include "engine/core/log.h"

namespace engine {
namespace {

constexpr std::string_view kSceneListFile = "config/SceneList";
constexpr float kProgressWhenRead = 0.5F;

std::string NameOfScene(int index) {
  const auto& names = Content().Load<SceneList>(kSceneListFile).scenes;
  Require(index >= 0 && index < std::ssize(names), "there is no scene with index {}", index);
  return names[index];
}

int IndexOfScene(const std::string& name) {
  const auto* list = Content().Find<SceneList>(kSceneListFile);
  // A scene missing from the list can still be loaded by name; its index is then -1.
  if (list == nullptr) return -1;
  const auto place = std::find(list->scenes.begin(), list->scenes.end(), name);
  return place != list->scenes.end() ? static_cast<int>(place - list->scenes.begin()) : -1;
}

}  // namespace

SceneObject& Scene::Adopt(std::unique_ptr<SceneObject> root) {
  SceneObject& adopted = Insert(std::move(root));
  adopted.RefreshActivity();
  return adopted;
}

SceneObject& Scene::Insert(std::unique_ptr<SceneObject> root) {
  // Sets only the scene, so the object must arrive without a parent.
  root->_scene = this;
  root->MarkMoved();
  return *_roots.emplace_back(std::move(root));
}

// Starts with an empty scene, so that there is an active one before the first load.
SceneManager::SceneManager() : _active(_loaded.emplace_back(std::make_unique<Scene>("Empty", -1)).get()) {}

SceneManager::~SceneManager() = default;

void SceneManager::Load(int index) { Load(NameOfScene(index)); }

// Only the last request before the next AdvanceLoads counts.
void SceneManager::Load(std::string name) { _nextScene = std::move(name); }

void SceneManager::LoadNow(int index) { Replace(NameOfScene(index)); }

SceneOperation SceneManager::LoadAdditiveAsync(std::string name) { return Enqueue(std::move(name), false); }

SceneOperation SceneManager::UnloadAsync(std::string name) { return Enqueue(std::move(name), true); }

SceneOperation SceneManager::Enqueue(std::string name, bool isUnload) {
  _operations.push_back({std::move(name), isUnload, std::make_shared<SceneOperationStatus>()});
  return _operations.back().Status;
}

void SceneManager::AdvanceLoads() {
  // The name is cleared before the work starts, so a load that fails is not tried again every
  // frame, and a Load called from a callback is kept for the next time.
  if (!_nextScene.empty()) Guarded(nullptr, [this] { Replace(std::exchange(_nextScene, {})); });
  if (_operations.empty()) return;

  // Stays at the front until it is done or has failed, so operations run one at a time in the
  // order of the requests.
  const PendingOperation operation = _operations.front();
  operation.Status->HasFailed = !Guarded(nullptr, [&] { Advance(operation); });
  if (operation.Status->IsDone || operation.Status->HasFailed) _operations.pop_front();
}

// A load takes two frames, one to read the file and one to place its objects.
void SceneManager::Advance(const PendingOperation& operation) {
  SceneOperationStatus& status = *operation.Status;
  // Progress tells the steps apart: a load goes from 0 to 0.5 in one call and to 1 in the next. An
  // unload finishes in its first call.
  if (!operation.IsUnload && status.Progress == 0) {
    Content().Load<SceneFile>(operation.SceneName);
    status.Progress = kProgressWhenRead;
    return;
  }
  operation.IsUnload ? Unload(operation.SceneName) : Place(operation.SceneName, false);
  status.Progress = 1;
  status.IsDone = true;
}

void SceneManager::Replace(const std::string& name) {
  // Whatever is wrong with the files shows before the old scenes are gone.
  Content().Load<SceneFile>(name);
  IndexOfScene(name);

  for (const auto& scene : _loaded) Empty(*scene);
  Empty(*_active);  // where the others' last callbacks put what they made
  // Requests still waiting are given up, and whoever holds their status sees them fail.
  for (const PendingOperation& operation : std::exchange(_operations, {})) operation.Status->HasFailed = true;
  // From here until Place sets it anew, _active points to a freed scene, so nothing in between may
  // use it.
  _loaded.clear();
  Place(name, true);
}

void SceneManager::Place(const std::string& name, bool makeActive) {
  // The file's root serves only as a holder: its children become the roots of the scene, and it is
  // itself thrown away.
  const std::unique_ptr<SceneObject> holder = Content().Load<SceneFile>(name).Root().Clone();
  Scene& scene = *_loaded.emplace_back(std::make_unique<Scene>(name, IndexOfScene(name)));
  if (makeActive) _active = &scene;

  std::vector<Component*> woken;
  for (auto& root : holder->_children) {
    // With the parent still set, the object would take its activity from the holder, which is
    // never active.
    root->_parent = nullptr;
    scene.Insert(std::move(root)).SpreadActivity(woken);
  }
  // Called once all roots are in and their flags are set, so a callback in the first root can
  // already find objects under the last.
  SceneObject::Notify(woken);
}

void SceneManager::Unload(const std::string& name) {
  const auto place =
      std::find_if(_loaded.begin(), _loaded.end(), [&](const auto& scene) { return scene->Name() == name; });
  Require(place != _loaded.end(), "the scene {} is not loaded", name);
  Require(_loaded.size() > 1, "the scene {} is the only one and can't be unloaded", name);
  // Chosen before the scene is emptied, so that what its last callbacks create lands in a scene
  // that remains. The check above guarantees a second scene.
  if (_active == place->get()) _active = _loaded[place == _loaded.begin() ? 1 : 0].get();
  Empty(**place);
  _loaded.erase(place);
}

// Everything is switched off before anything is freed, so an OnDisable can still reach the rest of its scene.
void SceneManager::Empty(Scene& scene) {
  // NOLINTNEXTLINE(modernize-loop-convert): a callback may add a root
  for (size_t i = 0; i < scene._roots.size(); ++i) scene._roots[i]->SetActive(false);
  while (!scene._roots.empty()) scene._roots.front()->DestroyNow();
}

void SceneManager::KeepAcrossLoads(SceneObject& object) {
  // Makes it a root with its world placement unchanged.
  object.SetParent(nullptr);
  // Activity is not refreshed, so the move to _kept causes no OnDisable or OnEnable.
  _kept.Insert(object.Detach());
}

std::vector<SceneObject*> SceneManager::AllRoots() const {
  std::vector<SceneObject*> roots;
  for (const auto& scene : _loaded) {
    for (const auto& root : scene->_roots) roots.push_back(root.get());
  }
  for (const auto& root : _kept._roots) roots.push_back(root.get());
  return roots;
}

int SceneManager::ObjectCount() const {
  int count = 0;
  for (const SceneObject* root : AllRoots()) root->Walk(Search::IncludeInactive, [&](const SceneObject&) { ++count; });
  return count;
}

void SceneManager::DestroyPending() {
  // What a last callback destroys goes in the same frame.
  while (!_doomedComponents.empty() || !_doomedObjects.empty()) {
    // The queue is swapped out first, as callbacks may add to it during the loop. A reference is
    // empty if its target has already gone, such as a child freed along with its parent.
    for (const Ref<Component>& component : std::exchange(_doomedComponents, {})) {
      if (component) component->Owner().RemoveNow(*component);
    }
    for (const Ref<SceneObject>& object : std::exchange(_doomedObjects, {})) {
      if (object) object->DestroyNow();
    }
  }
}

void SceneManager::DestroyAll() {
  // Last callbacks may create objects in a scene that was already emptied, so this repeats until
  // no root is left.
  while (!AllRoots().empty()) {
    for (const auto& scene : _loaded) Empty(*scene);
    Empty(_kept);
  }
}

}  // namespace engine
