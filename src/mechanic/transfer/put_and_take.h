// What the activation of a storage's zone asks for: one unit in, or one unit out.
#pragma once

#include <optional>

#include "mechanic/resources/inventory.h"
#include "mechanic/resources/storage_roles.h"
#include "mechanic/resources/unit.h"
#include "mechanic/zones/zone.h"
#include "shell/currency/wallets.h"
#include "shell/states/game_state.h"

namespace mechanic {

// Matches a storage only while its zone carries ActivateZoneSignal and it has no LockedTag. The
// role tag picks the list, so a storage with both EmployeesCanPutTag and PlayerCanPutTag stands in
// two of these lists at once.
template <class Role>
using ActivatedStorages =
    typename ecs::Filter<Role, ResourceInventory, ActivateZoneSignal>::template Without<LockedTag>;

class PutResourcesToActivatedResourceStorage final : public ecs::RunSystem {
 public:
  void Run() override;

 private:
  void PutAsEmployee(ecs::Entity employee, ecs::Entity storage) const;
  void PutAsPlayer(ecs::Entity player, ecs::Entity storage) const;
  void PutAsCustomer(ecs::Entity customer, ecs::Entity storage) const;
  bool HasLandedUnit(ecs::Entity holder, int type) const;

  ActivatedStorages<EmployeesCanPutTag> _employeeStorages{this};
  ActivatedStorages<PlayerCanPutTag> _playerStorages{this};
  ActivatedStorages<ClientCanPutTag> _clientStorages{this};
  // Holds the flying units of whichever holder, so a search for the units of one holder has to
  // compare the holder itself.
  ecs::Filter<ResourceUnit, FlyingToDestination, BelongsTo> _flyingUnits{this};
  ecs::Filter<shell::GamePlayState> _gameplay{this};
  ecs::Service<shell::WalletsFacade> _wallets{this};
};

// Clients and employees have a list here and the player has none, so PlayerCanPutTag on a storage
// means nothing to this system.
class TakeResourcesFromActivatedStorage final : public ecs::RunSystem {
 public:
  void Run() override;

 private:
  ActivatedStorages<ClientsCanTakeTag> _clientStorages{this};
  ActivatedStorages<EmployeesCanTakeTag> _employeeStorages{this};
  ecs::Filter<shell::GamePlayState> _gameplay{this};
};

}  // namespace mechanic
