// Vectors, rotations and the few shapes that everything shares. Metres; X right, Y up, Z forward; angles in degrees.
#pragma once

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>

namespace engine {

// Like all glm types these are left uninitialised by `Vec3 v;`: write `Vec3 v{}` and `Quat q = kIdentity`.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Int2 = glm::ivec2;
using Int3 = glm::ivec3;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979F;
inline constexpr float kEpsilon = std::numeric_limits<float>::denorm_min();  // the smallest positive float

inline const Vec3 kZero{0, 0, 0};
inline const Vec3 kOne{1, 1, 1};
inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kForward{0, 0, 1};
inline const Quat kIdentity{1, 0, 0, 0};

// A colour as it is written in content: sRGB, 0..1, alpha not premultiplied.
struct Color {
  float R = 1;
  float G = 1;
  float B = 1;
  float A = 1;

  Vec4 ToVec4() const { return {R, G, B, A}; }
  Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }
  Color operator*(const Color& other) const { return {R * other.R, G * other.G, B * other.B, A * other.A}; }
  bool operator==(const Color&) const = default;
};

struct Rect {
  Vec2 Min{};
  Vec2 Max{};

  Vec2 Size() const { return Max - Min; }
  Vec2 Center() const { return (Min + Max) * 0.5F; }
  bool Contains(Vec2 point) const {
    return point.x >= Min.x && point.x <= Max.x && point.y >= Min.y && point.y <= Max.y;
  }
  // Whether the two share more than an edge.
  bool Overlaps(const Rect& other) const {
    return Min.x < other.Max.x && other.Min.x < Max.x && Min.y < other.Max.y && other.Min.y < Max.y;
  }
  Rect Union(const Rect& other) const { return {glm::min(Min, other.Min), glm::max(Max, other.Max)}; }
  Rect Grown(float by) const { return {Min - by, Max + by}; }  // shrunk if `by` is negative
  bool operator==(const Rect&) const = default;
};

// An axis-aligned box. It starts empty and grows round what it is given.
struct Bounds {
  Vec3 Min{std::numeric_limits<float>::max()};
  Vec3 Max{std::numeric_limits<float>::lowest()};

  bool IsEmpty() const { return Min.x > Max.x; }
  Vec3 Size() const { return Max - Min; }
  Vec3 Center() const { return (Min + Max) * 0.5F; }
  bool Contains(Vec3 point) const;
  bool Intersects(const Bounds& other) const;
  void Encapsulate(Vec3 point);
  void Encapsulate(const Bounds& other);
  Bounds Transformed(const Mat4& matrix) const;
};

struct Ray {
  Vec3 Origin{};
  Vec3 Direction{0, 0, 1};  // unit length

  Vec3 At(float distance) const { return Origin + Direction * distance; }
};

inline float Clamp01(float value) { return std::clamp(value, 0.0F, 1.0F); }

// None of the interpolations clamps `t`, so an overshooting ease carries through.
inline float Lerp(float from, float to, float t) { return from + (to - from) * t; }
inline Vec2 Lerp(Vec2 from, Vec2 to, float t) { return from + (to - from) * t; }
inline Vec3 Lerp(Vec3 from, Vec3 to, float t) { return from + (to - from) * t; }
Color Lerp(const Color& from, const Color& to, float t);
Quat Slerp(Quat from, Quat to, float t);

// The vector on the ground plane, its height dropped.
inline Vec3 Flat(Vec3 vector) { return {vector.x, 0, vector.z}; }

// Unit length, or zero for a vector too short to have a direction.
Vec2 Normalized(Vec2 vector);
Vec3 Normalized(Vec3 vector);

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance);

// The unsigned angle between two directions, 0..180; 0 if either has none.
float Angle(Vec3 a, Vec3 b);
float Angle(Quat a, Quat b);

// Euler angles are applied Z, then X, then Y, and read back in 0..360.
Quat Euler(Vec3 degrees);
Vec3 EulerAngles(Quat rotation);

Quat AngleAxis(float degrees, Vec3 axis);

// Turns +Z to `forward`; the identity if that has no direction.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);

// Scales, then rotates, then moves.
Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale);
inline Vec3 TransformPoint(const Mat4& matrix, Vec3 point) { return Vec3(matrix * Vec4(point, 1)); }

}  // namespace engine
