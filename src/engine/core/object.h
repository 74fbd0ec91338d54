// The base of scene objects, components and assets, and the reference to one that cannot dangle. Main thread only.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <typeinfo>

namespace engine {

class ContentCheck;
class Fields;
class Object;

// A place in a content file. The name is owned by the content library; lines and columns count from 1.
struct Location {
  const char* File = nullptr;
  int Line = 0;
  int Column = 0;
};

// A slot of the object table and the generation of its tenant. The default names nothing.
struct Handle {
  uint32_t Index = 0;
  uint32_t Generation = 0;

  bool operator==(const Handle&) const = default;
};

namespace detail {

struct Slot {
  Object* Tenant = nullptr;
  uint32_t Generation = 0;
  uint32_t NextFree = 0;
};

extern Slot* slots;

inline Object* Resolve(Handle handle) {
  const Slot& slot = slots[handle.Index];
  return slot.Generation == handle.Generation ? slot.Tenant : nullptr;
}

[[noreturn]] void ThrowEmptyRef(const std::type_info& type, Handle handle);

}  // namespace detail

class Object {
 public:
  Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  // Names the fields that content sets and that a copy takes over: `fields("maxHealth", maxHealth);`.
  // A subclass calls its base first. See engine/content/fields.h.
  virtual void Describe(Fields& /*fields*/) {}

  // Reports to the content check what is wrong with the authored values. See engine/content/check.h.
  virtual void Validate(ContentCheck& /*check*/) const {}

  // Which object this is, for messages: "Level/Forest/Tree3".
  virtual std::string Path() const = 0;

  Handle GetHandle() const { return _handle; }

  // Where content last spoke of this object, or of the one that it is a copy of.
  const Location& Source() const { return _source; }
  void SetSource(const Location& source) { _source = source; }

 private:
  Handle _handle;
  Location _source;
};

// Tests false once its object is destroyed, and throws if it is followed then.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T& object) : _handle(object.GetHandle()) {}
  Ref(T* object) : _handle(object != nullptr ? object->GetHandle() : Handle{}) {}

  template <class U>
  requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : _handle(other.GetHandle()) {}

  // Null if there is no object. Good until the end of the frame; keep the Ref, not the pointer.
  T* Get() const { return static_cast<T*>(detail::Resolve(_handle)); }

  // The object as a subclass or as an interface that it implements, or null.
  template <class U>
  U* As() const {
    return dynamic_cast<U*>(Get());
  }

  T& operator*() const {
    T* object = Get();
    if (object == nullptr) detail::ThrowEmptyRef(typeid(T), _handle);
    return *object;
  }

  T* operator->() const { return &**this; }
  explicit operator bool() const { return detail::Resolve(_handle) != nullptr; }
  bool operator==(const Ref&) const = default;

  Handle GetHandle() const { return _handle; }

 private:
  Handle _handle;
};

// Logs as an error, with the path of the object whose callback threw. The owner may be empty.
void ReportException(Ref<const Object> owner, const std::exception& exception);

// Runs a callback so that the frame goes on if it throws. False if it did.
template <class Callback>
bool Guarded(Ref<const Object> owner, Callback&& callback) {
  try {
    callback();
    return true;
  } catch (const std::exception& exception) {
    ReportException(owner, exception);
    return false;
  }
}

}  // namespace engine
