/*
 * Sends the player, and later a second walker, up and down the stairs between the surface and
 * three mine floors, with short taps, long holds and random input. Begin starts the game, opens
 * some floors and puts him at the head of the stairs; Hold, Tilt and Push then steer him. Settle
 * closes most rounds: it lets go, waits until the climb is over and checks that floor, depth,
 * camera, speed and animation agree. The player handle is shared by the helpers and has to be
 * fetched again once a new level has replaced him.
 */
#include <array>
#include <cmath>
#include <set>

#include "app/game_test.h"
#include "engine/camera/virtual_camera.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "frame/particles.h"
#include "game/mining/drops.h"
#include "game/mining/minable.h"
#include "game/stairs/player_climb.h"
#include "game/states/ids.h"
#include "mechanic/upgrades/screen_closing.h"
#include "shell/services/pause.h"

namespace {

using namespace game;
using engine::Key;
using engine::PointerChange;
using engine::Vec2;
using engine::Vec3;

// Indexed by depth: 0 is the surface and each floor lies 5 lower.
constexpr std::array kFloorHeights = {0.0F, -5.0F, -10.0F, -15.0F};
constexpr Vec3 kStairHead{0, 0, -10.4F};
constexpr float kGalleryMiddle = -14.6F;  // along Z
constexpr Vec2 kThumb{360, 400};          // where the joystick is pressed

// The real valley, with the player at the head of its stairs.
class StairsTest : public support::GameTest {
 protected:
  void Begin(int minesLevel) {
    Play();
    player = EntityNamed("Player");
    BuyMines(minesLevel);
    Agent().Warp(kStairHead);
    Step();
  }

  void BuyMines(int level) {
    mechanic::UpgradesData::SetCurrentLevel(IdOf(UpgradeTypes::MinesUpgradeId), level, World());
    Step();
  }

  // All other input is released first, so one key is down at a time and the stick is up.
  void Hold(Key held) {
    LetGo();
    engine::Input().Queue(engine::KeyInput{held, true});
  }

  void Tilt(Vec2 direction) {
    // A stick already held is only moved, which lets a test change direction without letting go.
    // Otherwise the press has to be seen for a few frames before the drag, since the drag is
    // measured from it.
    if (!engine::Input().PrimaryButton().Held) {
      LetGo();
      engine::Input().Queue(engine::PointerInput{PointerChange::Pressed, kThumb});
      Step(2);
    }
    engine::Input().Queue(engine::PointerInput{PointerChange::Moved, kThumb + direction * 200.0F});
  }

  static void LetGo() { engine::Input().QueueReleaseOfAll(); }

  void Push(Key key, double seconds) {
    Hold(key);
    RunFor(seconds);
    LetGo();
  }

  // Returns the metres walked.
  float StepAside(Key key) {
    const Vec3 before = Position();
    Push(key, 0.1);
    Step(2);
    return glm::distance(Position(), before);
  }

  engine::NavMeshAgent& Agent() const { return *player.Get<mechanic::Navigation>().Agent; }
  Vec3 Position() const { return frame::PositionOf(player); }
  int Depth() const { return player.Get<DepthMeter>().CurrentDepth; }
  bool IsLocked() const { return player.Has<LockMovementTag>(); }
  static std::string LiveCamera() { return engine::CameraBrain::LiveCamera()->Owner().Name(); }

  // Lets go, waits for the climb to end, and checks all that must hold between climbs. Returns the floor.
  int Settle() {
    // The release needs a few frames to take effect; asked at once, the lock might not yet show a
    // climb that is just beginning.
    LetGo();
    Step(3);
    EXPECT_TRUE(RunUntil([this] { return !IsLocked(); }, 6)) << "locked at " << testing::PrintToString(Position());
    EXPECT_FALSE(player.Has<OnStairs>() || player.Has<PlayerTargetStairsZone>() || Agent().IsStopped());
    EXPECT_NEAR(Position().y, kFloorHeights.at(Depth()), 0.05);
    EXPECT_EQ(LiveCamera(), Depth() == 0 ? "DefaultCamera" : "MinesCamera");
    EXPECT_EQ(Agent().speed, player.Get<mechanic::Navigation>().MaxSpeedWithoutUpgrades);

    // The two steps are added together because a wall may block one side. They also lead him back
    // to about where he stood.
    EXPECT_GT(StepAside(Key::A) + StepAside(Key::D), 0.2) << "stuck at " << testing::PrintToString(Position());
    EXPECT_EQ(player.Get<PlayerAnimator>().Animator->animator->CurrentState().Name, "Move");
    return Depth();
  }

