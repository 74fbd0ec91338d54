// Pixels in memory, as read back from the renderer, and saving them.
#pragma once

#include <filesystem>
#include <glm/gtc/type_precision.hpp>
#include <vector>

#include "engine/core/math.h"

namespace engine {

struct Picture {
  Int2 Size{0};
  std::vector<glm::u8vec4> Pixels;  // RGBA, row by row from the top left

  glm::u8vec4& At(int x, int y) { return Pixels[y * Size.x + x]; }
  const glm::u8vec4& At(int x, int y) const { return Pixels[y * Size.x + x]; }
};

// Writes a JPEG if the name ends in .jpg, and otherwise a PNG. Throws if the file can't be written.
void WritePicture(const Picture& picture, const std::filesystem::path& file);

}  // namespace engine
