// The commands of a script. Each is a row of the table in commands.cpp, which also gives `--help` its text.
#pragma once

#include <functional>
#include <string>

namespace playtest {

class Driver;
class Words;

// A command with its arguments read. It fails by throwing std::runtime_error.
using Step = std::function<void(Driver&)>;

// Reads a whole line. Throws app::UsageError for an unknown command or unfit arguments.
Step ParseCommand(Words& words);

// A line for each command.
std::string DescribeCommands();

}  // namespace playtest
