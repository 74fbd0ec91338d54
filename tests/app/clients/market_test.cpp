/*
 * Runs the customers' trade through the whole game and checks it after stretches of simulated
 * time: customers spawn, queue at a stall, take boards, pay, queue at the register, pay again and
 * leave. Many tests call Open, which launches a small level with fixed orders and lets in a set
 * number of customers. Orders have to be set before a launch, since Configure applies them during
 * it. The player is moved by warping, and where it stands decides whether the register serves and
 * which pile is emptied. Tests that clear the orders and write no level run on the real content.
 */
#include <limits>
#include <map>

#include "app/game_test.h"
#include "engine/animation/animator.h"
#include "engine/camera/virtual_camera.h"
#include "engine/content/check.h"
#include "engine/core/application.h"
#include "engine/ui/canvas.h"
#include "engine/ui/queries.h"
#include "mechanic/resources/unit.h"
#include "npc/clients/cash_register.h"
#include "npc/clients/gathering.h"
#include "npc/clients/spawning.h"
#include "npc/movement_target.h"
#include "shell/camera/cameras.h"

namespace {

using namespace mechanic;
using namespace npc;
using support::IsNear;
using testing::Contains;
using testing::HasSubstr;

constexpr int kMoney = 0;
constexpr int kBoards = 6;
constexpr int kNote = 5;  // the amount of one unit of money

// The real market and player, alone on a floor.
constexpr std::string_view kLevel = R"(
components: [NavMeshSurface: {}, NavMeshBakerComponent: {navMeshes: [.]}, ViewElement: {}]
children:
  - {name: Floor, components: [BoxCollider: {layer: Floor, size: [24, 1, 16], center: [6.5, -0.5, 0]}]}
  - {name: Player, template: people/Player, position: [15, 0, -5]}
  - name: Market
    template: places/Market
)";

class MarketTest : public support::GameTest {
 protected:
  // A fixed rate lets a test turn seconds into steps: 150 seconds are 4500 calls of Step.
  void SetUp() override { framesPerSecond = 30; }

  // Everybody wants three boards, pays one note at the stall and two at the register, and comes a second after the
  // last.
  void Open(int customers, std::string_view changes = "") {
    // The changes are appended to the text of the level, so their indentation decides where they
    // belong: four spaces continue the Market entry, two spaces begin a sibling of it.
    UseLevel(std::string(kLevel) + std::string(changes));
    Play();
    ClientsConfig& config = Config<ClientsConfig>();
    config.maxClientSpawnFromASingleSpawner = customers;
    config.lowerSpawnCooldownWithoutUpgrades = config.upperSpawnCooldownWithoutUpgrades = config.minSpawnCooldown = 1;
    // The spawner may already be counting down a longer cooldown from before the settings changed,
    // so that one is replaced as well.
    EntityNamed("Spawner").Set(SpawnCooldown{1});
    ASSERT_TRUE(RunUntil([&] { return Count<ClientTag, MovementTarget>() == customers; }));
    // With the limit at zero, nobody comes to replace a customer who leaves, and the tests can
    // count on exactly the number they asked for.
    config.maxClientSpawnFromASingleSpawner = 0;
  }

  void Configure() override {
    // An empty list leaves the orders of the content as they are, which the tests in the real
    // valley rely on.
    if (!orders.empty()) Config<ClientsConfig>().orderVariants = orders;
  }

  static std::vector<ecs::Entity> Customers() { return ecs::Filter<ClientTag>(World()).ToVector(); }
  // The money pile is an entity of its own below the counter, with its own inventory apart from
  // the counter's goods.
  static ecs::Entity PileOf(std::string_view counter) { return frame::EntityOf(*ObjectNamed(counter).Find("Money")); }
  static int MoneyAt(std::string_view counter) { return InventoryOf(PileOf(counter)).ResourceAmount(); }
  // Hands out the live line rather than a copy, so a reference taken once keeps showing the
  // current size and places.
  static WaitingLineComponent& LineAt(std::string_view counter) {
    return *EntityNamed(counter).Get<WaitingLine>().Line;
  }
  static bool ShowsBubble(ecs::Entity customer) {
    return frame::ObjectOf(customer).Find("WantsBoards/Bubble")->IsActive();
  }

