#include "engine/render/picture.h"

#include <stb_image_write.h>

#include <stdexcept>

namespace engine {

void WritePng(const Picture& picture, const std::filesystem::path& file) {
  constexpr int kChannels = 4;
  if (!stbi_write_png(file.c_str(), picture.Size.x, picture.Size.y, kChannels, picture.Pixels.data(), 0)) {
    throw std::runtime_error("can't write the picture " + file.string());
  }
}

}  // namespace engine
