// Damages a sound input in a few random places. The same seed does the same damage.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/random.h"

namespace support {

class Mutator {
 public:
  explicit Mutator(uint64_t seed) : _random(seed) {}

  // As a bad disk would.
  std::string Bytes(std::string bytes);

  // As a careless hand would: mostly absurd numbers, which get past a parser to the code behind it.
  std::string Text(std::string text);

 private:
  int Below(size_t limit) { return _random.Range(0, static_cast<int>(limit)); }

  void DamageBytes(std::string& bytes);
  void ReplaceNumber(std::string& text);
  void ReplaceWord(std::string& text);
  void DropOrCopyLine(std::string& text);

  engine::Random _random;
};

}  // namespace support
