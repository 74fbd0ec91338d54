/*
 * Does the geometry behind boxes, directions and rotations, without any shared state. Vectors too
 * short to point anywhere become zero in one helper, and AngleAxis and LookRotation test for that
 * zero to fall back to the identity. Angles are turned into radians only around the trigonometry.
 */
#include "engine/core/math.h"

namespace engine {
namespace {

constexpr float kShortestDirection = 1e-5F;

// A NaN length fails the comparison too, so it also gives zero.
template <class Vector>
Vector UnitOrZero(Vector vector) {
  const float length = glm::length(vector);
  return length > kShortestDirection ? vector / length : Vector{};
}

// Expects at most half a turn either way, as atan2 gives, so one added turn is enough: -90 becomes
// 270.
float WrapDegrees(double radians) {
  const double degrees = glm::degrees(radians);
  // Rounding noise just below zero must not read as almost a full turn.
  return static_cast<float>(degrees < -1e-4 ? degrees + 360 : std::max(degrees, 0.0));
}

}  // namespace

bool Bounds::Contains(Vec3 point) const { return Intersects({point, point}); }

// Touching faces count, which is what lets Contains pass a box of no size.
bool Bounds::Intersects(const Bounds& other) const {
  return glm::all(glm::lessThanEqual(Min, other.Max)) && glm::all(glm::lessThanEqual(other.Min, Max));
}

void Bounds::Encapsulate(Vec3 point) { Encapsulate(Bounds{point, point}); }

// An empty box holds the extreme floats the wrong way round, so the first point replaces both
// corners, and adding an empty box changes nothing.
void Bounds::Encapsulate(const Bounds& other) {
  Min = glm::min(Min, other.Min);
  Max = glm::max(Max, other.Max);
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
  if (IsEmpty()) return {};
  const Vec3 center = TransformPoint(matrix, Center());
  const Vec3 half = Size() * 0.5F;
  // Absolute axes give the box round the turned box: half sizes (1, 2, 0) turned 90 degrees about
  // Z reach (2, 1, 0).
  const Vec3 reach =
      glm::abs(Vec3(matrix[0])) * half.x + glm::abs(Vec3(matrix[1])) * half.y + glm::abs(Vec3(matrix[2])) * half.z;
  return {center - reach, center + reach};
}

Color Lerp(const Color& from, const Color& to, float t) {
  return {Lerp(from.R, to.R, t), Lerp(from.G, to.G, t), Lerp(from.B, to.B, t), Lerp(from.A, to.A, t)};
}

Quat Slerp(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, t)); }

Vec2 Normalized(Vec2 vector) { return UnitOrZero(vector); }
Vec3 Normalized(Vec3 vector) { return UnitOrZero(vector); }

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance) {
  const float distance = glm::distance(from, to);
  // The test for zero prevents a division by zero when maxDistance is negative.
  return distance <= maxDistance || distance == 0 ? to : Lerp(from, to, maxDistance / distance);
}

float Angle(Vec3 a, Vec3 b) {
  const float lengths = std::sqrt(glm::dot(a, a) * glm::dot(b, b));
  if (lengths < 1e-15F) return 0;
  // Rounding can push the quotient just past 1, where acos would give NaN.
  return glm::degrees(std::acos(std::clamp(glm::dot(a, b) / lengths, -1.0F, 1.0F)));
}

float Angle(Quat a, Quat b) {
  const Quat between = glm::conjugate(a) * b;
  // A quaternion and its negative are the same turn, so the sign of w is dropped and the result
  // stays in 0..180.
  return glm::degrees(2 * std::atan2(glm::length(Vec3(between.x, between.y, between.z)), std::abs(between.w)));
}

Quat Euler(Vec3 degrees) {
  const Vec3 radians = glm::radians(degrees);
  return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) * glm::angleAxis(radians.z, kForward);
}

Vec3 EulerAngles(Quat rotation) {
  const glm::dmat3 axes = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
  // Never negative, so pitch stays within a quarter turn of level: Euler angles (100, 0, 0) read
  // back as (80, 180, 180).
  const double level = std::hypot(axes[2].x, axes[2].z);
  const double pitch = std::atan2(-axes[2].y, level);
  // Looking straight up or down, yaw and roll turn about the same axis: all of it is given as yaw.
  if (level < 1e-5) return {WrapDegrees(pitch), WrapDegrees(std::atan2(-axes[0].z, axes[0].x)), 0};
  return {WrapDegrees(pitch), WrapDegrees(std::atan2(axes[2].x, axes[2].z)),
          WrapDegrees(std::atan2(axes[0].y, axes[1].y))};
}

Quat AngleAxis(float degrees, Vec3 axis) {
  const Vec3 unit = Normalized(axis);
  return unit == kZero ? kIdentity : glm::angleAxis(glm::radians(degrees), unit);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  const Vec3 z = Normalized(forward);
  if (z == kZero) return kIdentity;
  Vec3 x = Normalized(glm::cross(up, z));
  // Here `up` is zero or parallel to `forward`, so another sideways axis is needed: world right
  // made perpendicular to z, unless z itself lies close to it.
  if (x == kZero) x = Normalized(std::abs(z.x) < 0.9F ? kRight - z * z.x : glm::cross(kUp, z));
  return glm::normalize(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
  const float angle = Angle(from, to);
  return angle <= maxDegrees || angle == 0 ? to : Slerp(from, to, maxDegrees / angle);
}

Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

}  // namespace engine
