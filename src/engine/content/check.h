// The content check: loads every file, then lets each object and each registered rule say what is wrong.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/template.h"

namespace engine {

// Validate is called on every asset and on the components of every whole hierarchy: the scenes, and the templates that
// no other file includes. An included template is checked where it is used, with its open fields filled.
class ContentCheck {
 public:
  // Every fault once, as "file:line:column: what is wrong". The engine need not be started.
  static std::vector<std::string> Run();

  void Error(const Object& about, std::string_view message);

  // Returns the condition, so that a check which builds on it can be skipped.
  bool Expect(bool condition, const Object& about, std::string_view message);

  // "`field` is not set", unless it is.
  template <class T>
  bool ExpectSet(const Ref<T>& reference, const Object& about, std::string_view field) {
    return reference || Expect(false, about, "`" + std::string(field) + "` is not set");
  }

  // What loaded without a fault.
  template <class T>
  std::vector<const T*> Assets() const {
    std::vector<const T*> found;
    for (const Asset* asset : _assets) {
      if (const auto* match = dynamic_cast<const T*>(asset)) found.push_back(match);
    }
    return found;
  }

  const std::vector<const SceneObject*>& WholeRoots() const { return _wholeRoots; }

  // In all whole hierarchies, active or not.
  template <class T>
  std::vector<const T*> Components() const {
    std::vector<const T*> found;
    for (const SceneObject* root : _wholeRoots) {
      for (const T* component : root->GetComponentsInChildren<T>(Search::IncludeInactive)) found.push_back(component);
    }
    return found;
  }

 private:
  void LoadEverything();
  void Attempt(const Object* about, const std::function<void()>& step);
  void Add(std::string message);

  std::vector<const Asset*> _assets;
  std::vector<const SceneObject*> _wholeRoots;
  std::vector<std::string> _faults;
  std::set<std::string> _seen;
};

}  // namespace engine
