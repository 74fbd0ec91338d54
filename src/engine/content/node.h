// A parsed document, YAML or JSON alike, in which every value knows where it was written.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"

namespace engine {

// One or more faults in content or in a saved record, each as "file:line:column: what is wrong".
class ContentError : public std::runtime_error {
 public:
  ContentError(const Location& where, std::string_view message);
  explicit ContentError(std::vector<std::string> messages);

  const std::vector<std::string>& Messages() const { return _messages; }

 private:
  std::vector<std::string> _messages;
};

struct Node {
  enum class Kind { Null, Plain, String, List, Map };  // Plain: a number, a truth value or an unquoted word

  Kind Type = Kind::Null;
  std::string Text;         // of a scalar
  std::vector<Node> Items;  // of a list or a map, in written order
  std::string Key;          // of an item of a map
  Location Where;
  Location KeyWhere;

  static Node Of(Kind type, std::string text = {});

  bool IsNull() const { return Type == Kind::Null; }
  bool IsScalar() const { return Type == Kind::Plain || Type == Kind::String; }
  bool IsList() const { return Type == Kind::List; }
  bool IsMap() const { return Type == Kind::Map; }

  const Node* Find(std::string_view key) const;

  // Each throws ContentError if the node is of another kind. Null counts as an empty list or map.
  const std::string& AsText() const;
  const std::vector<Node>& AsList() const;
  const std::vector<Node>& AsMap() const;

  [[noreturn]] void Fail(std::string_view message) const { throw ContentError(Where, message); }
};

// Both throw ContentError. `file` must outlive the nodes.
Node ParseYaml(const std::string& text, const char* file);
Node ParseJson(std::string_view text);

// What parsing a JSON text would build, told by one pass over its characters, so that a saved text can be refused
// before it takes the memory. Never fewer than a parse builds; an empty list or map counts one value too many.
struct JsonCounts {
  size_t Values = 0;      // scalars, lists and maps
  size_t Containers = 0;  // lists and maps
};
JsonCounts CountJson(std::string_view text);

// Without white space, members in order.
std::string WriteJson(const Node& node);

}  // namespace engine
