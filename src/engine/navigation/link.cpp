/*
 * Gives the ends of a link in world space and marks the navigation world as changed when the link
 * is switched on or off or moves.
 */
#include "engine/navigation/link.h"

#include "engine/content/fields.h"
#include "engine/navigation/navigation_world.h"
#include "engine/scene/scene_object.h"

namespace engine {

void NavMeshLink::Describe(Fields& fields) {
  fields("start", start);
  fields("end", end);
  fields("bidirectional", bidirectional);
}

LinkEnds NavMeshLink::WorldEnds() const { return {Owner().TransformPoint(start), Owner().TransformPoint(end)}; }

void NavMeshLink::OnEnable() {
  Listed::OnEnable();
  Navigation().MarkChanged();
}

void NavMeshLink::OnDisable() {
  Listed::OnDisable();
  Navigation().MarkChanged();
}

void NavMeshLink::OnTransformChanged() {
  // A disabled link may move unmarked, as OnEnable marks the change later.
  if (IsLive()) Navigation().MarkChanged();
}

}  // namespace engine
