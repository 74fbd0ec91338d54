/*
 * Looks up named colours in one palette asset, which the content library loads on first use and
 * then keeps.
 */
#include "engine/content/palette.h"

#include <fmt/format.h>

#include "engine/content/library.h"

namespace engine {

const Color& Palette::Get(std::string_view name, const Location& usedAt) {
  constexpr std::string_view kFile = "config/Palette";
  // A missing file and an asset of another type both give null, and so the same error as an
  // unknown name.
  const auto* palette = Content().Exists(kFile) ? dynamic_cast<Palette*>(&Content().LoadFile(kFile, {})) : nullptr;
  if (palette != nullptr) {
    if (const auto entry = palette->colors.find(name); entry != palette->colors.end()) return entry->second;
  }
  throw ContentError(usedAt, fmt::format("the palette has no colour `{}`", name));
}

void Palette::Describe(Fields& fields) { fields("colors", colors); }

}  // namespace engine