  // The player is the entity with the CashierTag. Warping its agent puts it there at once, without
  // a walk that would take time and touch other zones on the way.
  static void PutPlayerAt(const engine::SceneObject& place) {
    ecs::Filter<CashierTag>(World()).First().Get<Navigation>().Agent->Warp(place.Position());
  }
  static void AttendRegister() { PutPlayerAt(ObjectNamed("CashierPlace")); }

  // The player stays at the pile afterwards. A test that needs the register attended again has to
  // call AttendRegister, and money that lands on the pile later is picked up too.
  void Collect(std::string_view stall) {
    PutPlayerAt(*ObjectNamed(stall).Find("Money/PayingPlace"));
    RunFor(3);
  }

  // One step asks for three boards and pays one note at the stall, and the whole order pays two
  // more at the register. A customer is thus worth 3 notes, or 15 in money.
  std::vector<OrderParameters> orders{{{{kBoards, 3, kMoney, 1}}, kMoney, 2}};
};

// Turns off the stall's own supply, so that its stock is exactly what a test gives it. The four
// leading spaces make this a key of the Market entry that ends the level's text.
constexpr std::string_view kNoRestocking =
    "    overrides: {BoardStall/Source: {components: [ResourceSourceComponent: {autoSpawnEnabled: false}]}}\n";

TEST_F(MarketTest, CustomersQueueAtAnEmptyRegisterAndPayInTurnOnceItIsAttended) {
  Open(3);
  const ecs::Entity walker = Customers().front();
  EXPECT_TRUE(ShowsBubble(walker));
  EXPECT_GT(frame::ObjectOf(walker).GetComponentInChildren<engine::Animator>()->GetFloat("WalkSpeed"), 0.2F);

  // Long enough for all three to be served at the stall and to line up at the register, where
  // nobody attends yet.
  RunFor(70);
  const WaitingLineComponent& line = LineAt("Register");
  ASSERT_EQ(line.Size(), 3);
  // The places are noted before anyone is served, because they shift as the line moves up. The map
  // is ordered by place, so the loop below follows the line from its front.
  std::map<int, ecs::Entity> byPlace;
  for (const ecs::Entity customer : Customers()) {
    byPlace[line.GetIndexInLine(customer)] = customer;
    EXPECT_THAT(frame::PositionOf(customer), IsNear(line.GetPositionInLine(customer), 0.3F));
    EXPECT_LT(engine::Angle(frame::ObjectOf(customer).Forward(), line.GetTargetRotation()), 5);
    EXPECT_EQ(InventoryOf(customer).ResourceAmountOfType(kBoards), 3);
    EXPECT_FALSE(ShowsBubble(customer));
  }
  // Three customers have left one note each on the pile, 15 in all. The wallet is still empty
  // because the player has not been near a pile.
  EXPECT_EQ(MoneyAt("BoardStall"), 3 * kNote);
  EXPECT_EQ(Wallet().Amount(), 0);

  AttendRegister();
  for (const auto& [place, customer] : byPlace) {
    // The capture is written with an initializer because a structured binding can't be captured
    // portably by its bare name.
    ASSERT_TRUE(RunUntil([&customer = customer] { return customer.Has<VisitedCashierTag>(); }));
    RunFor(0.5);  // on its way to the pile
    // The one being served has left the line: at place 0 two remain behind it, at place 2 none.
    EXPECT_EQ(line.Size(), 2 - place);
    ASSERT_TRUE(RunUntil([&customer = customer] { return customer.Has<CompletedCashRegisterTag>(); }));
  }
  RunFor(1);
  Collect("BoardStall");
  // The stall's pile gives 3 notes. The other 6, two from each customer, reached the wallet while
  // the player stood at the register, so nothing has to be collected there: 9 notes are 45.
  EXPECT_EQ(Wallet().Amount(), 9 * kNote);
  EXPECT_EQ(MoneyAt("BoardStall"), 0);

  // What they carried off ends with them.
  ASSERT_TRUE(RunUntil([] { return Count<ClientTag>() == 0; }, 30));
  Step(2);
  // A unit that outlived the customer who carried it would still name that customer as its owner,
  // and the owner would no longer be alive.
  const ecs::Filter<BelongsTo> heldUnits(World());
  for (auto [unit, owner] : heldUnits) EXPECT_TRUE(owner.Entity.IsAlive());
}

