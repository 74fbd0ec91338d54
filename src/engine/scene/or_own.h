// For the fields of a component that, left unset in content, mean the component of that type on its own object.
#pragma once

#include "engine/scene/scene_object.h"

namespace engine {

// Empty if the field is unset and the object has no such component.
template <class T>
Ref<T> OrOwn(Ref<T> field, const Component& user) {
  return field ? field.Get() : user.Owner().GetComponent<T>();
}

}  // namespace engine
