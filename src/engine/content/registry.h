// What the folders of the program tell the engine about themselves: content types, content rules and load-time hooks.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/content/asset.h"
#include "engine/core/type_name.h"
#include "engine/scene/component.h"

namespace engine {

struct ContentType {
  std::string Name;
  const std::type_info* Info = nullptr;
  Component::Factory MakeComponent = nullptr;
  std::unique_ptr<Asset> (*MakeAsset)() = nullptr;
  std::string HomeFolder;
  std::string ShorthandKey;

  // For an asset type: the files in that folder are of this type, and references to it are relative to the folder.
  ContentType& Home(std::string folder);

  // For a component type: an object may give its fields as `key: {...}`, or the field of that name as `key: value`.
  ContentType& Shorthand(std::string key);
};

class TypeRegistry {
 public:
  // A component or asset type, under its class name unless it is given another.
  template <class T>
  ContentType& Add(std::string name = TypeName(typeid(T))) {
    ContentType& type = Insert(std::move(name), typeid(T));
    if constexpr (std::is_base_of_v<Asset, T>) {
      type.MakeAsset = []() -> std::unique_ptr<Asset> { return std::make_unique<T>(); };
    } else {
      type.MakeComponent = &MakeComponent<T>;
    }
    return type;
  }

  template <class... Types>
  void AddAll() {
    (Add<Types>(), ...);
  }

  // A rule of the content check that spans files. What one object can tell by itself belongs in its Validate.
  void AddRule(std::function<void(ContentCheck&)> rule) { _rules.push_back(std::move(rule)); }

  // Runs once, before the first scene is loaded.
  void AddLoadHook(std::function<void()> hook) { _loadHooks.push_back(std::move(hook)); }

  const ContentType* Find(std::string_view name) const;
  const ContentType* Find(const std::type_info& info) const;
  const ContentType* FindByShorthand(std::string_view key) const;
  const ContentType* FindByHome(std::string_view path) const;  // the type of the innermost home that holds the path

  const std::vector<std::function<void(ContentCheck&)>>& Rules() const { return _rules; }
  const std::vector<std::function<void()>>& LoadHooks() const { return _loadHooks; }

 private:
  ContentType& Insert(std::string name, const std::type_info& info);

  std::map<std::string, ContentType, std::less<>> _types;
  std::vector<std::function<void(ContentCheck&)>> _rules;
  std::vector<std::function<void()>> _loadHooks;
};

}  // namespace engine
