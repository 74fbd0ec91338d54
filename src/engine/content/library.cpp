/*
 * Turns YAML files into assets and keeps them by full path. Load, Hold and LoadFile end in Fetch,
 * which finds or creates the entry in `_entries`, takes the parsed document, makes an asset of the
 * right type and fills it. Filling may resolve references, which come back through Load or
 * ReadInPlace, so Fetch can run inside itself. Assets without a file go to `_withoutFile`, which
 * UnloadUnusedAssets doesn't touch.
 */
#include "engine/content/library.h"

#include <fmt/core.h>

#include <system_error>

#include "engine/storage/files.h"

namespace engine {
namespace {

constexpr std::string_view kExtension = ".yaml";

std::string WithExtension(std::string_view file) { return std::string(file).append(kExtension); }

// Without a slash rfind gives npos, and adding 1 wraps to 0: `Tree` stays whole, `nature/Tree`
// gives `Tree`.
std::string_view FileName(std::string_view file) { return file.substr(file.rfind('/') + 1); }

// Takes a key that speaks of the asset, and is not one of its fields, out of the map.
std::optional<Node> Extract(Node& map, std::string_view key) {
  const Node* item = map.Find(key);
  if (item == nullptr) return {};
  // Copied before the erase, which moves later items into the place `item` points at.
  Node extracted = *item;
  map.Items.erase(map.Items.begin() + (item - map.Items.data()));
  return extracted;
}

void ExpectType(const Asset& asset, const RefTarget& target, const Location& usedAt) {
  if (target.Accepts(asset)) return;
  throw ContentError(
      usedAt, fmt::format("`{}` is a {}, not a {}", asset.Path(), TypeName(typeid(asset)), TypeName(target.Type)));
}

}  // namespace

std::string ContentLibrary::FullPath(std::string_view path, const std::type_info& type) const {
  const ContentType* registered = _types.Find(type);
  return (registered != nullptr ? registered->HomeFolder : "") + std::string(path);
}

std::optional<std::filesystem::path> ContentLibrary::Locate(std::string_view fileWithExtension) const {
  // Only the plain spelling is a path: that keeps every load inside the content and gives each file one name.
  const std::filesystem::path file(fileWithExtension);
  // `a/../b.yaml` normalises to `b.yaml`, so the two differ and it is refused. `../b.yaml` is
  // already in normal form, hence the separate test for leading dots.
  if (file.is_absolute() || file.lexically_normal().native() != file.native() || fileWithExtension.starts_with("..")) {
    return {};
  }
  // The first folder that has the file wins, so an earlier folder overrides a later one.
  for (const std::filesystem::path& folder : _folders) {
    std::error_code error;
    if (std::filesystem::is_regular_file(folder / file, error)) return folder / file;
  }
  return {};
}

bool ContentLibrary::Exists(std::string_view file) const {
  // A known entry counts even if it is faulty: the load that follows throws the stored fault.
  return _entries.contains(file) || Locate(WithExtension(file));
}

std::vector<std::string> ContentLibrary::ListFiles(std::string_view folder) const {
  // The set sorts the names and lists a file once when several folders have it.
  std::set<std::string> files;
  for (const std::filesystem::path& root : _folders) {
    std::error_code error;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder, error)) {
      if (entry.path().extension() != kExtension) continue;
      files.insert(entry.path().lexically_relative(root).replace_extension().generic_string());
    }
  }
  return {files.begin(), files.end()};
}

std::string ContentLibrary::ReadText(std::string_view file) const {
  try {
    if (std::optional<std::string> text = ReadWholeFile(Locate(file).value_or(""))) return std::move(*text);
  } catch (const std::system_error& error) {
    throw ContentError({}, error.what());
  }
  throw ContentError({}, fmt::format("there is no content file `{}`", file));
}

Asset& ContentLibrary::LoadFile(std::string_view file, const Location& usedAt) {
  Entry& entry = Fetch(file, usedAt);
  entry.IsPermanent = true;
  return *entry.Value;
}

Asset& ContentLibrary::Load(std::string_view path, const RefTarget& target, const Location& usedAt) {
  Asset& asset = LoadFile(FullPath(path, target.Type), usedAt);
  ExpectType(asset, target, usedAt);
  return asset;
}

Asset& ContentLibrary::Hold(std::string_view path, const RefTarget& target) {
  Entry& entry = Fetch(FullPath(path, target.Type), {});
  // Checked before the count goes up, so a call that throws leaves nothing to release.
  ExpectType(*entry.Value, target, {});
  ++entry.Holders;
  return *entry.Value;
}

