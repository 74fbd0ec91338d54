/*
 * Reads and writes a binary stream of linked records. Parser walks the bytes once from front to
 * back, and puts each object into the document's map under its id; members that point to other
 * objects keep just that id. NrbfDocument resolves ids when it is asked to, so a reference may
 * come before its target. NrbfWriter produces the same layout through calls that its user must
 * make in stream order. Both sides pass numbers as 64-bit patterns, lowest byte first, and SizeOf
 * decides how many bytes are stored.
 */
#include "monetization/analytics/nrbf.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace monetization {
namespace {

// The byte that opens a record. A code that is not listed here is still cast to this type, and
// ReadObject refuses it.
enum class Record : std::uint8_t {
  Header = 0,
  SystemClass = 4,
  Class = 5,
  Reference = 9,
  Null = 10,
  End = 11,
  Library = 12,
  PrimitiveArray = 15,
};

constexpr std::int32_t kMajorVersion = 1;
constexpr std::int32_t kMinorVersion = 0;
constexpr std::int32_t kNoHeaderId = -1;
constexpr int kMaxNesting = 8;  // objects written inside one another; keeps a crafted stream off the call stack

// A text's length comes in groups of seven bits, lowest first; the eighth says that another group follows.
constexpr unsigned kLengthGroupBits = 7;
// Also the largest length that fits into a single group, 127, which is how Text in the writer uses
// it.
constexpr unsigned kLengthGroupMask = 0x7F;
constexpr unsigned kLengthContinues = 0x80;
// Five groups hold 35 bits, enough for any 32-bit length. The bound also ends a run of bytes that
// all announce another group.
constexpr unsigned kMaxLengthGroups = 5;

// Type codes are cast from stream bytes unchecked, so an unknown one ends here. The result is
// therefore never zero, and ReadArray can divide by it.
std::size_t SizeOf(NrbfPrimitive type) {
  switch (type) {
    case NrbfPrimitive::Byte: return 1;
    case NrbfPrimitive::Int16: return 2;
    case NrbfPrimitive::Int32: return 4;
    case NrbfPrimitive::DateTime: return 8;
  }
  throw NrbfError(fmt::format("unexpected primitive type {}", static_cast<int>(type)));
}

// The index serves both Members and Values, because ReadClass adds exactly one value for each
// member. If a name occurs twice, the first one counts.
std::size_t IndexOf(const NrbfObject& owner, std::string_view member) {
  const auto found =
      std::find_if(owner.Members.begin(), owner.Members.end(), [&](const NrbfMember& m) { return m.Name == member; });
  if (found == owner.Members.end()) throw NrbfError(fmt::format("the member {} is missing", member));
  return static_cast<std::size_t>(found - owner.Members.begin());
}

// Keeps the unread part of the stream in _rest, and fills a map that belongs to the document. All
// reading goes through Take, which does the bounds check.
class Parser {
 public:
  Parser(std::span<const std::uint8_t> bytes, std::map<std::int32_t, NrbfObject>& objects)
      : _rest(bytes), _objects(objects) {}

  // Returns the id of the root object.
  std::int32_t ReadStream() {
    if (Code<Record>() != Record::Header) throw NrbfError("the stream has no header");
    const std::int32_t rootId = Int32();
    Int32();  // the id of the message headers, which plain records don't have
    if (Int32() != kMajorVersion || Int32() != kMinorVersion) throw NrbfError("unknown format version");
    for (Record record = NextRecord(); record != Record::End; record = NextRecord()) ReadObject(record, 0);
    return rootId;
  }

 private:
  // A library record may stand before any other. Its name varies from build to build and is of no interest.
  Record NextRecord() {
    auto record = Code<Record>();
    for (; record == Record::Library; record = Code<Record>()) {
      Int32();
      Text();
    }
    return record;
  }

  std::int32_t ReadObject(Record record, int depth) {
    if (record != Record::Class && record != Record::SystemClass && record != Record::PrimitiveArray) {
      throw NrbfError(fmt::format("unexpected record type {}", static_cast<int>(record)));
    }
    // The outermost object has depth 0, so nine levels pass (0 to 8) and the tenth is refused.
    if (depth > kMaxNesting) throw NrbfError("objects are nested too deeply");
    const std::int32_t id = Int32();
    NrbfObject object = record == Record::PrimitiveArray ? ReadArray() : ReadClass(record, depth);
    // An id of 0 is refused because a stored 0 means null. An object is entered after its members
    // have been read, so the objects nested in it are in the map before it.
    if (id == 0 || !_objects.emplace(id, std::move(object)).second) throw NrbfError("invalid object id");
    return id;
  }

