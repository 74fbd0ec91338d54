#include "engine/navigation/avoidance.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Metres.
constexpr float kLookAhead = 2.5F;
constexpr float kOtherFloor = 1.5F;
constexpr float kKeepRight = 0.05F;  // two who meet about head-on both go to their right
constexpr float kShortestSwerve = 0.3F;

constexpr float kSharpestSwerve = 1.5F;  // metres sideways for each one forwards

// How much to swerve for one other walker; positive is to the right.
float SwerveFor(const Walker& walker, Vec3 forward, Vec3 goal, const Walker& other) {
  const Vec3 offset = other.Position - walker.Position;
  const float room = walker.Radius + other.Radius;
  const float ahead = glm::dot(offset, forward);
  const float beside = glm::dot(offset, glm::cross(kUp, forward));
  if (std::abs(offset.y) > kOtherFloor || std::abs(beside) >= room) return 0;

  const bool isTouching = glm::length(Flat(offset)) < room;
  const bool isClosing = ahead > 0 && ahead < kLookAhead && glm::dot(other.Velocity - walker.Velocity, forward) < 0;
  const bool isPastGoal = ahead > glm::distance(walker.Position, goal);
  const bool isAtGoal = glm::distance(other.Position, goal) < room;  // there is no way round to that
  if (!(isTouching || isClosing) || isPastGoal || isAtGoal) return 0;

  const float swerve = (room - std::abs(beside)) / std::max(std::abs(ahead) - room / 2, kShortestSwerve);
  return beside > kKeepRight ? -swerve : swerve;
}

}  // namespace

std::optional<Vec3> GiveWay(const Walker& walker, Vec3 goal, std::span<const Walker> others) {
  const Vec3 forward = Normalized(walker.Velocity);
  float swerve = 0;
  for (const Walker& other : others) swerve += SwerveFor(walker, forward, goal, other);
  if (swerve == 0) return std::nullopt;
  return Normalized(forward + glm::cross(kUp, forward) * std::clamp(swerve, -kSharpestSwerve, kSharpestSwerve));
}

}  // namespace engine
