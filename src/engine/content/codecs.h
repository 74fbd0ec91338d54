// How each kind of field is read, written and copied. Reached through fields.h.
#pragma once

#include "engine/content/fields.h"

namespace engine {

// Gives each kind of field a FieldCodec specialisation, which the compiler picks by concept or by
// the shape of the type. Compound codecs pass their parts on to the codecs of the element types,
// down to scalars, enumerations and references. Write and Relink are defined for some types only:
// detail::Write throws for a type that lacks the first, and detail::Relink does nothing for one
// that lacks the second.
template <class T, class... Candidates>
concept OneOf = (std::same_as<T, Candidates> || ...);

// A type added here also needs its line among the instantiations in codecs.cpp.
template <class T>
concept Scalar = OneOf<T, bool, int32_t, uint32_t, int64_t, uint64_t, float, double, std::string>;

template <class T>
struct ScalarCodec {
  static void Read(const Node& node, T& value, Reader& reader);
  static Node Write(const T& value);
};

template <Scalar T>
struct FieldCodec<T> : ScalarCodec<T> {};

// [x, y, z], or one number for all.
template <glm::length_t N, class T>
struct FieldCodec<glm::vec<N, T>> {
  static void Read(const Node& node, glm::vec<N, T>& value, Reader& reader) {
    // The size is checked before the loop indexes the items. A scalar node is read once for each
    // component, so 2 fills a three-part vector with (2, 2, 2).
    if (!node.IsScalar() && node.AsList().size() != N) node.Fail("expected " + std::to_string(N) + " numbers");
    for (glm::length_t i = 0; i < N; ++i) FieldCodec<T>::Read(node.IsScalar() ? node : node.Items[i], value[i], reader);
  }
};

// Euler angles, or one number for a turn about the vertical.
template <>
struct FieldCodec<Quat> {
  static void Read(const Node& node, Quat& value, Reader& reader);
};

// A name from the palette, "#rrggbb", "#rrggbbaa", or [colour, alpha].
template <>
struct FieldCodec<Color> {
  static void Read(const Node& node, Color& value, Reader& reader);
};

template <>
struct FieldCodec<Curve> {
  static void Read(const Node& node, Curve& value, Reader& reader);
};

template <DescribedEnum E>
struct FieldCodec<E> {
  static void Read(const Node& node, E& value, Reader& /*reader*/) {
    // The argument picks the overload by its type. The function that ENGINE_DESCRIBE_ENUM defines
    // ignores its value.
    value = static_cast<E>(EnumTableOf(value).Read(node));
  }
  // EnumTable::Read accepts a member's number as well as its name, so what is saved here can be
  // read back.
  static Node Write(E value) { return FieldCodec<int32_t>::Write(static_cast<int32_t>(value)); }
};

template <class T>
concept Record = requires(T& record, Fields& fields) {
  record.Describe(fields);
};

template <Record T>
struct FieldCodec<T> {
  static void Read(const Node& node, T& value, Reader& reader) { reader.ReadFields(node, DescriptionOf(value)); }
  // Describe works on a mutable object because the same description also serves reading. Writing
  // only reads through the pointers it yields.
  static Node Write(const T& value) { return detail::WriteFields(DescriptionOf(const_cast<T&>(value))); }
  static void Relink(T& value, const CopyMap& copies) { detail::RelinkFields(DescriptionOf(value), copies); }

 private:
  static Reader::Description DescriptionOf(T& value) {
    // Holds the record by reference, so the description must not outlive it.
    return [&value](Fields& fields) { value.Describe(fields); };
  }
};

template <class T>
struct FieldCodec<Ref<T>> {
  static void Read(const Node& node, Ref<T>& value, Reader& reader) {
    // The cast is unchecked and relies on Resolve to return only objects that fit the target.
    value = static_cast<T*>(reader.Resolve(node, RefTargetOf<T>()));
  }

  static void Relink(Ref<T>& value, const CopyMap& copies) {
    const auto copy = copies.find(value.GetHandle().Index);
    // Only a reference to something that was copied along is redirected. One that points outside
    // the original is not in the map and stays as it is.
    if (value && copy != copies.end()) value = static_cast<T*>(copy->second);
  }
};

template <class T>
struct FieldCodec<std::optional<T>> {
  static void Read(const Node& node, std::optional<T>& value, Reader& reader) {
    if (node.IsNull()) return value.reset();
    // A value that is already there is read into, so a record keeps the fields that the node
    // leaves out.
    if (!value) value = T{};
    FieldCodec<T>::Read(node, *value, reader);
  }

  static Node Write(const std::optional<T>& value) { return value ? detail::Write(*value) : Node{}; }

  static void Relink(std::optional<T>& value, const CopyMap& copies) {
    if (value) detail::Relink(*value, copies);
  }
};

template <class T>
struct FieldCodec<std::vector<T>> {
  static void Read(const Node& node, std::vector<T>& value, Reader& reader) {
    value.clear();
    for (const Node& item : node.AsList()) {
      T element{};
      // A faulty element is noted and still takes its place in the list, so the later ones are
      // read too and keep their index.
      reader.Attempt([&] { FieldCodec<T>::Read(item, element, reader); });
      value.push_back(std::move(element));
    }
  }

  static Node Write(const std::vector<T>& value) {
    Node list = Node::Of(Node::Kind::List);
    for (const auto& element : value) list.Items.push_back(detail::Write<T>(element));
    return list;
  }

  static void Relink([[maybe_unused]] std::vector<T>& value, [[maybe_unused]] const CopyMap& copies) {
    // Scalars other than strings hold nothing to relink, and the elements of a std::vector<bool>
    // could not bind to T&.
    if constexpr (std::is_class_v<T>) {
      for (T& element : value) detail::Relink(element, copies);
    }
  }
};

// An entry that ends in * stands for several: "Cells/*" is every child of Cells.
template <class T>
struct FieldCodec<std::vector<Ref<T>>> {
  static void Read(const Node& node, std::vector<Ref<T>>& value, Reader& reader) {
    value.clear();
    for (Object* object : reader.ResolveList(node, RefTargetOf<T>())) value.emplace_back(static_cast<T*>(object));
  }

  static void Relink(std::vector<Ref<T>>& value, const CopyMap& copies) {
    for (Ref<T>& element : value) detail::Relink(element, copies);
  }
};

template <class Key, class T, class Less>
struct FieldCodec<std::map<Key, T, Less>> {
  static void Read(const Node& node, std::map<Key, T, Less>& value, Reader& reader) {
    value.clear();
    for (const Node& item : node.AsMap()) {
      reader.Attempt([&] {
        // The key's text is wrapped in a node so that the codec of the key type can read it, and
        // it carries the key's own position for fault messages.
        Node keyNode = Node::Of(Node::Kind::Plain, item.Key);
        keyNode.Where = item.KeyWhere;
        Key key{};
        FieldCodec<Key>::Read(keyNode, key, reader);
        // Runs after the key was read, so a bad key adds no entry, whereas a bad value leaves its
        // entry behind.
        FieldCodec<T>::Read(item, value[key], reader);
      });
    }
  }

  static void Relink(std::map<Key, T, Less>& value, const CopyMap& copies) {
    // Keys are const inside a map, so only the mapped values are relinked.
    for (auto& entry : value) detail::Relink(entry.second, copies);
  }
};

}  // namespace engine
