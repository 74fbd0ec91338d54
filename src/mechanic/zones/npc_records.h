// What the zones and transfers need to know of customers and carriers. The systems that write these are in npc/.
#pragma once

#include "ecs/ecs.h"
#include "engine/scene/scene_object.h"

namespace mechanic {

// Where an NPC is walking to. Every other zone refuses it meanwhile.
struct MovementTarget {
  ecs::Entity TargetEntity;
};

struct CarrierTag {};

// A carrier that has not been hired, or whose time is up.
struct IsRestingTag {};

// No zone serves a customer who is still queueing.
struct IsInWaitingLine {
  ecs::Entity LineEntity;
};

struct CashRegister {
  engine::Ref<engine::SceneObject> CashierPlaceTransform;
  bool HasCashier = false;
};

struct ClientHasCashRegisterTargetTag {};

// The customer takes until it holds this much.
struct ClientHasResourceGatherTarget {
  int AmountToGather = 0;
  int RequiredResourceTypeId = 0;
};

struct ClientHasRewardTarget {
  int AmountToPut = 0;  // units still to put
  int RewardResourceTypeId = 0;
};

}  // namespace mechanic
