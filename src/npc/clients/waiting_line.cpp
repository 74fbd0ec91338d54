/*
 * Keeps an ordered list of waiting clients and turns a client's rank into a point in the world.
 * Joining appends and leaving erases, so those behind a leaver each move up one index. Positions
 * are computed on request from the current index, so nothing else has to be updated when the line
 * shifts.
 */
#include "npc/clients/waiting_line.h"

#include <algorithm>

#include "engine/content/check.h"
#include "engine/content/fields.h"

namespace npc {

void WaitingLineComponent::Describe(engine::Fields& fields) {
  fields("lineStartAndStandDirection", lineStartAndStandDirection);
  fields("linePeopleLookDirection", linePeopleLookDirection);
  fields("linePeopleOffset", linePeopleOffset);
}

void WaitingLineComponent::Validate(engine::ContentCheck& check) const {
  check.ExpectSet(lineStartAndStandDirection, *this, "lineStartAndStandDirection");
  check.ExpectSet(linePeopleLookDirection, *this, "linePeopleLookDirection");
}

void WaitingLineComponent::EntityInit(ecs::Entity entity, ecs::World& /*world*/, bool /*parentOnScene*/) {
  entity.Set(WaitingLine{*this});
}

// A client already in the line keeps its place, so a repeated call changes nothing.
void WaitingLineComponent::AddToLine(ecs::Entity client) {
  if (!Has(client)) _linePeople.push_back(client);
}

void WaitingLineComponent::Remove(ecs::Entity client) { std::erase(_linePeople, client); }

int WaitingLineComponent::GetIndexInLine(ecs::Entity client) const {
  const auto place = std::find(_linePeople.begin(), _linePeople.end(), client);
  return place != _linePeople.end() ? static_cast<int>(place - _linePeople.begin()) : -1;
}

engine::Vec3 WaitingLineComponent::GetPositionInLine(ecs::Entity client) const {
  const int index = GetIndexInLine(client);
  if (index < 0) return Owner().Position();
  const engine::SceneObject& start = *lineStartAndStandDirection;
  // Index 0 stands on the start itself; with an offset of 1.5, index 2 stands 3 metres along the
  // forward axis.
  return start.Position() + start.Forward() * (linePeopleOffset * static_cast<float>(index));
}

}  // namespace npc
