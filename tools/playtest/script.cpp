/*
 * Splits the lines of a script into words and runs the command on each line. Words keeps a view
 * that shrinks from the front and has no spaces at either end, so an empty view means that no
 * words are left. The view points into the caller's text, which must outlive it.
 */
#include "tools/playtest/script.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <utility>

#include "app/command_line.h"
#include "engine/core/application.h"
#include "tools/playtest/commands.h"

namespace playtest {
namespace {

constexpr std::string_view kSpaces = " \t\r";
constexpr double kLongestTime = 1e7;    // seconds
constexpr double kFurthestPoint = 1e5;  // pixels; a drag may leave the screen

std::string_view Trim(std::string_view text) {
  const size_t first = text.find_first_not_of(kSpaces);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kSpaces) + 1 - first);
}

}  // namespace

// Cuts at the first `#` wherever it stands, so no word can hold one. Without a `#` the whole line
// is kept.
Words::Words(std::string_view line) : _rest(Trim(line.substr(0, line.find('#')))) {}

std::string Words::Word() {
  if (IsEmpty()) throw app::UsageError("the command needs more arguments");
  // The last word has no space after it; the search then gives npos, and the minimum makes the
  // word all that is left.
  const size_t length = std::min(_rest.find_first_of(kSpaces), _rest.size());
  // The exchange hands back the old view, from which the word is cut, while _rest moves on to the
  // next word: "wait  5" gives "wait" and leaves "5".
  return std::string(std::exchange(_rest, Trim(_rest.substr(length))).substr(0, length));
}

bool Words::Accept(std::string_view word) {
  // Reads ahead on a copy, so that a word that does not match is still there for the next call.
  if (IsEmpty() || Words(*this).Word() != word) return false;
  Word();
  return true;
}

bool Words::Choice(std::string_view first, std::string_view second) {
  if (Accept(first)) return true;
  if (Accept(second)) return false;
  throw app::UsageError(fmt::format("expected \"{}\" or \"{}\"", first, second));
}

double Words::Seconds() { return app::ParseNumber(Word(), 0, kLongestTime); }

engine::Vec2 Words::ScreenPoint() {
  const double x = app::ParseNumber(Word(), -kFurthestPoint, kFurthestPoint);
  const double y = app::ParseNumber(Word(), -kFurthestPoint, kFurthestPoint);
  // Scripts count Y down from the top, screen points up from the bottom: on a screen 1000 high,
  // 200 becomes 800.
  return {x, engine::Screen().Height() - y};
}

std::string Words::Rest() {
  const std::string_view rest = _rest;
  Word();  // there must be one
  _rest = {};
  return std::string(rest);
}

void Words::Finish() const {
  if (!IsEmpty()) throw app::UsageError(fmt::format("unexpected \"{}\"", _rest));
}

bool RunScript(std::istream& script, std::string_view scriptName, Driver& driver) {
  bool allSucceeded = true;
  std::string line;
  for (int number = 1; std::getline(script, line); ++number) {
    Words words(line);
    if (words.IsEmpty()) continue;
    const std::string place = fmt::format("{}, line {}: {}", scriptName, number, Trim(line));
    // Parsing and running share this block, so a UsageError from either ends the script.
    try {
      const Step step = ParseCommand(words);
      step(driver);
    } catch (const app::UsageError& error) {
      throw app::UsageError(fmt::format("{}: {}", place, error.what()));
    } catch (const std::exception& error) {
      fmt::print(stderr, "playtest: {}: failed: {}\n", place, error.what());
      allSucceeded = false;
    }
  }
  return allSucceeded;
}

}  // namespace playtest
