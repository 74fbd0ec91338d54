// The part of the [MS-NRBF] binary format that plain records need: classes, references, primitives and arrays of
// primitives. Reading yields inert data: no name found in a stream is ever turned into a type.
#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace monetization {

// A stream that is damaged, or holds something other than what its reader expects.
class NrbfError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The format's own codes.
enum class NrbfPrimitive : std::uint8_t { Byte = 2, Int16 = 7, Int32 = 8, DateTime = 13 };
enum class NrbfKind : std::uint8_t { Primitive = 0, SystemClass = 3, PrimitiveArray = 7 };

// A member as its class declares it.
struct NrbfMember {
  std::string Name;
  NrbfKind Kind = NrbfKind::Primitive;
  NrbfPrimitive Primitive = NrbfPrimitive::Int32;  // of a primitive or of an array's elements
  std::string ClassName = {};                      // of a system class
};

// An instance of a class, or an array (which has no class name and no members).
struct NrbfObject {
  std::string ClassName;
  std::vector<NrbfMember> Members;
  NrbfPrimitive ElementType = NrbfPrimitive::Byte;
  // One for each member or element: the bits of a primitive, or an object's id (0 for null).
  std::vector<std::uint64_t> Values;
};

// The objects of one stream. Every accessor throws NrbfError unless the stream holds exactly what is asked for.
class NrbfDocument {
 public:
  // Reads up to the end record; anything after it is ignored.
  explicit NrbfDocument(std::span<const std::uint8_t> bytes);

  const NrbfObject& Root() const;
  // The object that a member refers to, or nullptr for a null member.
  const NrbfObject* Follow(const NrbfObject& owner, std::string_view member) const;
  static std::uint64_t Bits(const NrbfObject& owner, std::string_view member, NrbfPrimitive type);

 private:
  const NrbfObject& Find(std::int32_t id) const;

  std::int32_t _rootId = 0;
  std::map<std::int32_t, NrbfObject> _objects;
};

// Writes a stream record by record. A class's member values follow it, in the order of its members.
class NrbfWriter {
 public:
  explicit NrbfWriter(std::int32_t rootId);

  void Library(std::int32_t id, std::string_view name);
  void Class(std::int32_t id, std::string_view name, std::span<const NrbfMember> members, std::int32_t libraryId);
  void SystemClass(std::int32_t id, std::string_view name, std::span<const NrbfMember> members);
  void Array(std::int32_t id, NrbfPrimitive type, std::span<const std::uint64_t> elements);
  void Primitive(NrbfPrimitive type, std::uint64_t bits);
  void Reference(std::int32_t id);

  // Appends the end record and hands the stream over.
  std::vector<std::uint8_t> Finish();

 private:
  void ClassInfo(std::int32_t id, std::string_view name, std::span<const NrbfMember> members);
  void Int32(std::int64_t value);
  void Text(std::string_view text);
  template <typename Enum>
  void Code(Enum code) {
    _bytes.push_back(static_cast<std::uint8_t>(code));
  }

  std::vector<std::uint8_t> _bytes;
};

}  // namespace monetization