  ecs::Entity player;
};

TEST_F(StairsTest, ATapClimbsOneFloor) {
  Begin(3);
  // The second 3 is a push down from the lowest floor, which must leave him there.
  for (const int floor : {1, 2, 3, 3}) {
    Push(Key::S, 0.2);
    EXPECT_EQ(Settle(), floor);
  }
  for (const int floor : {2, 1, 0}) {
    Push(Key::W, 0.3);
    EXPECT_EQ(Settle(), floor);
  }
}

TEST_F(StairsTest, AHeldStickGoesStraightOnAsFarAsTheFloorsAreOpen) {
  Begin(0);
  for (int level = 0; level <= 3; ++level) {
    BuyMines(level);
    Agent().Warp(kStairHead);
    std::set<int> floorsStoodOn;
    Tilt({0, -1});
    for (int frame = 0; frame < 9 * framesPerSecond; ++frame) {
      Step();
      floorsStoodOn.insert(Depth());
    }
    // Depth changes only where he ends up, not on the floors he passes: with three floors open the
    // set is 0 and 3, without 1 and 2. With none open, both entries are 0 and the set has one
    // member.
    EXPECT_EQ(floorsStoodOn, (std::set{0, level}));
    EXPECT_EQ(Settle(), level);

    Tilt({0, 1});
    EXPECT_TRUE(RunUntil([this] { return Depth() == 0; }, 9));
    EXPECT_EQ(Settle(), 0);
  }
}

TEST_F(StairsTest, OnlyAMainlyVerticalPushStartsAClimb) {
  Begin(1);
  for (const float south : {0.707F, 0.75F, 0.76F}) {
    // Checks the push of the round before. Neither 0.707, about a diagonal, nor 0.75 may lock him;
    // 0.76 comes last and is checked after the loop.
    EXPECT_FALSE(IsLocked());
    World().NewEntity(InputMove2DSignal{{0, -south}});
    Step();
  }
  EXPECT_TRUE(IsLocked());
}

TEST_F(StairsTest, WithAKeyAndTheStickBothHeldTheStickCountsToo) {
  Begin(1);
  // Away from the head of the stairs, so that the direction can be read without a climb starting.
  Agent().Warp({0, 0, -5});
  World().NewEntity(InputMove2DSignal{{0, 1}});
  // Two opposite pushes arrive in one frame, and the second must not be lost behind the first.
  World().NewEntity(InputMove2DSignal{{0, -1}});
  Step();
  EXPECT_EQ(player.Get<PlayerClimbInputDirection>().Direction, -1);
}

TEST_F(StairsTest, TurningBackFromTheSurfaceBringsBackTheMinesCamera) {
  Begin(2);
  Push(Key::S, 0.2);
  ASSERT_EQ(Settle(), 1);
  // A moment of walking up is enough to switch to the surface camera, well before he gets there.
  // Turning round must undo that, and the longer push then carries him past floor 1 to floor 2.
  Push(Key::W, 0.05);
  EXPECT_EQ(LiveCamera(), "DefaultCamera");
  Push(Key::S, 0.6);
  EXPECT_EQ(Settle(), 2);
}

TEST_F(StairsTest, ARoundWonInMidClimbLeadsToAFreshStartOnTheSurface) {
  Begin(3);
  Push(Key::S, 1);
  ASSERT_TRUE(player.Has<OnStairs>());
  shell::StateFactory::CreateState<shell::RoundCompletedState>(World());
  RunFor(3);
  shell::StateFactory::CreateState<shell::NextLevelState>(World());
  // The old player dies with the old level, and the handle with him, so it is looked up again by
  // name below.
  ASSERT_TRUE(RunUntil([this] { return !player.IsAlive(); }));
  RunFor(10);
  shell::StateFactory::CreateState<shell::GamePlayState>(World());
  player = EntityNamed("Player");
  EXPECT_EQ(Settle(), 0);

  Agent().Warp(kStairHead);
  Push(Key::S, 9);
  EXPECT_EQ(Settle(), 3);
}

TEST_F(StairsTest, EachFloorIsOpenedWithItsOwnEffect) {
  Begin(0);
  using enum frame::ParticleType;
  int level = 0;
  for (const auto expected : {UnlockMinesLvl1, UnlockMinesLvl2, UnlockMinesLvl3}) {
    RunFor(3);
    BuyMines(++level);
    std::vector<float> heights;
    for (auto [effect, particle] : ecs::Filter<frame::VFXParticle>(World())) {
      const engine::SceneObject& object = frame::ObjectOf(effect);
      if (particle.ParticleType == expected && object.IsActive()) heights.push_back(object.Position().y);
    }
    // Exactly two effects of the type must be showing: one within 2 of the opened floor's height
    // and one above the ground.
    EXPECT_THAT(heights, testing::UnorderedElementsAre(testing::FloatNear(kFloorHeights.at(level), 2), testing::Gt(0)));
  }
}

TEST_F(StairsTest, EveryWallCanBeDugToItsEndAndDropsAllItsUnitsOnTheGalleryFloor) {
  Begin(3);
  Config<mechanic::ResourcesConfig>().resourceCollectionFromGroundRadius = 0;  // so that all of them stay to be counted
  for (int floor = 1; floor <= 3; ++floor) {
    Push(Key::S, 0.3);
    ASSERT_EQ(Settle(), floor);
    // He returns here after each wall, so the next one is also approached from the landing.
    const Vec3 landing = Position();
    int yield = 0;
    for (auto [wall, minable, depth] : ecs::Filter<MinableResource, ResourceDepth>(World())) {
      if (depth.Depth != floor) continue;
      yield += minable.TotalResourceUnitsCountToSpawn;
      Hold(frame::PositionOf(wall).x > 0 ? Key::D : Key::A);
      EXPECT_TRUE(RunUntil([&wall = wall] { return wall.Has<DeadTag>(); }, 40));
      LetGo();
      Agent().Warp(landing);
    }
    int dropped = 0;
    for (const ecs::Entity drop : ecs::Filter<OnGroundResourceStorageTag>(World()).ToVector()) {
      const Vec3 position = frame::PositionOf(drop);
      // The height leaves out drops from the other floors. A unit that fell outside the gallery's
      // width is not counted either, and the totals then differ.
      if (std::abs(position.y - kFloorHeights.at(floor)) < 0.05F && std::abs(position.z - kGalleryMiddle) < 1.1F)
        ++dropped;
    }
    // Without this, a floor on which no wall was found would pass with 0 equal to 0.
    EXPECT_GT(yield, 0);
    EXPECT_EQ(dropped, yield);
  }
}

// The parameter is both the frame rate and the seed, so a failing run can be repeated exactly. The
// order of the random draws is part of that: adding or moving one changes everything after it.
class RandomClimbsTest : public StairsTest, public testing::WithParamInterface<int> {
 protected:
  void DoSomething() {
    const bool isUp = _random.Range(0, 2) == 0;
    // The upper bound is left out, so twelve values are drawn: four hold a key, three push the
    // stick mostly up or down, and the other five have one action each.
    switch (_random.Range(0, 12)) {
      case 0: LetGo(); break;
      case 1: World().NewEntity(mechanic::BakeNavMeshTag{}); break;
      case 2: SetPaused(!_isPaused); break;
      case 3: Tilt(_random.InsideUnitCircle()); break;
      case 4:  // a screen opens or closes
        // True in two cases out of three, so the joystick is on more often than off.
        World().NewEntity(mechanic::ToggleJoystickSignal{_random.Range(0, 3) > 0});
        break;
      case 5:
      case 6:
      case 7: Tilt({_random.Range(-0.3F, 0.3F), isUp ? 1 : -1}); break;
      default: Hold(isUp ? Key::W : Key::S);
    }
    // Many changes of mind within a few frames, as well as pushes that last for floors.
    Step(_random.Range(0, 2) == 0 ? _random.Range(1, 4) : _random.Range(1, framesPerSecond * 2));
  }

