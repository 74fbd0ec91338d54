// The content folder: finds, reads and keeps assets. A path has no ".yaml", and is relative to the home folder of the
// type asked for if that has one: Load<Template>("nature/Tree"), Load<GameConfig>("config/GameConfig").
//
// A file's type is its `type` key; without one, that of the home folder it lies in, or else its own name.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/asset.h"
#include "engine/content/fields.h"
#include "engine/content/registry.h"
#include "engine/core/global.h"

namespace engine {

class ContentLibrary {
 public:
  static constexpr std::string_view kResourcesFolder = "resources/";

  void SetFolders(std::vector<std::filesystem::path> folders) { _folders = std::move(folders); }
  TypeRegistry& Types() { return _types; }

  // Throws ContentError if the file is missing, of another type or faulty.
  template <class T>
  T& Load(std::string_view path) {
    return static_cast<T&>(Load(path, RefTargetOf<T>(), {}));
  }

  // Null if there is no such file. A faulty one still throws.
  template <class T>
  T* Find(std::string_view path) {
    return Exists(FullPath(path, typeid(T))) ? &Load<T>(path) : nullptr;
  }

  // The resource folders lie in content/resources/ and are searched by code: FindResource<T>("UAds/UAdsConfig").
  // Null if there is no asset of that type at the path.
  template <class T>
  T* FindResource(std::string_view path) {
    const std::string file = std::string(kResourcesFolder).append(path);
    return Exists(file) ? dynamic_cast<T*>(&LoadFile(file, {})) : nullptr;
  }

  // The assets of that type in a resource folder and below it, by name: LoadResources<T>("Data/Particles/").
  template <class T>
  std::vector<T*> LoadResources(std::string_view folder) {
    return LoadFolder<T>(std::string(kResourcesFolder).append(folder));
  }

  // The same for any folder of the content.
  template <class T>
  std::vector<T*> LoadFolder(std::string_view folder) {
    std::vector<T*> found;
    for (const std::string& file : ListFiles(folder)) {
      if (auto* asset = dynamic_cast<T*>(&LoadFile(file, {}))) found.push_back(asset);
    }
    return found;
  }

  // An asset with default values and no file, kept until the engine ends.
  template <class T>
  T& Create(const std::string& name = TypeName(typeid(T))) {
    return static_cast<T&>(Keep(std::make_unique<T>(), name));
  }

  // The whole of a file that is not YAML, by its path with extension. Throws ContentError if it is missing.
  std::string ReadText(std::string_view file) const;

  // By full paths within the content folder. `usedAt` is blamed for a missing file.
  bool Exists(std::string_view file) const;
  std::vector<std::string> ListFiles(std::string_view folder) const;
  Asset& LoadFile(std::string_view file, const Location& usedAt);

  // Parses a file now, which is most of what its first load would cost, and gives the number of bytes that took.
  // Nothing is made of it and no fault is reported until it is loaded.
  size_t ParseAhead(std::string_view file);

  // For references: an asset by its path, or written in place as a map.
  Asset& Load(std::string_view path, const RefTarget& target, const Location& usedAt);
  Asset& ReadInPlace(const Node& map, const RefTarget& target);

  // For loading by address: the asset stays loaded while it is held, and for good once it is loaded in any other way.
  Asset& Hold(std::string_view path, const RefTarget& target);
  void Release(const Asset& asset);

  // Frees the assets that were only ever held and no longer are.
  void UnloadUnusedAssets();

 private:
  struct Entry {
    std::unique_ptr<Asset> Value;
    std::optional<ContentError> Fault;  // a faulty file is read once and fails the same way every time
    int Holders = 0;
    bool IsPermanent = false;
  };

  std::string FullPath(std::string_view path, const std::type_info& type) const;
  std::optional<std::filesystem::path> Locate(std::string_view fileWithExtension) const;
  const char* KeepFileName(std::string_view file);
  Node TakeDocument(std::string_view file);
  Entry& Fetch(std::string_view file, const Location& usedAt);
  std::unique_ptr<Asset> MakeAsset(Node& document, const ContentType* implied) const;
  Asset& Keep(std::unique_ptr<Asset> asset, std::string name);
  static void Fill(Asset& asset, const Node& document);

  std::vector<std::filesystem::path> _folders;
  TypeRegistry _types;
  std::set<std::string, std::less<>> _fileNames;  // what every Location points into
  std::map<std::string, Node, std::less<>> _parsedAhead;
  std::map<std::string, Entry, std::less<>> _entries;
  std::vector<std::unique_ptr<Asset>> _withoutFile;

  friend class ContentCheck;
};

inline ContentLibrary& Content() { return Global<ContentLibrary>(); }

}  // namespace engine