// The stalls hold what the machines make and the building needs.
TEST_F(MarketTest, ThePlayerNeitherTakesFromAStallNorStocksIt) {
  UseLevel(std::string(kLevel) + std::string(kNoRestocking));
  Play();
  const ecs::Entity player = EntityNamed("Player");
  const ecs::Entity stall = EntityNamed("BoardStall");
  // Both sides hold boards, and in different numbers, so a transfer in either direction would
  // change the counts checked below.
  Give(player, kBoards, 2);
  Give(stall, kBoards, 3);
  PutPlayerAt(*ObjectNamed("BoardStall").Find("ServingPlace"));
  RunFor(3);
  EXPECT_EQ(InventoryOf(player).ResourceAmountOfType(kBoards), 2);
  EXPECT_EQ(InventoryOf(stall).ResourceAmountOfType(kBoards), 3);
}

TEST_F(MarketTest, OnlyTheFirstInLineStepsUpWhenStockArrives) {
  Open(3, kNoRestocking);
  RunFor(30);
  ASSERT_EQ(LineAt("BoardStall").Size(), 3);
  // Taken before any stock arrives, since the tag moves to the next customer once this one has
  // stepped out of the line.
  const ecs::Entity first = ecs::Filter<FirstInWaitingLineTag>(World()).First();

  // Two boards are fewer than the three that an order needs, so the line stays whole. The third
  // board completes the amount, and just one customer goes.
  Give(EntityNamed("BoardStall"), kBoards, 2);
  EXPECT_EQ(LineAt("BoardStall").Size(), 3);
  Give(EntityNamed("BoardStall"), kBoards, 1);
  RunFor(10);
  EXPECT_TRUE(first.Has<CompletedOrder>());
  EXPECT_EQ(LineAt("BoardStall").Size(), 2);
}

// The camera leans so that what a customer wants stands clear of the screen's edge and of the controls along it.
TEST_F(MarketTest, TheViewKeepsTheOrderOfOneWhoWaitsBesideThePlayerInSight) {
  // Without stock the customer stays in line with its bubble shown for as long as the test needs.
  Open(1, kNoRestocking);
  RunFor(25);
  const ecs::Entity customer = Customers().front();
  ASSERT_TRUE(customer.Has<IsInWaitingLine>());
  ASSERT_TRUE(ShowsBubble(customer));
  // An upright, a wide and a very tall screen, since the margins and the scale of the canvas
  // depend on the shape.
  for (const engine::Int2 screen : {engine::Int2(720, 1280), engine::Int2(1280, 720), engine::Int2(1080, 2400)}) {
    SCOPED_TRACE(testing::PrintToString(screen));
    engine::Screen().Resize(screen);
    // Far enough to the side that a view centred on the player alone would push the customer
    // towards the edge.
    const engine::Vec3 besideHim = frame::PositionOf(customer) + engine::kRight * 5.5F + engine::kForward * 3.0F;
    ecs::Filter<CashierTag>(World()).First().Get<Navigation>().Agent->Warp(besideHim);
    RunFor(2);
    const engine::VirtualCamera& live = *engine::CameraBrain::LiveCamera();
    const engine::Margins& margin = live.Owner().RequireComponent<shell::GoalFraming>().Current().margin;
    const float unit = engine::Canvas::ScreenScaleFactor();
    // The margins are in canvas units and the screen is in pixels, hence the factor: at a scale of
    // 1.5, a margin of 100 units takes 150 pixels from its side.
    const engine::Rect free{margin.Min * unit, engine::Vec2(engine::Screen().Size()) - margin.Max * unit};
    const engine::SceneObject& bubble = *frame::ObjectOf(customer).Find("WantsBoards/Bubble");
    const engine::Rect shown = engine::OnScreen(bubble, engine::RectTransform::Of(bubble)).value();
    // With both opposite corners inside the free area, the whole rectangle of the bubble is inside
    // it.
    EXPECT_TRUE(free.Contains(shown.Min) && free.Contains(shown.Max))
        << testing::PrintToString(shown.Min) << testing::PrintToString(shown.Max);
  }
}

TEST_F(MarketTest, OneWhoLeavesALineForAMoneyPileIsServedThere) {
  Open(1, kNoRestocking);
  RunFor(25);
  ASSERT_TRUE(Customers().front().Has<IsInWaitingLine>());
  // The goods go straight to the customer, past the empty stall. Its step is then complete while
  // it still stands in line, and it has to get to the pile from there.
  Give(Customers().front(), kBoards, 3);
  EXPECT_TRUE(RunUntil([] { return MoneyAt("BoardStall") == kNote; }));
}

