/*
 * Picks a kind of carrier to hire and carries out the taps for it. WhomToHire walks the hire
 * offers and returns the first kind that is free or worth an ad; Hire turns a kind into an errand
 * whose closure returns true while there is more to do. Both look the carrier up through
 * FindResting, so the errand ends once nobody of that kind is resting.
 */
#include "tools/playtest/bot/hiring.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/ui/button.h"
#include "frame/lifetime.h"
#include "game/states/ids.h"
#include "mechanic/zones/zone.h"
#include "npc/carriers/carrier.h"
#include "npc/hire/hire_button.h"
#include "shell/ui/screens.h"
#include "tools/playtest/bot/hand.h"
#include "tools/playtest/bot/walking.h"

namespace playtest {
namespace {

using frame::CarrierType;

constexpr int kRehireScreen = static_cast<int>(shell::PopupScreens::RehireScreen);
constexpr int kShortfallWorthAnAd = 12;  // units

// Metres.
constexpr float kHelperDetour = 8;
constexpr float kTalkingDistance = 2;

// The null entity if nobody of that kind can be hired.
ecs::Entity FindResting(CarrierType kind) {
  for (auto [carrier, own] : All<mechanic::CarrierTag, npc::CarrierTypeComponent, mechanic::IsRestingTag>()) {
    // A carrier about to be destroyed still counts as resting, so he has to be left out here.
    const bool isLeaving = carrier.Has<frame::TimedDestructionTag>();
    if (own.Type == kind && !isLeaving && !carrier.Has<mechanic::LockedTag>() && IsShown(carrier)) return carrier;
  }
  return {};
}

CarrierType MinerOf(const Chain& chain) {
  if (chain.Depth > 0) return CarrierType::MinesCarrier;
  return chain.Raw == IdOf(game::ResourceTypesEnum::Wood) ? CarrierType::WoodCarrier : CarrierType::StoneCarrier;
}

bool IsWorthAnAd(ecs::Entity carrier, CarrierType kind, const std::vector<Chain>& chains) {
  if (kind == CarrierType::BuildingResourceHelper) return DistanceTo(frame::PositionOf(carrier)) < kHelperDetour;
  Wide shortfall = 0;
  for (const Chain& chain : chains) {
    // Stock that is finished or in the machine counts against the need: 20 lacking, 3 ready and 2
    // queued leave 15, which reaches the 12 that justify an ad. A chain with a surplus lowers the
    // sum for its kind.
    if (MinerOf(chain) == kind && chain.IsOpen()) shortfall += Wide{chain.LackingInAll} - chain.Ready - chain.Queued;
  }
  return shortfall >= kShortfallWorthAnAd;
}

bool TryTapOffer(Hand& hand, CarrierType kind) {
  for (const ecs::Entity offer : All<npc::HireCarrierButtonView>().ToVector()) {
    const engine::SceneObject& button = offer.Get<npc::HireCarrierButtonView>().View->button->Owner();
    if (npc::IsOfKind(offer, kind) && button.IsActive() && hand.TryTap(button)) return true;
  }
  return false;
}

}  // namespace

std::optional<CarrierType> WhomToHire(const std::vector<Chain>& chains, bool takesAds) {
  for (auto [entity, offer, kind] : All<npc::HireCarrierButtonView, npc::CarrierTypeComponent>()) {
    const ecs::Entity carrier = FindResting(kind.Type);
    if (carrier.IsNull() || !offer.View->button->IsInteractable()) continue;
    // A free offer is taken whatever the shortfall; the chains are weighed just for offers that
    // cost an ad.
    if (!offer.View->IsAdHireNeeded() || (takesAds && IsWorthAnAd(carrier, kind.Type, chains))) return kind.Type;
  }
  return std::nullopt;
}

Errand Hire(CarrierType kind) {
  const auto pursue = [kind, hasLooked = kind == CarrierType::BuildingResourceHelper](Hand& hand) mutable {
    const ecs::Entity carrier = FindResting(kind);
    if (carrier.IsNull()) return false;
    if (TryTapOffer(hand, kind)) return true;
    // The exchange allows one try at the rehire button per errand, even if the tap fails. The
    // helper starts with hasLooked true and so goes straight to the walk.
    if (!OpenPopup() && !std::exchange(hasLooked, true) && hand.TryTap("RehirePulse/Rehire")) return true;
    // Resting lets a frame pass when there is nothing to tap and no step to take.
    if (OpenPopup() || !WalkTowards(hand, frame::PositionOf(carrier), 0, kTalkingDistance)) hand.Rest();
    return true;
  };
  const bool hasRow = kind != CarrierType::BuildingResourceHelper;
  return {fmt::format("hire the {}", engine::EnumName(kind)), pursue,
          hasRow ? std::optional(kRehireScreen) : std::nullopt};
}

}  // namespace playtest
