// One picture's worth of the world as plain records: where it is seen from, how it is lit and what is in it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/render/mesh.h"

namespace engine {

struct DrawItem {
  const Mesh* Source = nullptr;  // must last for as long as the colour scheme is in use
  Mat4 Matrix{1};
  Vec4 Tint{1};    // multiplies every colour; an alpha below 1 makes the whole item transparent
  float Glow = 0;  // added to the glow of every face
  bool CastsShadows = false;
  const Recolor* Colors = nullptr;  // optional; must last until the frame is drawn
  bool ShowsThrough = false;        // is seen faintly through whatever hides it
};

// Colours are sRGB and light multiplies them as they are, so a face in full light shows its palette colour.
struct Lighting {
  Vec3 SunDirection{0, -1, 0};  // the way the light travels, of unit length
  Vec3 Sun{0};
  Vec3 SkyAmbient{1};     // on faces that look up
  Vec3 GroundAmbient{1};  // on faces that look down
  Vec3 Zenith{0};
  Vec3 Horizon{0};      // also the colour of the haze
  float HazeStart = 0;  // metres in front of the camera
  float HazeEnd = 1;
  float HazeAmount = 0;      // reached at HazeEnd
  float ShadowDistance = 0;  // metres in front of the camera; 0 for no shadows
  float GroundLevel = 0;
  Vec3 Underground{1};         // what is left of sun and ambient light below the ground
  float UndergroundDepth = 1;  // metres over which they fade to that
};

struct LampLight {
  Vec3 Position{0};
  float Range = 1;
  Vec3 Color{1};

  bool operator==(const LampLight&) const = default;
};

// A closed space that can be seen into only through its openings, each a flat box.
struct HollowSpace {
  Bounds Box;
  std::vector<Bounds> Openings;
};

struct Viewpoint {
  Mat4 View{1};  // world to camera: X right, Y up, Z forward
  Mat4 Projection{1};

  Mat4 ViewProjection() const { return Projection * View; }
};

// Gives the colour that a name in a mesh stands for.
struct ColorScheme {
  std::string Name;  // equal names promise equal colours
  std::function<Vec4(const std::string&)> Resolve;
};

struct Snapshot {
  Viewpoint Eye;
  Lighting Light;
  ColorScheme Scheme;
  std::vector<DrawItem> Items;
  std::vector<LampLight> Lamps;
  std::vector<HollowSpace> Hollows;
};

}  // namespace engine
