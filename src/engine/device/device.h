// What the game may ask about the machine that it runs on.
#pragma once

#include <chrono>
#include <filesystem>
#include <string>

namespace engine {

// Whether a network interface other than the loopback is up and has an address. Nothing is sent to find out.
bool IsInternetReachable();

// How far the machine's local time is ahead of UTC now.
std::chrono::seconds LocalUtcOffset();

// Tells the allocator to keep freed memory. A software rasteriser takes and frees large blocks in every frame, and is
// up to three times slower if they go back to the system each time.
void TuneAllocatorForDrawing();

// Where saves go unless the command line names a folder: `$XDG_DATA_HOME/orvendale`.
std::filesystem::path DefaultDataPath();

// The save folder of the running engine. `Saves().Write` replaces a file in it safely.
const std::filesystem::path& PersistentDataPath();

// Of the number format that the environment names; "." if it names none that is installed.
std::string UserDecimalSeparator();

}  // namespace engine