TEST_F(MarketTest, AFullPileKeepsACustomerWaitingUntilItIsCollected) {
  Open(1);
  const int capacity = InventoryOf(PileOf("BoardStall")).GetMaxCapacityWithUpgrades();
  // Give counts units while the capacity is an amount of money, and a unit is worth 5: a capacity
  // of 100 would take 20 notes.
  Give(PileOf("BoardStall"), kMoney, capacity / kNote);
  RunFor(40);
  const ecs::Entity customer = Customers().front();
  // The customer has its boards, so the bubble is gone, but the order stays open until the pile
  // has room for its note.
  EXPECT_TRUE(customer.Has<OngoingOrder>());
  EXPECT_FALSE(ShowsBubble(customer));

  Collect("BoardStall");
  RunFor(3);
  EXPECT_TRUE(customer.Has<CompletedOrder>());
  // The player still stands at the pile when the customer pays, so that note is collected as well.
  // The two notes for the register are not in the sum, as nobody attends there.
  EXPECT_EQ(Wallet().Amount(), capacity + kNote);
}

TEST_F(MarketTest, TheMoneyOutlastsTheLevelAndTheRunButTheCustomersDoNot) {
  Open(2);
  // Stops at the first payment, while customers are still about and one note lies on the pile.
  ASSERT_TRUE(RunUntil([] { return MoneyAt("BoardStall") == kNote; }, 40));
  shell::StateFactory::CreateState<shell::RestartRoundState>(World());
  ASSERT_TRUE(RunUntil([] { return Count<ClientTag>() == 0; }));
  RunFor(1);
  EXPECT_EQ(Count<OrderResourceCounter>(), 0);
  EXPECT_EQ(MoneyAt("BoardStall"), kNote);

  // A new launch, so the note can come only from what was stored. The second launch below shows
  // that a collected pile is stored as empty too.
  Play();
  Collect("BoardStall");
  EXPECT_EQ(Wallet().Amount(), kNote);
  Play();
  EXPECT_EQ(MoneyAt("BoardStall"), 0);
}

TEST_F(MarketTest, WithoutARegisterOrARewardACustomerTakesItsGoodsAndLeaves) {
  // Neither the step nor the whole order pays anything. This must come before Open, which launches
  // the game and so applies the orders.
  orders = {{{{kBoards, 3, kMoney, 0}}, kMoney, 0}};
  Open(1, "    overrides: {Register: {active: false}}\n");
  const ecs::Entity customer = Customers().front();
  ASSERT_TRUE(RunUntil([&] { return customer.Has<CompletedOrder>(); }, 40));
  EXPECT_EQ(customer.Get<MovementTarget>().TargetEntity, EntityNamed("Exit"));
  EXPECT_FALSE(ShowsBubble(customer));
}

TEST_F(MarketTest, ACustomerChangesToAStallThatGetsStockOnlyAfterItsCooldown) {
  // A second stall, also without supply, with an inventory id of its own. Both begin empty, so the
  // customer's first choice doesn't depend on stock.
  Open(1, std::string(kNoRestocking) + R"(
  - name: Rival
    template: market/BoardStall
    position: [10, 0, 3]
    components: [InventoryComponent: {fixedInventoryId: rival}])");
  const ecs::Entity customer = Customers().front();
  const ecs::Entity chosen = customer.Get<MovementTarget>().TargetEntity;
  // Either stall may be the first choice, so the test works out which one was passed over.
  const ecs::Entity other = EntityNamed(chosen == EntityNamed("Rival") ? "BoardStall" : "Rival");

  // Enough for the whole order, yet the customer keeps to its stall because its cooldown still
  // runs.
  Give(other, kBoards, 3);
  EXPECT_EQ(customer.Get<MovementTarget>().TargetEntity, chosen);

  ASSERT_TRUE(RunUntil([&] { return !customer.Has<RetargetCooldown>(); }, 16));
  // After the cooldown, the arrival of one more board is enough to make the customer change over.
  Give(other, kBoards, 1);
  EXPECT_EQ(customer.Get<MovementTarget>().TargetEntity, other);
  // The count of those on their way moves with the customer. A stall that nobody heads for has no
  // such component at all, rather than one that holds zero.
  EXPECT_FALSE(chosen.Has<TargetedClients>());
  EXPECT_EQ(other.Get<TargetedClients>().TargetedByClientsCount, 1);
}

