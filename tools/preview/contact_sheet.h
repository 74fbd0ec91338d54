// Pictures of models and templates side by side, each on a lawn in the game's light.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/picture.h"

namespace preview {

struct SheetOptions {
  engine::Int2 Size{1600, 1200};
  float Yaw = 20;  // degrees; 0 looks north, as the game does
  float Pitch = 35;
  int Columns = 0;     // 0 makes the cells about square
  bool Icons = false;  // adds each model's icon to its cell
};

// The content files that a path names: a file or a folder, within the content or within `models/` or `templates/`.
// Throws if there is none.
std::vector<std::string> FindSubjects(std::string_view path);

// Needs an engine and a graphics context. Prints a line about each cell. One that fails is logged and stays empty.
engine::Picture DrawContactSheet(const std::vector<std::string>& files, const SheetOptions& options);

}  // namespace preview
