// A track: the keys of one animated property, and the values between them.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/tween/ease.h"

namespace engine {

struct TrackKey {
  float Time = 0;               // seconds
  Vec4 Value{0};                // as many of the four as the property has
  std::optional<Ease> Arrival;  // shapes the segment that ends here; without one it is smooth
  Vec4 Slope{0};                // per second; the track works it out
};

class Track {
 public:
  // `keys` stand in order of time, at least one. A `period` above 0 makes the track a loop of that many seconds.
  Track(std::vector<TrackKey> keys, float period);

  // Passes through every key without a kink, and never beyond the values of the two keys it is between.
  Vec4 Sample(float time) const;
  // The value of the last key passed.
  Vec4 SampleStepped(float time) const;

 private:
  void FitSlopes();
  float Wrapped(float time) const;
  std::vector<TrackKey>::const_iterator FirstKeyAfter(float time) const;

  std::vector<TrackKey> _keys;  // those of a loop span exactly one period
  float _period;
};

}  // namespace engine