TEST_F(MarketTest, NobodyComesWhileTheSquareIsHidden) {
  UseLevel(kLevel);
  // Launch stops short of the round, so the square is already hidden when play begins.
  Launch();
  ObjectNamed("Square").SetActive(false);
  shell::StateFactory::CreateState<shell::GamePlayState>(World());
  RunFor(30);
  EXPECT_EQ(Count<ClientTag>(), 0);

  ObjectNamed("Square").SetActive(true);
  Step(2);
  // The first customer appears within two steps of the square being shown, with no further wait.
  EXPECT_EQ(Count<ClientTag>(), 1);
}

TEST_F(MarketTest, UnlocksRaiseTheLimitAtOddTotalsAndShortenTheCooldownAtEvenOnes) {
  UseLevel(kLevel);
  Play();
  ClientsConfig& config = Config<ClientsConfig>();
  config.clientSpawnLimitWithoutUpgrades = 1;
  config.maxClientSpawnFromASingleSpawner = 4;
  config.lowerSpawnCooldownWithoutUpgrades = config.upperSpawnCooldownWithoutUpgrades = 10;
  config.cooldownDecreasePerEveryEvenUpgrade = 3;
  config.minSpawnCooldown = 5;

  const ecs::Entity spawner = EntityNamed("Spawner");
  // Zones 1, 3 and 5 raise the limit from 1 to 2, 3 and 4, and a seventh can't pass the maximum of
  // 4. Zones 2 and 4 take 3 off the cooldown each: 10, then 7, then 4, which the minimum lifts to
  // 5. A cooldown of 0 marks a step in which nobody came because the limit was reached.
  const std::pair<int, float> expected[] = {{1, 0}, {2, 10}, {2, 0}, {3, 7}, {3, 0}, {4, 5}, {4, 0}, {4, 0}};
  for (const auto& [customers, cooldown] : expected) {  // by the number of unlocked zones
    // Without a cooldown the next step can spawn at once, so the limit alone decides whether
    // someone comes.
    spawner.Remove<SpawnCooldown>();
    Step();
    EXPECT_EQ(Count<ClientTag>(), customers);
    EXPECT_FLOAT_EQ(spawner.Get<SpawnCooldown>().RemainingTime, cooldown);
    // Added after the checks, so the first row is tested with no zone unlocked.
    World().NewEntity(UnlockableZoneTag{});
  }

  // Makes room beyond the four customers present, so that the pause is what separates the two
  // answers below.
  config.maxClientSpawnFromASingleSpawner = 9;
  engine::App().SetPaused(true);
  EXPECT_FALSE(spawner.Get<ClientSpawner>().Spawner->CanSpawn(9));
  engine::App().SetPaused(false);
  EXPECT_TRUE(spawner.Get<ClientSpawner>().Spawner->CanSpawn(9));
}

// In the real valley with the real orders. The player leaves the register only to empty the stalls' piles.
TEST_F(MarketTest, HalfAnHourOfTradeIsSteadyAndLeavesNothingBehind) {
  orders.clear();
  Play();
  std::map<ecs::Entity, int> secondsInTown;
  std::vector<int> entities;
  std::vector<int> objects;
  for (int round = 0; round < 6; ++round) {
    AttendRegister();
    // With three collections of 3 seconds, a round lasts 291 + 9 = 300 seconds, and six rounds
    // make the half hour.
    for (int second = 0; second < 291; ++second) {
      RunFor(1);
      for (const ecs::Entity customer : Customers()) ASSERT_LT(++secondsInTown[customer], 120) << "one is stuck";
    }
    for (const char* stall : {"BoardStall", "BrickStall", "GlassStall"}) Collect(stall);
    entities.push_back(World().EntityCount());
    objects.push_back(static_cast<int>(engine::Scenes().ObjectCount()));
  }
  // The wallet divided by 30 minutes gives the income per minute: 3600 in the wallet would be 120.
  EXPECT_THAT(Wallet().Amount() / 30, testing::AllOf(testing::Ge(100), testing::Le(140)));
  // Some hundred customers later, the counts differ by no more than the few who happen to be there.
  EXPECT_LT(entities.back(), entities.front() + 30);
  EXPECT_LT(objects.back(), objects.front() + 150);
}