  void SetPaused(bool isPaused) {
    _isPaused = isPaused;
    shell::GamePauserProvider::PauseGame({}, isPaused, {});
  }

  engine::Random _random{static_cast<uint64_t>(GetParam())};

 private:
  bool _isPaused = false;
};

TEST_P(RandomClimbsTest, AlwaysEndOnAFloorFreeToMoveWithTheRightDepthAndCamera) {
  constexpr int kRounds = 80;
  framesPerSecond = GetParam();
  Begin(0);
  std::array<int, kFloorHeights.size()> endings{};
  int level = 0;
  // Stops at the first failing round, because later ones would start from a broken state.
  for (int round = 0; round < kRounds && !HasFailure(); ++round) {
    SCOPED_TRACE(round);
    for (int actions = _random.Range(2, 9); actions > 0; --actions) {
      DoSomething();
      // Floors open one by one: the first in round 1, the second in round 11 and the third in
      // round 21. The remaining rounds have all of them.
      if (level < 3 && round > level * 10) BuyMines(++level);
    }
    // The random actions may have left the game paused or the joystick off, and then Settle would
    // wait in vain or find him unable to step aside.
    SetPaused(false);
    World().NewEntity(mechanic::ToggleJoystickSignal{true});
    const int floor = Settle();
    EXPECT_LE(floor, level);
    ++endings.at(floor);
    // On the surface he may have wandered off, so he is put back near the stairs, at a slightly
    // different spot each time.
    if (floor == 0) Agent().Warp(kStairHead + Vec3{_random.Range(-1.0F, 1.0F), 0, _random.Range(-1.0F, 0.5F)});
    if (floor != 0) Agent().Warp({_random.Range(-1.5F, 1.5F), Position().y, Position().z + _random.Range(-1.0F, 1.0F)});
  }
  // Each floor must have been an ending at least once, or the rounds have not tried them all.
  EXPECT_THAT(endings, testing::Each(testing::Gt(0)));
}

TEST_P(RandomClimbsTest, TakeAWalkerWhoKeepsChangingItsMindToItsLastDestination) {
  framesPerSecond = GetParam();
  Begin(3);
  // The depth meter is on the entity before the figure is attached, so the stairs have a depth to
  // update from the start.
  const ecs::Entity walker = World().NewEntity(DepthMeter{});
  Spawn(R"(
template: looks/Person
position: [2, 0, -10]
components:
  - ViewElement: {}
  - NavMeshAgent: {}
  - NavigationComponent: {agent: ., navigationConfig: config/navigation/Player}
  - PlayerAnimatorComponent: {animator: ., resourcesConfig: config/ResourcesConfig})")
      .RequireComponent<frame::ViewElement>()
      .Spawn(walker, World());
  engine::NavMeshAgent& agent = *walker.Get<mechanic::Navigation>().Agent;

  for (int round = 0; round < 20; ++round) {
    int floor = 0;
    for (int changes = _random.Range(1, 6); changes > 0; --changes) {
      // One to five destinations are set in a row, and only the last is compared.
      floor = _random.Range(0, 4);
      agent.SetDestination({2, kFloorHeights.at(floor), floor == 0 ? kStairHead.z : kGalleryMiddle});
      DoSomething();  // the player shares the stairs
    }
    SetPaused(false);
    const auto hasArrived = [&] { return glm::distance(frame::PositionOf(walker), *agent.Destination()) < 0.5F; };
    // Being near the goal is not enough: the climb must be over as well before the depth is read.
    ASSERT_TRUE(RunUntil([&] { return hasArrived() && !walker.Has<OnStairs>(); }, 15)) << "round " << round;
    EXPECT_EQ(walker.Get<DepthMeter>().CurrentDepth, floor);
  }
}

INSTANTIATE_TEST_SUITE_P(FrameRates, RandomClimbsTest, testing::Values(20, 30, 60, 90, 144));

}  // namespace
