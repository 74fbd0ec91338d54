// What it took to draw a frame.
#pragma once

namespace engine {

// Counts every pass: shadows, scene, sky and interface.
struct DrawStats {
  int DrawCalls = 0;
  int Triangles = 0;

  void CountDraw(int triangles) {
    ++DrawCalls;
    Triangles += triangles;
  }
};

}  // namespace engine
