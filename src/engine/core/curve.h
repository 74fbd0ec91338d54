// A smooth function of time given by keys. In content: a number for a constant, or [[time, value], ...], where a key
// may add its slope, or its slopes in and out.
#pragma once

#include <optional>
#include <vector>

namespace engine {

class Curve {
 public:
  struct Key {
    float Time = 0;
    float Value = 0;
    std::optional<float> SlopeIn;  // unset: follows the neighbours without overshooting them
    std::optional<float> SlopeOut;
  };

  // The straight line from (0, 0) to (1, 1).
  Curve() : Curve({{0, 0, {}, {}}, {1, 1, {}, {}}}) {}
  explicit Curve(float constant) : Curve(std::vector<Key>{{0, constant, {}, {}}}) {}
  explicit Curve(std::vector<Key> keys);  // at least one, in rising time

  // Holds the first and the last value outside the keys.
  float Evaluate(float time) const;

 private:
  std::vector<Key> _keys;
};

}  // namespace engine
