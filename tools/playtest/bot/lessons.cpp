/*
 * Turns the tutorial step that is running into an errand or a purchase. RunningLesson is the gate:
 * PurchaseOfLesson and FollowLesson both ask it first, and the global Heeds flag can shut it.
 * IsTaught and CountLessonsDone read the saved progress instead, so the flag doesn't affect them.
 * An empty answer from FollowLesson hands the choice back to ordinary play.
 */
#include "tools/playtest/bot/lessons.h"

#include <algorithm>

#include "engine/content/library.h"
#include "engine/core/global.h"
#include "game/states/game_config.h"
#include "game/transform/grinder.h"
#include "mechanic/resources/inventory.h"
#include "mechanic/zones/unlockable.h"
#include "tools/playtest/bot/hiring.h"
#include "tools/playtest/bot/production.h"

namespace playtest {
namespace {

using tutorial::StepId;
using Action = tutorial::TutorialGoal::Action;

struct Pupil {
  bool Heeds = true;
};

// Whatever is in the way on the back has to go first.
Errand WithRoomFor(int amount, Errand errand, const Production& production) {
  // At least one unit of room is asked for, even if the amount is zero or negative: a goal of 3
  // with 5 already carried gives -2, which becomes 1.
  return Back().HasFreeSpace(std::max(amount, 1)) ? std::move(errand) : production.PutDown().value_or(Sell());
}

// The step ends it, once there is enough.
Errand Gather(int rawType, int amount, const Production& production) {
  // Room is needed just for what is still missing, so a goal of 10 with 4 carried asks for 6. The
  // mining itself aims at a full back.
  return WithRoomFor(amount - Back().ResourceAmountOfType(rawType), Mine(rawType, Back().GetMaxCapacityWithUpgrades()),
                     production);
}

std::optional<Errand> Feed(int rawType, const Production& production) {
  if (!Back().Has(rawType, 1)) return Gather(rawType, 1, production);
  // The result of the search is used unchecked, so some chain must have this raw material. The
  // same holds for the product in Take.
  const Chain& chain = *std::ranges::find(production.AllChains(), rawType, &Chain::Raw);
  return mechanic::InventoryOf(chain.Input).HasFreeSpace(1) ? std::optional(Unload(chain.Input)) : std::nullopt;
}

std::optional<Errand> Take(int product, const Production& production) {
  const Chain& chain = *std::ranges::find(production.AllChains(), product, &Chain::Product);
  return chain.Ready > 0 ? std::optional(WithRoomFor(1, Collect(chain.Output, product, 1), production)) : std::nullopt;
}

}  // namespace

void SetBotHeedsLessons(Driver& /*driver*/, bool heeds) { engine::Global<Pupil>().Heeds = heeds; }

const tutorial::TutorialStep* RunningLesson() {
  if (!engine::Global<Pupil>().Heeds) return nullptr;
  // The last running step is the innermost. If it is completed but still listed, no lesson counts
  // as running, even if an outer step goes on.
  const auto running = tutorial::RunningSteps(All<tutorial::TutorialStepInProgress>());
  return running.empty() || running.back()->IsCompleted() ? nullptr : running.back();
}

bool IsTaught(StepId step) {
  return !engine::Content().Load<game::GameConfig>("config/GameConfig").tutorialIsEnabled ||
         tutorial::IsSavedAsCompleted(step);
}

int CountLessonsDone() {
  return static_cast<int>(std::ranges::count_if(engine::EnumMembers<StepId>(), [](StepId step) {
    // The sub-steps are recognised by their place in the enum, so they must stay contiguous
    // between these two members.
    const bool isSubStep = step >= StepId::FindMoneyWithGrinderLoop && step <= StepId::PutResourcesToGrinderSubStep;
    return !isSubStep && tutorial::IsSavedAsCompleted(step);
  }));
}

std::optional<Purchase> PurchaseOfLesson() {
  if (RunningLesson() == nullptr) return std::nullopt;
  const tutorial::TutorialGoal goal = RunningLesson()->Goal();
  if (goal.Kind == Action::Upgrade) return Purchase::Of(static_cast<game::UpgradeTypes>(goal.UpgradeId));
  for (auto [zone, unlock] : All<mechanic::UnlockProgress>()) {
    // The goal and the zone are matched by unlockable id; if no zone that is still locked has it,
    // there is nothing to buy.
    if (unlock.Progress->unlockableId == goal.UnlockableId) return Purchase::Of(zone);
  }
  return std::nullopt;
}

std::optional<Errand> FollowLesson(const Production& production) {
  if (RunningLesson() == nullptr) return std::nullopt;
  const tutorial::TutorialGoal goal = RunningLesson()->Goal();
  // A goal without resource types falls back to wood, so front() is never called on an empty list.
  const int type = goal.ResourceTypes.empty() ? IdOf(game::ResourceTypesEnum::Wood) : goal.ResourceTypes.front();
  switch (goal.Kind) {
    case Action::Gather: return Gather(type, goal.Amount, production);
    case Action::PutIntoGrinder: return Sell();
    case Action::TakeGrinderMoney: return CollectMoney(All<game::GrinderMoneyStorageTag>().First());
    case Action::PutIntoMachine: return Feed(type, production);
    case Action::TakeFromMachine: return Take(type, production);
    // What is already carried goes to the site first; with none on the back, the machine's
    // finished products are fetched.
    case Action::PutIntoBuilding: return Back().Has(type, 1) ? Unload(Site()) : Take(type, production);
    case Action::Hire: return Hire(goal.CarrierType);
    case Action::VisitUpgradeTable: return VisitTable();
    case Action::Unlock:
    case Action::EarnMoney:
    case Action::Upgrade: break;
  }
  // These goals come down to a payment. A price equal to the money held is affordable; with less,
  // the empty result leaves the earning to the planner.
  const std::optional<Purchase> purchase = PurchaseOfLesson();
  return purchase && purchase->Price <= Money() ? std::optional(Buy(*purchase)) : std::nullopt;
}

}  // namespace playtest
