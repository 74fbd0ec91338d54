/*
 * Matches a customer's walking animation to its agent, and changes its target tag and its movement
 * signal together, so that the schedulers and the movement agree.
 */
#include "npc/clients/client.h"

#include "engine/animation/animator.h"
#include "engine/content/check.h"
#include "engine/content/fields.h"
#include "engine/navigation/agent.h"
#include "npc/movement_target.h"

namespace npc {

void ClientGait::Describe(engine::Fields& fields) {
  fields("agent", agent);
  fields("animator", animator);
  fields("fullStrideSpeed", fullStrideSpeed);
}

void ClientGait::Validate(engine::ContentCheck& check) const {
  check.ExpectSet(agent, *this, "agent");
  check.ExpectSet(animator, *this, "animator");
  check.Expect(fullStrideSpeed > 0, *this, "`fullStrideSpeed` must be above 0");
}

void ClientGait::OnUpdate() {
  // With a full stride at 2 m/s, a speed of 1 gives 0.5 and a speed of 3 is clamped to 1.
  animator->SetFloat("WalkSpeed", engine::Clamp01(glm::length(agent->Velocity()) / fullStrideSpeed));
}

void SendClientTo(ecs::Entity client, ecs::Entity target) {
  client.Get<ClientHasTargetTag>();
  client.Set(SetMovementTargetSignal{target});
}

void ClearClientTarget(ecs::Entity client) {
  client.Remove<ClientHasTargetTag>();
  // A signal without a target cancels the one before.
  client.Set(SetMovementTargetSignal{});
}

}  // namespace npc
