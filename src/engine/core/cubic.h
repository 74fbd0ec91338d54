// The cubic that curves, animation tracks and the outlines of the ground run along between two of their points.
#pragma once

namespace engine {

// The value at `t` (0..1) of a span that is `length` long, given the slopes at its two ends.
template <class T>
T CubicBetween(T from, T to, T fromSlope, T toSlope, float length, float t) {
  return from + (to - from) * (t * t * (3 - 2 * t)) + (fromSlope * (1 - t) - toSlope * t) * (length * t * (1 - t));
}

// The slope at a point with which neither span beside it overshoots: level at a peak or a trough, else the harmonic
// mean of the two spans' own.
inline float MonotonicSlope(float before, float after) {
  return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

}  // namespace engine
