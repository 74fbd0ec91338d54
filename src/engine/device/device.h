// What the game may ask about the machine that it runs on.
#pragma once

#include <filesystem>
#include <string>

namespace engine {

// Whether a network interface other than the loopback is up and has an address. Nothing is sent to find out.
bool IsInternetReachable();

// Where saves go unless the command line names a folder: `$XDG_DATA_HOME/orvendale`.
std::filesystem::path DefaultDataPath();

// The save folder of the running engine. `Saves().Write` replaces a file in it safely.
const std::filesystem::path& PersistentDataPath();

// Of the number format that the environment names; "." if it names none that is installed.
std::string UserDecimalSeparator();

}  // namespace engine