// In the real valley: the customers' paths go round the gate's posts and the lamp posts, rather than through them.
TEST_F(MarketTest, CustomersWalkRoundThePostsOnTheirWay) {
  constexpr float kClearance = 0.45F;  // metres from a post's middle to a customer's: its half width and his body's
  orders.clear();
  Play();
  const engine::SceneObject& gate = *ObjectNamed("Market").Find("Road/Gate");
  // The gate's two posts stand 1.3 to either side of its middle along its own z axis, so they are
  // turned into world positions with the gate.
  std::vector<engine::Vec3> posts = {gate.TransformPoint({0, 0, 1.3F}), gate.TransformPoint({0, 0, -1.3F})};
  for (const char* lamp : {"LampPost1", "LampPost2", "LampPost3"}) posts.push_back(ObjectNamed(lamp).Position());
  AttendRegister();
  float nearest = std::numeric_limits<float>::max();
  // Looks at every single frame, since a customer could brush past a post between two coarser
  // samples.
  for (int frame = 0; frame < 150 * framesPerSecond; ++frame) {
    Step();
    for (const ecs::Entity customer : Customers()) {
      for (const engine::Vec3 post : posts) {
        nearest = std::min(nearest, glm::length(engine::Flat(frame::PositionOf(customer) - post)));
      }
    }
  }
  EXPECT_GT(nearest, kClearance);
}

TEST_F(MarketTest, TheContentCheckFindsWhatWouldKeepCustomersWaiting) {
  // Each of the two templates packs in several faults. This customer has a fixed id, which
  // customers of one kind would share, and can't store resource 0, the money.
  WriteContent("templates/Miser", R"(
template: people/CustomerChef
components: [InventoryComponent: {useFixedId: true, resourceTypeIdsOfWhatInventoryCanStore: [6, 7, 8]}])");
  WriteContent("templates/Broken", R"(
template: places/Market
overrides:
  BoardStall/Source: {components: [ResourceSourceComponent: {autoSpawnEnabled: false}]}
  Spawner: {components: [ClientSpawnerComponent: {clientVariantsPrefabs: [Miser]}]}
children:
  - {name: Bare, components: [ClientsCanTakeTagComponent: {}]}
  - name: Idle
    components:
      - ClientSpawnerComponent:
          clientsConfig:
            type: ClientsConfig
            orderVariants:
              - {}
              - orderSteps: [{requiredResourceTypeId: 7}]
              - orderSteps: [{requiredResourceAmount: 2}, {requiredResourceAmount: 2, rewardResourceAmount: 1}])");
  // The templates are read after a restart. The check works on the content alone, so no level has
  // to be launched.
  Restart();
  const std::vector<std::string> faults = engine::ContentCheck::Run();
  for (const char* fault : {"resource 6 is ordered, but no source", "needs a generated id", "to hold resource 0",
                            "need a waiting line", "need a money storage", "no customers to choose from",
                            "order 0 has no steps", "order 1 asks for nothing", "order 2 pays for goods"}) {
    EXPECT_THAT(faults, Contains(HasSubstr(fault))) << fault;
  }
}

}  // namespace

// In the real valley, with nobody to empty the stalls' piles: those who wait for room in one keep to the stall's line,
// and no two who stand still share a spot.
TEST_F(MarketTest, EachWhoWaitsHasAPlaceOfItsOwn) {
  orders.clear();
  Play();
  AttendRegister();
  int stillPairs = 0;
  // 2400 ticks of a quarter second are ten minutes, enough for the piles to fill up.
  for (int tick = 0; tick < 2400; ++tick) {
    RunFor(0.25F);
    const std::vector<ecs::Entity> customers = Customers();
    for (size_t a = 0; a < customers.size(); ++a) {
      // Starting after a compares each pair once and no customer with itself.
      for (size_t b = a + 1; b < customers.size(); ++b) {
        const engine::NavMeshAgent& first = *customers[a].Get<Navigation>().Agent;
        const engine::NavMeshAgent& second = *customers[b].Get<Navigation>().Agent;
        // Two may come close while one walks past the other, so only pairs in which both stand
        // still are judged.
        if (glm::length(first.Velocity()) > 0.1F || glm::length(second.Velocity()) > 0.1F) continue;
        const float apart = glm::distance(frame::PositionOf(customers[a]), frame::PositionOf(customers[b]));
        if (apart < 0.7F) ++stillPairs;
      }
    }
  }
  // Shows that the pile did get nearly full, to within three notes, so that customers really had
  // to wait for room.
  EXPECT_GE(MoneyAt("BoardStall"), InventoryOf(PileOf("BoardStall")).GetMaxCapacityWithUpgrades() - kNote * 3);
  EXPECT_EQ(stillPairs, 0);
}
