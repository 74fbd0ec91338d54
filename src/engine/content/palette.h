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

  // Null if the content has no palette or no such name.
  static const Color* Find(std::string_view name);

  void Describe(Fields& fields) override;
};

}  // namespace engine
