// Aids for the readers that go through a document themselves, where a description of fields is not enough.
#pragma once

#include <span>

#include "engine/content/fields.h"

namespace engine {

template <class T>
T ReadAs(const Node& node, Reader& reader) {
  T value{};
  FieldCodec<T>::Read(node, value, reader);
  return value;
}

// The number under which an item of a map is written.
inline float ReadNumericKey(const Node& item, Reader& reader) {
  Node key = Node::Of(Node::Kind::Plain, item.Key);
  key.Where = item.KeyWhere;
  return ReadAs<float>(key, reader);
}

// A field that is kept as it was written, to be read once what it depends on is known.
struct RawField {
  const Node* Value = nullptr;

  // Of a map, or of a list; a single value counts as a list of one.
  std::span<const Node> Entries() const {
    return Value != nullptr ? std::span(Value->AsMap()) : std::span<const Node>();
  }
  std::span<const Node> Items() const {
    if (Value == nullptr) return {};
    return Value->IsScalar() ? std::span(Value, 1) : std::span(Value->AsList());
  }
};

template <>
struct FieldCodec<RawField> {
  static void Read(const Node& node, RawField& value, Reader& /*reader*/) { value.Value = &node; }
};

}  // namespace engine
