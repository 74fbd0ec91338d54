// Reads JSON into nodes and writes them back.
#include <nlohmann/json.hpp>

#include "engine/content/node.h"

namespace engine {
namespace {

using Json = nlohmann::json;

constexpr size_t kMaxDepth = 64;

// Builds the node tree from the parser's events. _open is a stack of the containers that are not
// yet closed: a finished value joins the innermost one, and closing a container moves it into its
// parent.
class NodeBuilder final : public Json::json_sax_t {
 public:
  // Needs a completed parse, since before that the holder has no item to take.
  Node TakeRoot() { return std::move(_open.front().Items.front()); }

  bool null() override { return Add(Node::Kind::Null); }
  bool boolean(bool value) override { return Add(Node::Kind::Plain, value ? "true" : "false"); }
  bool number_integer(number_integer_t value) override { return Add(Node::Kind::Plain, std::to_string(value)); }
  bool number_unsigned(number_unsigned_t value) override { return Add(Node::Kind::Plain, std::to_string(value)); }
  // Keeps the number as it was written, so no digits are lost on the way through a double.
  bool number_float(number_float_t /*value*/, const string_t& text) override { return Add(Node::Kind::Plain, text); }
  bool string(string_t& value) override { return Add(Node::Kind::String, std::move(value)); }
  bool binary(binary_t& /*value*/) override { return false; }
  bool start_object(size_t /*size*/) override { return Open(Node::Kind::Map); }
  bool start_array(size_t /*size*/) override { return Open(Node::Kind::List); }
  bool end_object() override { return Close(); }
  bool end_array() override { return Close(); }

  bool key(string_t& value) override {
    // Waits here for the value that follows, whose node takes it in Make.
    _key = std::move(value);
    return true;
  }

  bool parse_error(size_t /*position*/, const std::string& /*token*/, const Json::exception& error) override {
    throw ContentError({}, error.what());
  }

 private:
  Node Make(Node::Kind kind, std::string text = {}) {
    Node node = Node::Of(kind, std::move(text));
    // Taking the key leaves _key empty, so the items of a list don't inherit the name of the list.
    node.Key = std::exchange(_key, {});
    return node;
  }

  bool Add(Node::Kind kind, std::string text = {}) {
    _open.back().Items.push_back(Make(kind, std::move(text)));
    return true;
  }

  bool Open(Node::Kind kind) {
    // The holder of the root counts as one entry, so 64 nested containers pass and the 65th is
    // refused.
    if (_open.size() > kMaxDepth) throw ContentError({}, "nested too deeply");
    _open.push_back(Make(kind));
    return true;
  }

  bool Close() {
    // Moved out before the pop destroys its place. After the pop, back() is the parent.
    Node closed = std::move(_open.back());
    _open.pop_back();
    _open.back().Items.push_back(std::move(closed));
    return true;
  }

  std::vector<Node> _open{1};  // the first only holds the root
  std::string _key;
};

// Invalid UTF-8 is replaced by U+FFFD, where the default handler would throw.
std::string Quote(const std::string& text) { return Json(text).dump(-1, ' ', false, Json::error_handler_t::replace); }

void Write(const Node& node, std::string& out) {
  switch (node.Type) {
    case Node::Kind::Null: out += "null"; return;
    case Node::Kind::Plain: out += node.Text; return;
    case Node::Kind::String: out += Quote(node.Text); return;
    case Node::Kind::List:
    case Node::Kind::Map: break;
  }
  out += node.IsMap() ? '{' : '[';
  for (const Node& item : node.Items) {
    // The first item is known by its address, and each later one gets a comma before it.
    if (&item != node.Items.data()) out += ',';
    if (node.IsMap()) out += Quote(item.Key) + ':';
    Write(item, out);
  }
  out += node.IsMap() ? '}' : ']';
}

}  // namespace

Node ParseJson(std::string_view text) {
  NodeBuilder builder;
  // The result needs no test, because the handlers that JSON text can reach either return true or
  // throw.
  Json::sax_parse(text, &builder);
  return builder.TakeRoot();
}

// Counts without building anything. `[1,{"a":2}]` starts at 1 and gains one each for the bracket,
// the comma and the brace, which makes 4 values in 2 containers. An empty `[]` also gives 2
// values, so for valid JSON Values is an upper bound.
JsonCounts CountJson(std::string_view text) {
  // The first value stands alone, and each other follows a comma or the bracket that opens its list or map.
  JsonCounts counts{.Values = 1};
  bool isInString = false;
  for (size_t at = 0; at < text.size(); ++at) {
    const char next = text[at];
    if (isInString && next == '\\') {
      // Without this skip, an escaped quote would seem to end the string, and brackets or commas
      // after it would be counted.
      ++at;  // and the character it escapes
    } else if (next == '"') {
      isInString = !isInString;
    } else if (!isInString && (next == '{' || next == '[')) {
      ++counts.Containers;
      ++counts.Values;
    } else if (!isInString && next == ',') {
      ++counts.Values;
    }
  }
  return counts;
}

std::string WriteJson(const Node& node) {
  std::string text;
  Write(node, text);
  return text;
}

}  // namespace engine
