// Untyped storage for the components of one type, and the little that is generated for each type.
//
// A component is any record that can be default-constructed and moved. It may have a reset, `void OnRemoved()`, which
// runs when it leaves its entity.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace ecs {

using ComponentId = std::uint32_t;

// Components lie in pages that never move, at their entity's index. Unused places hold default values.
inline constexpr std::uint32_t kPageSize = 64;

struct ComponentType {
  const std::type_info* Type;
  void* (*NewPage)();
  void (*DeletePage)(void* page);
  void (*Clear)(void* page, std::uint32_t place);  // puts the default value back, then runs the old value's reset

  template <class T>
  static ComponentType Of() {
    static_assert(std::is_same_v<T, std::remove_cvref_t<T>>, "Name a component by its plain type");
    return {&typeid(T), []() -> void* { return new T[kPageSize](); },
            [](void* page) { delete[] static_cast<T*>(page); },
            [](void* page, std::uint32_t place) {
              [[maybe_unused]] T removed = std::exchange(static_cast<T*>(page)[place], T());
              if constexpr (requires { removed.OnRemoved(); }) removed.OnRemoved();
            }};
  }
};

ComponentId RegisterComponentType(const ComponentType& type);

// Every component type of the program, by id. Complete before main() starts.
const std::vector<ComponentType>& ComponentTypes();

template <class T>
inline const ComponentId kComponentId = RegisterComponentType(ComponentType::Of<T>());

class MemberList;

class Pool {
 public:
  explicit Pool(const ComponentType& type) : _type(type) {}
  Pool(Pool&&) = default;
  ~Pool();

  // Makes sure that the entity has a place.
  void Reserve(std::uint32_t entity) {
    const std::size_t page = entity / kPageSize;
    if (page >= _pages.size() || !_pages[page]) AddPage(page);
  }

  template <class T>
  T& At(std::uint32_t entity) const {
    return static_cast<T*>(_pages[entity / kPageSize])[entity % kPageSize];
  }

  void Clear(std::uint32_t entity) { _type.Clear(_pages[entity / kPageSize], entity % kPageSize); }

  // The filters to tell when a component of this type comes or goes.
  std::vector<MemberList*> IncludedBy;
  std::vector<MemberList*> ExcludedBy;

 private:
  void AddPage(std::size_t page);

  ComponentType _type;
  std::vector<void*> _pages;
};

}  // namespace ecs
