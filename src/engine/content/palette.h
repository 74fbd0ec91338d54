// The named colours that models and the interface are painted with: content/config/Palette.yaml.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/content/asset.h"
#include "engine/core/math.h"

namespace engine {

class Palette final : public Asset {
 public:
  // An entry may name one that stands above it.
  std::map<std::string, Color, std::less<>> colors;

  // Throws ContentError, blaming `usedAt`, if the content has no palette or no such name.
  static const Color& Get(std::string_view name, const Location& usedAt = {});

  void Describe(Fields& fields) override;
};

}  // namespace engine
