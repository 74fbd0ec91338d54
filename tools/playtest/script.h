// The script language: one command a line, its words separated by spaces, and `#` for comments.
#pragma once

#include <istream>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace playtest {

class Driver;

// The words of a line, read from left to right. A word that is missing or unfit throws app::UsageError.
class Words {
 public:
  explicit Words(std::string_view line);

  bool IsEmpty() const { return _rest.empty(); }
  std::string Word();
  // Takes the next word only if it is this one.
  bool Accept(std::string_view word);
  // One of two words; true for the first.
  bool Choice(std::string_view first, std::string_view second);
  double Seconds();
  // X and Y from the top left, as in a screenshot, given as a screen point.
  engine::Vec2 ScreenPoint();
  // All that is left, spaces included: a name, a path or a JSON value.
  std::string Rest();
  // Throws if words are left.
  void Finish() const;

 private:
  std::string_view _rest;
};

// Runs each line as soon as it is read, so that another program can drive the game through a pipe. A command that fails
// is reported and the script goes on; gives whether all succeeded. A bad line throws app::UsageError naming it.
bool RunScript(std::istream& script, std::string_view scriptName, Driver& driver);

}  // namespace playtest
