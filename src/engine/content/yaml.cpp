// Reads YAML into nodes, straight from the parser's events.
#include <fmt/core.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/yaml.h>

#include <map>
#include <optional>
#include <sstream>

#include "engine/content/node.h"

namespace engine {
namespace {

// Far beyond any real file, and small enough that a hostile one can't exhaust the stack or the memory.
constexpr size_t kMaxDepth = 100;
constexpr size_t kMaxNodes = 500'000;

// Start events push a container on `_open` and end events pop it. Whatever is complete goes
// through Close, which makes it the root, a key, a value or a list item, depending on what is open
// around it.
class NodeBuilder final : public YAML::EventHandler {
 public:
  // The root has a place from the start, so a text without any document still gives a node that
  // errors can point to.
  explicit NodeBuilder(const char* file) : _file(file) { _root.Where = {file, 1, 1}; }

  // The parser counts lines and columns from 0, people from 1.
  Location At(const YAML::Mark& mark) const { return {_file, mark.line + 1, mark.column + 1}; }
  Node TakeRoot() { return std::move(_root); }

  void OnDocumentStart(const YAML::Mark& /*mark*/) override {}
  void OnDocumentEnd() override {}
  void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override { Close(Make(Node::Kind::Null, mark), anchor); }

  void OnScalar(const YAML::Mark& mark, const std::string& tag, YAML::anchor_t anchor,
                const std::string& value) override {
    // The parser tags quoted text with `!`, which keeps a quoted \"5\" a string while a bare 5
    // stays open to other readings.
    Node node = Make(tag == "!" ? Node::Kind::String : Node::Kind::Plain, mark);
    node.Text = value;
    Close(std::move(node), anchor);
  }

  void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override {
    const auto anchored = _anchors.find(anchor);
    if (anchored == _anchors.end()) throw ContentError(At(mark), "an alias can't stand inside its own anchor");
    // An alias is charged for everything it copies, before the copy is made: one that stands for a
    // list of 10 scalars adds 11. Otherwise a short file could grow without limit through aliases
    // of aliases.
    Count(anchored->second, _open.size());
    Close(anchored->second, YAML::NullAnchor);
  }

  void OnSequenceStart(const YAML::Mark& mark, const std::string& /*tag*/, YAML::anchor_t anchor,
                       YAML::EmitterStyle::value /*style*/) override {
    _open.push_back({Make(Node::Kind::List, mark), anchor, {}});
  }

  void OnMapStart(const YAML::Mark& mark, const std::string& /*tag*/, YAML::anchor_t anchor,
                  YAML::EmitterStyle::value /*style*/) override {
    _open.push_back({Make(Node::Kind::Map, mark), anchor, {}});
  }

  void OnSequenceEnd() override { CloseInnermost(); }
  void OnMapEnd() override { CloseInnermost(); }

 private:
  struct Open {
    Node Container;
    YAML::anchor_t Anchor;
    std::optional<Node> Key;  // of a map that waits for its value
  };

  Node Make(Node::Kind kind, const YAML::Mark& mark) {
    Node node = Node::Of(kind);
    node.Where = At(mark);
    Count(node, _open.size());
    return node;
  }

  void Count(const Node& node, size_t depth) {
    if (depth > kMaxDepth) node.Fail("nested too deeply");
    if (++_nodes > kMaxNodes) node.Fail("the file holds too many values");
    for (const Node& item : node.Items) Count(item, depth + 1);
  }

  void CloseInnermost() {
    Open innermost = std::move(_open.back());
    _open.pop_back();
    Close(std::move(innermost.Container), innermost.Anchor);
  }

  void Close(Node node, YAML::anchor_t anchor) {
    if (anchor != YAML::NullAnchor) {
      // The stored copy takes memory too, so it counts as well. Its depth starts at 0 because it
      // stands outside the tree.
      Count(node, 0);
      _anchors[anchor] = node;
    }
    if (_open.empty()) {
      _root = std::move(node);
      return;
    }
    Open& parent = _open.back();
    // In a map without a waiting key, this node is the key itself. It is parked in the parent
    // until the next node arrives as its value.
    if (parent.Container.IsMap() && !parent.Key) {
      if (parent.Container.Find(node.AsText()) != nullptr) node.Fail(fmt::format("`{}` is given twice", node.Text));
      parent.Key = std::move(node);
      return;
    }
    if (parent.Key) {
      // The value carries its key. The anchor's copy was stored before this, so each alias gets
      // the key of the place where it is used.
      node.Key = std::move(parent.Key->Text);
      node.KeyWhere = parent.Key->Where;
      parent.Key.reset();
    }
    parent.Container.Items.push_back(std::move(node));
  }

  const char* _file;
  Node _root;
  std::vector<Open> _open;
  std::map<YAML::anchor_t, Node> _anchors;
  size_t _nodes = 0;
};

}  // namespace

Node ParseYaml(const std::string& text, const char* file) {
  NodeBuilder builder(file);
  try {
    std::istringstream stream(text);
    // Only the first document of the text is read.
    YAML::Parser(stream).HandleNextDocument(builder);
  } catch (const YAML::Exception& error) {
    throw ContentError(builder.At(error.mark), error.msg);
  }
  return builder.TakeRoot();
}

}  // namespace engine