// Pairs with one Hold. Fetch sets an asset's path to its key in `_entries`; `at` throws for a path
// that has no entry. The asset stays in memory until UnloadUnusedAssets runs.
void ContentLibrary::Release(const Asset& asset) { --_entries.at(asset.Path()).Holders; }

void ContentLibrary::UnloadUnusedAssets() {
  std::erase_if(_entries, [](const auto& named) { return !named.second.IsPermanent && named.second.Holders == 0; });
}

size_t ContentLibrary::ParseAhead(std::string_view file) {
  if (_entries.contains(file) || _parsedAhead.contains(file)) return 0;
  try {
    const char* fileName = KeepFileName(file);
    const std::string text = ReadText(fileName);
    _parsedAhead.emplace(file, ParseYaml(text, fileName));
    return text.size();
  } catch (const ContentError&) {
    return 0;  // loading it meets the same fault
  }
}

const char* ContentLibrary::KeepFileName(std::string_view file) {
  // Nodes of a set don't move, so the pointer stays good as names are added, and the same file
  // gives the same pointer again.
  return _fileNames.insert(WithExtension(file)).first->c_str();
}

Node ContentLibrary::TakeDocument(std::string_view file) {
  if (const auto parsed = _parsedAhead.find(file); parsed != _parsedAhead.end()) {
    // Taken out of the map, as the entry made from it replaces it.
    return std::move(_parsedAhead.extract(parsed).mapped());
  }
  const char* fileName = KeepFileName(file);
  return ParseYaml(ReadText(fileName), fileName);
}

// The asset is entered before it is read, so files may refer to each other in a ring.
ContentLibrary::Entry& ContentLibrary::Fetch(std::string_view file, const Location& usedAt) {
  if (const auto known = _entries.find(file); known != _entries.end()) {
    if (known->second.Fault) throw ContentError(known->second.Fault->Messages());
    return known->second;
  }
  if (!Exists(file)) throw ContentError(usedAt, fmt::format("there is no asset `{}`", file));

  // References to elements of a std::map survive insertions, so `entry` stays valid while Fill
  // loads other files into the same map.
  Entry& entry = _entries[std::string(file)];
  try {
    Node document = TakeDocument(file);
    const ContentType* implied = _types.FindByHome(file);
    // Value must be set before Fill: a file in a ring comes back to this entry from there and
    // dereferences it, getting an asset that is only partly filled.
    entry.Value = MakeAsset(document, implied != nullptr ? implied : _types.Find(FileName(file)));
    entry.Value->_name = FileName(file);
    entry.Value->_path = file;
    Fill(*entry.Value, document);
  } catch (const ContentError& error) {
    // The entry stays, without its asset, so that later fetches throw the same messages without
    // reading the file.
    entry.Value.reset();
    entry.Fault = error;
    throw;
  } catch (...) {
    // Anything but a content fault leaves no trace, so the next fetch tries again.
    _entries.erase(_entries.find(file));
    throw;
  }
  return entry;
}

Asset& ContentLibrary::ReadInPlace(const Node& map, const RefTarget& target) {
  // A copy, because `type` and `name` are taken out before the rest is read as fields.
  Node document = map;
  std::unique_ptr<Asset> made = MakeAsset(document, _types.Find(target.Type));
  const std::optional<Node> name = Extract(document, "name");
  // The arguments below may be evaluated in either order, so `made` may already be empty when the
  // name is worked out. This reference still reaches the asset.
  const Asset& unnamed = *made;
  Asset& asset = Keep(std::move(made), name ? name->AsText() : TypeName(typeid(unnamed)));
  ExpectType(asset, target, map.Where);
  Fill(asset, document);
  return asset;
}

std::unique_ptr<Asset> ContentLibrary::MakeAsset(Node& document, const ContentType* implied) const {
  const std::optional<Node> named = Extract(document, "type");
  // A written type that is unknown fails instead of falling back to the implied one. A component
  // type fails too, having no MakeAsset.
  const ContentType* type = named ? _types.Find(named->AsText()) : implied;
  if (type != nullptr && type->MakeAsset != nullptr) return type->MakeAsset();
  if (named) named->Fail(fmt::format("unknown asset type `{}`", named->Text));
  document.Fail("this asset needs a `type`");
}

Asset& ContentLibrary::Keep(std::unique_ptr<Asset> asset, std::string name) {
  asset->_path = name;
  asset->_name = std::move(name);
  return *_withoutFile.emplace_back(std::move(asset));
}

void ContentLibrary::Fill(Asset& asset, const Node& document) {
  asset.SetSource(document.Where);
  Reader reader;
  reader.Attempt([&] { asset.Read(document, reader); });
  reader.ThrowFaults();
  asset.OnLoad();
}

}  // namespace engine