  NrbfObject ReadArray() {
    NrbfObject array;
    const std::size_t length = Count();
    array.ElementType = Code<NrbfPrimitive>();
    const std::size_t elementSize = SizeOf(array.ElementType);
    // Each element takes a value of eight bytes here, so what the array claims must be there before room is made.
    if (length > _rest.size() / elementSize) throw NrbfError("an array is longer than the stream");
    array.Values.reserve(length);
    for (std::size_t i = 0; i < length; ++i) array.Values.push_back(Unsigned(elementSize));
    return array;
  }

  // The format stores a class by columns: all names, then all kinds, then the extra type details,
  // then all values. The loops must stay separate and in this order.
  NrbfObject ReadClass(Record record, int depth) {
    NrbfObject object;
    object.ClassName = Text();
    if (object.ClassName.empty()) throw NrbfError("a class has no name");
    const std::size_t memberCount = Count();
    for (std::size_t i = 0; i < memberCount; ++i) object.Members.push_back({.Name = Text()});
    for (NrbfMember& member : object.Members) member.Kind = Code<NrbfKind>();
    for (NrbfMember& member : object.Members) ReadMemberType(member);
    if (record == Record::Class) Int32();  // its library
    for (const NrbfMember& member : object.Members) object.Values.push_back(ReadValue(member, depth));
    return object;
  }

  void ReadMemberType(NrbfMember& member) {
    switch (member.Kind) {
      case NrbfKind::Primitive:
      case NrbfKind::PrimitiveArray: member.Primitive = Code<NrbfPrimitive>(); return;
      case NrbfKind::SystemClass: member.ClassName = Text(); return;
    }
    throw NrbfError(fmt::format("unexpected member type {}", static_cast<int>(member.Kind)));
  }

  // Returns the bits of a primitive or the id of an object. An object written in place is stored
  // in the map and leaves its id here, just as a reference does.
  std::uint64_t ReadValue(const NrbfMember& member, int depth) {
    if (member.Kind == NrbfKind::Primitive) return Unsigned(SizeOf(member.Primitive));
    const Record record = NextRecord();
    if (record == Record::Null) return 0;
    const std::int32_t id = record == Record::Reference ? Int32() : ReadObject(record, depth + 1);
    if (id == 0) throw NrbfError("invalid reference");
    // Going through 32 unsigned bits keeps a negative id from filling the upper half: -3 is kept
    // as 4294967293, and Follow casts it back to -3.
    return static_cast<std::uint32_t>(id);
  }

  std::span<const std::uint8_t> Take(std::uint64_t size) {
    if (size > _rest.size()) throw NrbfError("the stream ends inside a record");
    const auto taken = _rest.first(size);
    _rest = _rest.subspan(size);
    return taken;
  }

  // The lowest byte comes first: 2C 01 00 00 gives 0x2C + (0x01 << 8) = 300. Each byte is widened
  // before the shift, since an eight-byte value shifts by up to 56 bits.
  std::uint64_t Unsigned(std::size_t size) {
    const auto bytes = Take(size);
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < size; ++i) value |= std::uint64_t{bytes[i]} << (8 * i);
    return value;
  }

  template <typename Enum>
  Enum Code() {
    return static_cast<Enum>(Unsigned(1));
  }

  std::int32_t Int32() { return static_cast<std::int32_t>(Unsigned(4)); }

  // Whatever is counted takes at least a byte apiece.
  std::size_t Count() {
    const std::uint64_t count = Unsigned(4);
    if (count > _rest.size()) throw NrbfError("a count is larger than the stream");
    return count;
  }

  std::string Text() {
    std::uint64_t length = 0;
    for (unsigned group = 0; group < kMaxLengthGroups; ++group) {
      const std::uint64_t byte = Unsigned(1);
      length |= (byte & kLengthGroupMask) << (kLengthGroupBits * group);
      // Moves on to the next group. If the fifth group still announces another, the loop runs out
      // and the text is refused. The bytes AC 02 give 44 + (2 << 7) = 300.
      if ((byte & kLengthContinues) != 0) continue;
      const auto text = Take(length);
      return {text.begin(), text.end()};
    }
    throw NrbfError("invalid text length");
  }

  std::span<const std::uint8_t> _rest;
  std::map<std::int32_t, NrbfObject>& _objects;
};

}  // namespace

// Parsing is done in the body because _rootId is declared before _objects: an initializer for it
// would hand the parser a map that does not exist yet.
NrbfDocument::NrbfDocument(std::span<const std::uint8_t> bytes) { _rootId = Parser(bytes, _objects).ReadStream(); }

