#include "engine/content/palette.h"

#include "engine/content/library.h"

namespace engine {

const Color* Palette::Find(std::string_view name) {
  constexpr std::string_view kFile = "config/Palette";
  const auto* palette = Content().Exists(kFile) ? dynamic_cast<Palette*>(&Content().LoadFile(kFile, {})) : nullptr;
  if (palette == nullptr) return nullptr;
  const auto entry = palette->colors.find(name);
  return entry != palette->colors.end() ? &entry->second : nullptr;
}

void Palette::Describe(Fields& fields) { fields("colors", colors); }

}  // namespace engine
