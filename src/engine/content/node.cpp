/*
 * Words the faults found in content and gives checked access to parsed values, each failed check
 * blaming the node's own location.
 */
#include "engine/content/node.h"

#include <fmt/format.h>

namespace engine {
namespace {

std::string Locate(const Location& where, std::string_view message) {
  // With a file the result reads like `config/Palette.yaml:3:5: expected a list`; without one the
  // message stands alone.
  if (where.File == nullptr) return std::string(message);
  return fmt::format("{}:{}:{}: {}", where.File, where.Line, where.Column, message);
}

}  // namespace

ContentError::ContentError(const Location& where, std::string_view message)
    : ContentError(std::vector{Locate(where, message)}) {}

ContentError::ContentError(std::vector<std::string> messages)
    : std::runtime_error(fmt::format("{}", fmt::join(messages, "\n"))), _messages(std::move(messages)) {}

Node Node::Of(Kind type, std::string text) {
  Node node;
  node.Type = type;
  node.Text = std::move(text);
  return node;
}

const Node* Node::Find(std::string_view key) const {
  if (!IsMap()) return nullptr;
  for (const Node& item : Items) {
    // The first of several equal keys wins. The pointer leads into Items and is good only until
    // that changes.
    if (item.Key == key) return &item;
  }
  return nullptr;
}

const std::string& Node::AsText() const {
  if (!IsScalar()) Fail("expected a single value");
  return Text;
}

const std::vector<Node>& Node::AsList() const {
  if (!IsList() && !IsNull()) Fail("expected a list");
  return Items;
}

const std::vector<Node>& Node::AsMap() const {
  if (!IsMap() && !IsNull()) Fail("expected a map of names and values");
  return Items;
}

}  // namespace engine