// A root id without an object is noticed here, not while the stream is read.
const NrbfObject& NrbfDocument::Root() const { return Find(_rootId); }

// A null member gives nullptr, but an id that no object has is an error. The pointer leads into
// the document's map, so it must not outlive the document.
const NrbfObject* NrbfDocument::Follow(const NrbfObject& owner, std::string_view member) const {
  const std::size_t index = IndexOf(owner, member);
  if (owner.Members[index].Kind == NrbfKind::Primitive) throw NrbfError(fmt::format("{} is not an object", member));
  const auto id = static_cast<std::int32_t>(owner.Values[index]);
  return id == 0 ? nullptr : &Find(id);
}

// The declared type must match exactly: an Int16 member asked for as Int32 is an error, not a
// conversion.
std::uint64_t NrbfDocument::Bits(const NrbfObject& owner, std::string_view member, NrbfPrimitive type) {
  const std::size_t index = IndexOf(owner, member);
  const NrbfMember& declared = owner.Members[index];
  if (declared.Kind != NrbfKind::Primitive || declared.Primitive != type) {
    throw NrbfError(fmt::format("{} has the wrong type", member));
  }
  return owner.Values[index];
}

const NrbfObject& NrbfDocument::Find(std::int32_t id) const {
  const auto found = _objects.find(id);
  if (found == _objects.end()) throw NrbfError(fmt::format("the stream has no object {}", id));
  return found->second;
}

NrbfWriter::NrbfWriter(std::int32_t rootId) {
  Code(Record::Header);
  for (const std::int32_t value : {rootId, kNoHeaderId, kMajorVersion, kMinorVersion}) Int32(value);
}

void NrbfWriter::Library(std::int32_t id, std::string_view name) {
  Code(Record::Library);
  Int32(id);
  Text(name);
}

void NrbfWriter::Class(std::int32_t id, std::string_view name, std::span<const NrbfMember> members,
                       std::int32_t libraryId) {
  Code(Record::Class);
  ClassInfo(id, name, members);
  Int32(libraryId);
}

void NrbfWriter::SystemClass(std::int32_t id, std::string_view name, std::span<const NrbfMember> members) {
  Code(Record::SystemClass);
  ClassInfo(id, name, members);
}

void NrbfWriter::Array(std::int32_t id, NrbfPrimitive type, std::span<const std::uint64_t> elements) {
  Code(Record::PrimitiveArray);
  Int32(id);
  Int32(std::ssize(elements));
  Code(type);
  for (const std::uint64_t element : elements) Primitive(type, element);
}

// Bits above the size of the type are dropped. A negative Int32 widened to 64 bits thus comes out
// right: -1 is written as FF FF FF FF.
void NrbfWriter::Primitive(NrbfPrimitive type, std::uint64_t bits) {
  for (std::size_t i = 0; i < SizeOf(type); ++i) _bytes.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
}

void NrbfWriter::Reference(std::int32_t id) {
  Code(Record::Reference);
  Int32(id);
}

// The buffer is moved out, so the writer is of no use after this call.
std::vector<std::uint8_t> NrbfWriter::Finish() {
  Code(Record::End);
  return std::move(_bytes);
}

void NrbfWriter::ClassInfo(std::int32_t id, std::string_view name, std::span<const NrbfMember> members) {
  Int32(id);
  Text(name);
  Int32(std::ssize(members));
  for (const NrbfMember& member : members) Text(member.Name);
  for (const NrbfMember& member : members) Code(member.Kind);
  for (const NrbfMember& member : members) {
    if (member.Kind == NrbfKind::SystemClass) {
      Text(member.ClassName);
    } else {
      Code(member.Primitive);
    }
  }
}

// Takes 64 bits so that the signed sizes of containers can be passed as they are; the low 32 are
// written.
void NrbfWriter::Int32(std::int64_t value) { Primitive(NrbfPrimitive::Int32, static_cast<std::uint64_t>(value)); }

// A length of 300 is over 127, so its low byte goes out with the top bit set, AC, and 300 >> 7 = 2
// follows as the last group.
void NrbfWriter::Text(std::string_view text) {
  std::size_t length = text.size();
  for (; length > kLengthGroupMask; length >>= kLengthGroupBits) {
    _bytes.push_back(static_cast<std::uint8_t>(length | kLengthContinues));
  }
  _bytes.push_back(static_cast<std::uint8_t>(length));
  _bytes.insert(_bytes.end(), text.begin(), text.end());
}

}  // namespace monetization
