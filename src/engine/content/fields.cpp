/*
 * Reads, writes, copies and relinks described objects. Each operation first runs the description
 * against a FieldList, which notes the name, address and operations of every field, and then works
 * through that list. While reading, Attempt gathers content faults instead of letting the first
 * one end the work. They surface only when ThrowFaults is called, so a read must end with it.
 */
#include "engine/content/fields.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "engine/core/find.h"
#include "engine/core/log.h"
#include "engine/core/type_name.h"

namespace engine {
namespace {

// Owns nothing: Value points into the described object, so a list of these is good only while that
// object stays where it is.
struct Field {
  std::string_view Name;
  void* Value;
  const FieldOps* Ops;
};

// Every use of a description starts from the plain list of what it names.
class FieldList final : public Fields {
 public:
  template <class Describe>
  static std::vector<Field> Of(Describe&& describe) {
    FieldList list;
    describe(list);
    return std::move(list._fields);
  }

 private:
  void Visit(std::string_view name, void* value, const FieldOps& ops) override {
    _fields.push_back({name, value, &ops});
  }

  std::vector<Field> _fields;
};

[[noreturn]] void FailUnknownField(const Node& item, const std::vector<Field>& fields) {
  std::vector<std::string_view> names;
  names.reserve(fields.size());
  for (const Field& field : fields) names.push_back(field.Name);
  throw ContentError(item.KeyWhere, fmt::format("unknown field `{}` (known: {})", item.Key, fmt::join(names, ", ")));
}

}  // namespace

void Reader::ReadFields(const Node& map, const Description& describe) {
  const std::vector<Field> fields = FieldList::Of(describe);
  // Goes by what the file holds, not by the fields, so a field that is left out is never touched.
  for (const Node& item : map.AsMap()) {
    const Field* field = FindBy(fields, &Field::Name, item.Key);
    if (field == nullptr && _ignoresUnknownFields) continue;
    // An unknown name fails inside Attempt as well, so it is gathered like a bad value and the
    // items after it are still read.
    Attempt([&] { field != nullptr ? field->Ops->Read(item, field->Value, *this) : FailUnknownField(item, fields); });
  }
}

void Reader::Attempt(const std::function<void()>& step) {
  try {
    // Only ContentError is kept. Other exceptions pass through to the caller.
    step();
  } catch (const ContentError& error) {
    for (const std::string& message : error.Messages()) {
      if (!Contains(_faults, message)) _faults.push_back(message);
    }
  }
}

void Reader::ThrowFaults() {
  // The exchange empties the list, so a reader that is used again doesn't throw old faults.
  if (!_faults.empty()) throw ContentError(std::exchange(_faults, {}));
}

void detail::ThrowNotWritable(const std::type_info& type) { Fail("a {} can't be saved", TypeName(type)); }

Node detail::WriteFields(const Reader::Description& describe) {
  Node map = Node::Of(Node::Kind::Map);
  for (const Field& field : FieldList::Of(describe)) {
    // The codec knows only the value, so the field's name is put on the finished node here.
    map.Items.emplace_back(field.Ops->Write(field.Value)).Key = field.Name;
  }
  return map;
}

void detail::RelinkFields(const Reader::Description& describe, const CopyMap& copies) {
  for (const Field& field : FieldList::Of(describe)) field.Ops->Relink(field.Value, copies);
}

void detail::CopyFields(Object& from, Object& to, const CopyMap& copies) {
  const std::vector<Field> originals = FieldList::Of([&](Fields& fields) { from.Describe(fields); });
  const std::vector<Field> twins = FieldList::Of([&](Fields& fields) { to.Describe(fields); });
  // Fields are paired by position, so Describe must name the same ones in the same order for both
  // objects. A differing count is refused before anything is assigned.
  if (originals.size() != twins.size()) Fail("{} doesn't always describe the same fields", from.Path());
  for (size_t i = 0; i < twins.size(); ++i) {
    twins[i].Ops->Assign(originals[i].Value, twins[i].Value);
    // After the assignment a reference still points into the original, and this turns it to the
    // copy.
    twins[i].Ops->Relink(twins[i].Value, copies);
  }
}

}  // namespace engine
