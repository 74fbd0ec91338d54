/*
 * Offers carriers loaded with what the current building stage lacks, and sends them away when they
 * are done. When progress is loaded or a stage completed, the lacking amounts are summed by type
 * and matched against the configured deals, and each match becomes a helper with a load and a
 * labelled hire marker. The marker's widgets reach the spawning system through a record that the
 * view component puts on the entity.
 */
#include "npc/carriers/building_helper.h"

#include <algorithm>
#include <string>

#include "engine/content/check.h"
#include "engine/content/fields.h"
#include "mechanic/transfer/custody.h"

namespace npc {
namespace {

constexpr float kLeavingSeconds = 0.5F;

// What has yet to be sent, in the order in which the stage first asks for each type.
mechanic::ResourceCounters LackingAmounts(const game::BuildingComponent& building) {
  mechanic::ResourceCounters lacking;
  for (const auto& part : building.GetCurrentStageRequirements()) {
    for (const game::ResourceRequirement& need : part->resourceRequirements) {
      const int type = need.resourceTypeId;
      // Parts that need the same type add up: 10 required less 4, and 5 less 0 in another part,
      // make 11.
      lacking.Set(type, lacking.GetOr(type, 0) + need.requiredAmount - need.startCollectionAmount);
    }
  }
  return lacking;
}

}  // namespace

void HireResourceHelperButtonDataComponent::Describe(engine::Fields& fields) {
  fields("resourceCount", resourceCount);
  fields("resourceIcon", resourceIcon);
}

void HireResourceHelperButtonDataComponent::Validate(engine::ContentCheck& check) const {
  check.ExpectSet(resourceCount, *this, "resourceCount");
  check.ExpectSet(resourceIcon, *this, "resourceIcon");
}

void HireResourceHelperButtonDataComponent::EntityInit(ecs::Entity entity, ecs::World& /*world*/,
                                                       bool /*parentOnScene*/) {
  // UpdateHireUI later writes the amount and the icon through these two references.
  entity.Set(HireResourceHelperButtonData{resourceCount, resourceIcon});
}

void DespawnBuildingResourceHelper::Run() {
  for (auto [carrier, kind, load] : _carriers) {
    // A completed stage sends away even a helper that still has a load. The filter leaves out
    // carriers that already have the tag, so the countdown is set once and not restarted in each
    // pass.
    if (IsBuildingHelper(carrier) && (load.InventoryComponent->IsEmpty() || !_completedStage.IsEmpty())) {
      carrier.Set(frame::TimedDestructionTag{kLeavingSeconds});
    }
  }
}

void SpawnBuildingResourceHelper::Run() {
  if (_completedStage.IsEmpty() && _loadedProgress.IsEmpty()) return;
  // Asked once, before the loop. Asked again for each type, the first helper spawned would keep
  // out those for the other types.
  if (BuildingResourceHelperAlreadySpawned()) return;
  for (auto [entity, site] : _buildings) {
    for (const auto& [type, amount] : LackingAmounts(*site.BuildingComponent)) OfferHelp(type, amount);
  }
}

void SpawnBuildingResourceHelper::OfferHelp(int resourceTypeId, int lackingAmount) const {
  const auto& deals = _config->buildingResourceHelperDeals;
  const auto deal = std::find_if(deals.begin(), deals.end(),
                                 [&](const auto& candidate) { return candidate.resourceType == resourceTypeId; });
  // A type without a deal brings nobody. With a minimum of 5 and a maximum of 20, a lack of 4
  // brings nobody, 12 brings 12 and 50 brings 20.
  if (deal == deals.end() || lackingAmount < deal->mininimumRequiredToSpawn) return;
  const ecs::Entity helper = SpawnResourceHelper();
  if (helper.IsNull()) return;
  const int amount = std::min(lackingAmount, deal->maximumAmountToGive);
  GiveResourcesToHelper(helper, resourceTypeId, amount);
  UpdateHireUI(helper, amount, resourceTypeId);
}

bool SpawnBuildingResourceHelper::BuildingResourceHelperAlreadySpawned() const {
  return AnyOfKind(_carriers, frame::CarrierType::BuildingResourceHelper);
}

ecs::Entity SpawnBuildingResourceHelper::SpawnResourceHelper() const {
  for (auto [place, spawner] : _spawners) {
    // The first spawner of the kind decides: whatever it returns is the result, and no other is
    // tried.
    if (spawner.Spawner->carrierType == frame::CarrierType::BuildingResourceHelper)
      return spawner.Spawner->SpawnCarrier();
  }
  return {};
}

void SpawnBuildingResourceHelper::GiveResourcesToHelper(ecs::Entity carrierEntity, int resourceTypeId,
                                                        int resourceAmountToSpawn) {
  mechanic::AddUnitless(carrierEntity, resourceTypeId, resourceAmountToSpawn);  // its units are made from the counter
  // Called for its effect, which is to leave the tag on the carrier; the result is not needed.
  carrierEntity.Get<mechanic::RespawnLoadedResourcesTag>();
}

void SpawnBuildingResourceHelper::UpdateHireUI(ecs::Entity carrierEntity, int resourceAmountToSpawn,
                                               int resourceTypeId) const {
  // The record comes from HireResourceHelperButtonDataComponent, which the content rules demand on
  // the helper's template.
  const auto& marker = carrierEntity.Get<HireResourceHelperButtonData>();
  marker.ResourceCountText->SetText(std::to_string(resourceAmountToSpawn));
  marker.ResourceIcon->SetSprite(_config->GetResourceParameters(resourceTypeId).iconSprite);
}

}  // namespace npc
