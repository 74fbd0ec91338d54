/*
 * Saves a picture through stb_image_write, with the format chosen by the file's extension.
 */
#include "engine/render/picture.h"

#include <stb_image_write.h>

#include <stdexcept>

namespace engine {

void WritePicture(const Picture& picture, const std::filesystem::path& file) {
  constexpr int kChannels = 4;
  constexpr int kJpegQuality = 91;  // the lowest that keeps colours at full resolution
  const Int2 size = picture.Size;
  const void* pixels = picture.Pixels.data();
  // The comparison is exact, so ".JPG" gives a PNG. The PNG writer's last argument, 0, means rows
  // that follow each other without gaps.
  const int written = file.extension() == ".jpg"
                          ? stbi_write_jpg(file.c_str(), size.x, size.y, kChannels, pixels, kJpegQuality)
                          : stbi_write_png(file.c_str(), size.x, size.y, kChannels, pixels, 0);
  if (written == 0) throw std::runtime_error("can't write the picture " + file.string());
}

}  // namespace engine
