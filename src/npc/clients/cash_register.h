// The cash register, which serves one customer after another while a cashier stands behind it.
#pragma once

#include <string>

#include "npc/clients/client.h"

namespace npc {

struct CashierTag {};

class CashierComponent final : public frame::TagComponent<CashierTag> {};

// Goes on a zone that also has a waiting line and a reference to its money pile.
class CashRegisterComponent final : public frame::ViewComponent {
 public:
  engine::Ref<engine::SceneObject> cashierPlaceTransform;

  void Describe(engine::Fields& fields) override;
  void Validate(engine::ContentCheck& check) const override;
  void EntityInit(ecs::Entity entity, ecs::World& world, bool parentOnScene) override;
};

// Of several cashiers the last decides.
class CheckIfCashierOnPlace final : public ClientsSystem {
 public:
  using ClientsSystem::ClientsSystem;

  void Run() override;

 private:
  ecs::Filter<mechanic::CashRegister, frame::EngineView> _cashRegister{this};
  ecs::Filter<CashierTag, frame::EngineView> _cashier{this};
};

// Sends a customer who has been served to the register's money pile. While that is full, it is served again and again.
class PayToCashier final : public ClientsSystem {
 public:
  using ClientsSystem::ClientsSystem;

  void Run() override;

 private:
  void MoveClientToPaymentZone(const std::string& moneyStorageId, int orderId, ecs::Entity client) const;

  ecs::Filter<ClientTag, mechanic::ClientHasCashRegisterTargetTag, mechanic::MovementTarget,
              CompletedOrder>::Without<mechanic::ClientHasRewardTarget>
      _clients{this};
  ecs::Filter<mechanic::CashRegister, frame::EngineView, mechanic::ReferenceToMoneyStorage,
              mechanic::ActivateZoneSignal>
      _cashRegister{this};
  OpenMoneyPiles _clientsCanPutStorages{this};
};

}  // namespace npc
