/*
 * Holds the content types by name and finds them by name, C++ type, shorthand or home folder. The
 * map doesn't move its elements, so pointers to them stay valid as types are added.
 */
#include "engine/content/registry.h"

#include "engine/core/log.h"

namespace engine {

ContentType& ContentType::Home(std::string folder) {
  HomeFolder = std::move(folder);
  // The slash lets a path be appended directly and keeps a home `nature` from claiming
  // `nature2/Tree`.
  if (!HomeFolder.ends_with('/')) HomeFolder += '/';
  return *this;
}

ContentType& ContentType::Shorthand(std::string key) {
  ShorthandKey = std::move(key);
  return *this;
}

ContentType& TypeRegistry::Insert(std::string name, const std::type_info& info) {
  ContentType& type = _types[name];
  // Adding the same type again under its name is allowed and gives the existing entry.
  Require(type.Info == nullptr || *type.Info == info, "two content types are named {}", name);
  type.Name = std::move(name);
  type.Info = &info;
  return type;
}

const ContentType* TypeRegistry::Find(std::string_view name) const {
  const auto entry = _types.find(name);
  return entry != _types.end() ? &entry->second : nullptr;
}

const ContentType* TypeRegistry::Find(const std::type_info& info) const {
  for (const auto& [name, type] : _types) {
    if (*type.Info == info) return &type;
  }
  return nullptr;
}

const ContentType* TypeRegistry::FindByShorthand(std::string_view key) const {
  for (const auto& [name, type] : _types) {
    // Types without a shorthand store an empty key, which an empty search must not match.
    if (!key.empty() && type.ShorthandKey == key) return &type;
  }
  return nullptr;
}

const ContentType* TypeRegistry::FindByHome(std::string_view path) const {
  const ContentType* innermost = nullptr;
  for (const auto& [name, type] : _types) {
    if (type.HomeFolder.empty() || !path.starts_with(type.HomeFolder)) continue;
    // The longest home wins: with `nature/` and `nature/trees/`, the path `nature/trees/Oak`
    // belongs to the second.
    if (innermost == nullptr || type.HomeFolder.size() > innermost->HomeFolder.size()) innermost = &type;
  }
  return innermost;
}

}  // namespace engine
