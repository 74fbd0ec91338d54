// A type names its fields once; that description reads content, copies templates, and writes and reads saved JSON.
//
//   void HealthComponent::Describe(engine::Fields& fields) { fields("maxHealth", maxHealth); }
//
// A field is a bool, number, string, vector, rotation, colour, curve, described enumeration, Ref, a plain record with a
// Describe of its own, or a std::vector, std::map or std::optional of those. Specialise FieldCodec for anything else.
// A field that a file leaves out keeps its value. docs/content-reference.md shows how each is written.
#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/content/enum.h"
#include "engine/content/node.h"
#include "engine/core/curve.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {

class Asset;
class SceneObject;

// What a Ref field may point to.
struct RefTarget {
  enum class Kind { InScene, Asset, Either };

  Kind Where;
  const std::type_info& Type;
  bool (*Accepts)(const Object&);
};

// Reads values for one object or asset, and gathers the faults so that one doesn't hide the next.
class Reader {
 public:
  using Description = std::function<void(Fields&)>;

  // References to objects are looked up from `origin`.
  explicit Reader(const SceneObject* origin = nullptr) : _origin(origin) {}

  // Saved records may hold members that this version doesn't know.
  void IgnoreUnknownFields() { _ignoresUnknownFields = true; }

  void ReadFields(const Node& map, const Description& describe);

  // Runs one step, keeping the ContentError that it throws for ThrowFaults.
  void Attempt(const std::function<void()>& step);
  void ThrowFaults();

  void SetOrigin(const SceneObject* origin) { _origin = origin; }
  Object* Resolve(const Node& reference, const RefTarget& target);
  std::vector<Object*> ResolveList(const Node& references, const RefTarget& target);

 private:
  const SceneObject* _origin;
  bool _ignoresUnknownFields = false;
  std::vector<std::string> _faults;
};

// From the objects of an original to those of its copy, by handle index.
using CopyMap = std::unordered_map<uint32_t, Object*>;

// Read(node, value, reader) is required. Write(value) lets the type be saved, and Relink(value, copies) is for one
// that holds references.
template <class T>
struct FieldCodec;

// The codec with its type erased.
struct FieldOps {
  void (*Read)(const Node& node, void* value, Reader& reader);
  Node (*Write)(const void* value);
  void (*Assign)(const void* from, void* to);
  void (*Relink)(void* value, const CopyMap& copies);
};

namespace detail {

[[noreturn]] void ThrowNotWritable(const std::type_info& type);
Node WriteFields(const Reader::Description& describe);
void RelinkFields(const Reader::Description& describe, const CopyMap& copies);

// Gives `to` the described fields of `from`, an object of the same type.
void CopyFields(Object& from, Object& to, const CopyMap& copies);

template <class T>
Node Write(const T& value) {
  if constexpr (requires { FieldCodec<T>::Write(value); }) {
    return FieldCodec<T>::Write(value);
  } else {
    ThrowNotWritable(typeid(T));
  }
}

template <class T>
void Relink([[maybe_unused]] T& value, [[maybe_unused]] const CopyMap& copies) {
  if constexpr (requires { FieldCodec<T>::Relink(value, copies); }) FieldCodec<T>::Relink(value, copies);
}

template <class T>
inline constexpr FieldOps kFieldOps{
    [](const Node& node, void* value, Reader& reader) { FieldCodec<T>::Read(node, *static_cast<T*>(value), reader); },
    [](const void* value) { return Write(*static_cast<const T*>(value)); },
    [](const void* from, void* to) { *static_cast<T*>(to) = *static_cast<const T*>(from); },
    [](void* value, const CopyMap& copies) { Relink(*static_cast<T*>(value), copies); }};

}  // namespace detail

class Fields {
 public:
  template <class T>
  void operator()(std::string_view name, T& value) {
    Visit(name, &value, detail::kFieldOps<T>);
  }

 protected:
  ~Fields() = default;
  virtual void Visit(std::string_view name, void* value, const FieldOps& ops) = 0;
};

// A saved record as JSON: its fields in described order, without white space, enumerations as numbers.
template <class T>
std::string ToJson(const T& record) {
  return WriteJson(FieldCodec<T>::Write(record));
}

// Ignores unknown members. Throws ContentError if the text is not such a record.
template <class T>
T FromJson(std::string_view text) {
  T record{};
  Reader reader;
  reader.IgnoreUnknownFields();
  FieldCodec<T>::Read(ParseJson(text), record, reader);
  reader.ThrowFaults();
  return record;
}

template <class T>
RefTarget RefTargetOf() {
  using Kind = RefTarget::Kind;
  using Bare = std::remove_const_t<T>;
  const Kind kind = std::is_same_v<Bare, Object>     ? Kind::Either
                    : std::is_base_of_v<Asset, Bare> ? Kind::Asset
                                                     : Kind::InScene;
  return {kind, typeid(T), [](const Object& object) {
            const Object* candidate = &object;
            return dynamic_cast<const Bare*>(candidate) != nullptr;
          }};
}

}  // namespace engine

#include "engine/content/codecs.h"  // IWYU pragma: export
