// Components that can be found without searching the scenes.
#pragma once

#include <list>

#include "engine/core/global.h"
#include "engine/scene/component.h"

namespace engine {

// T derives from Listed<T>. An override of OnEnable or OnDisable must call this one.
template <class T>
class Listed : public Component {
 public:
  // In the order in which they were enabled.
  static const std::list<T*>& AllLive() { return Global<Members>().List; }

  // The one that was enabled last, or null.
  static T* Newest() { return AllLive().empty() ? nullptr : AllLive().back(); }

 protected:
  void OnEnable() override {
    std::list<T*>& list = Global<Members>().List;
    _place = list.insert(list.end(), static_cast<T*>(this));
  }

  void OnDisable() override { Global<Members>().List.erase(_place); }

 private:
  struct Members {
    std::list<T*> List;
  };

  typename std::list<T*>::iterator _place;
};

}  // namespace engine
