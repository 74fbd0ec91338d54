/*
 * Steers the player with queued keys, stick drags and raw move signals on a bare field, then
 * compares where he ends up with his configured speed. Travel supplies most of those measurements
 * by running one second of frames and subtracting positions. Input stays as it was left, so a
 * later step of a test builds on the keys still held from an earlier one. The last test leaves
 * movement aside and follows money from a full pile into the wallet.
 */
#include "app/mining/mining_test.h"
#include "game/player/movement.h"
#include "game/transform/grinder.h"
#include "mechanic/transfer/transfer.h"

namespace {

using engine::Key;
using engine::Vec3;
using support::IsNear;

class PlayerTest : public support::MiningTest {
 protected:
  static float Speed() { return Player().Get<mechanic::Navigation>().MaxSpeedWithoutUpgrades; }

  // Where a second of frames takes him.
  Vec3 Travel() {
    const Vec3 from = PlayerPosition();
    Step(framesPerSecond);
    return PlayerPosition() - from;
  }
};

TEST_F(PlayerTest, StandsUntilPlayBeginsAndThenMovesAtFullSpeedInTheFrameOfTheKey) {
  UseField("");
  Launch();
  World().NewEntity(game::InputMove2DSignal{{1, 0}});
  Step();
  EXPECT_THAT(PlayerPosition(), IsNear(Vec3(0), 0.001F));

  Play();
  SetKey(Key::W, true);
  SetKey(Key::D, true);
  Step();
  const Vec3 northEast = glm::normalize(Vec3(1, 0, 1));
  // One step has run since the keys went down, so he must already have covered a sixtieth of a
  // second's walk, with the diagonal no faster than a straight line.
  EXPECT_THAT(PlayerPosition(), IsNear(northEast * Speed() / 60.0F, 0.001F));
  EXPECT_THAT(frame::ObjectOf(Player()).Forward(), IsNear(northEast, 0.001F));

  // W and D are still down, so only the tag can account for his standing still.
  Player().Get<game::LockMovementTag>();
  EXPECT_THAT(Travel(), IsNear(Vec3(0), 0.001F));
}

TEST_F(PlayerTest, TheStickScalesThePaceAndTheKeysWinOverIt) {
  PlayWith("");
  const engine::Vec2 centre(360, 500);
  engine::Input().Queue(engine::PointerInput{engine::PointerChange::Pressed, centre});
  Step();
  const float radius = Config<shell::JoystickConfig>().Radius;
  engine::Input().Queue(engine::PointerInput{engine::PointerChange::Moved, centre + engine::Vec2(radius / 2, 0)});
  Step(2);
  EXPECT_THAT(Travel(), IsNear(Vec3(Speed() / 2, 0, 0), 0.02F));
  // Half the radius gives half the speed, but the ratio comes out as 0.25, so it must not be read
  // as the pace itself.
  EXPECT_NEAR(Player().Get<game::MovingUnit>().CurrentSpeedRatio, 0.25F, 0.01F);

  // The stick is still pushed east; the expected travel has no eastward part, so the key replaces
  // it and is not added to it.
  SetKey(Key::S, true);
  EXPECT_THAT(Travel(), IsNear(Vec3(0, 0, -Speed()), 0.02F));

  // S is still held here, so switching the joystick off silences the keys too.
  Config<shell::JoystickConfig>().isEnabled = false;
  Step();
  EXPECT_THAT(Travel(), IsNear(Vec3(0), 0.001F));
}

TEST_F(PlayerTest, SlidesAlongSceneryButHaltsAtAWall) {
  PlayWith(R"(
- {name: Fence, position: [0, 0.5, 1], components: [BoxCollider: {size: [20, 1, 0.2]}]}
- {name: Gate, position: [5, 0.5, 0], components: [BoxCollider: {layer: Wall, size: [0.2, 1, 6]}, Rigidbody: {isKinematic: true}]}
)");
  SetKey(Key::W, true);
  SetKey(Key::D, true);
  EXPECT_NEAR(Travel().x, Speed() * std::sqrt(0.5F), 0.1F);
  EXPECT_LT(PlayerPosition().z, 0.7F);

  RunFor(2);
  // The gate's near face is at 5 - 0.1 = 4.9, and the agent's radius of 0.4 keeps his centre at
  // 4.5.
  EXPECT_NEAR(PlayerPosition().x, 4.5F, 0.15F);
}

TEST_F(PlayerTest, MoneyThatTheGrindersPileCannotShowGoesStraightToTheWallet) {
  PlayWith(R"(
- name: Takings
  position: [8, 0, 8]
  components:
  - ViewElement: {}
  - InventoryComponent: {fixedInventoryId: takings, resourceTypeIdsOfWhatInventoryCanStore: [0], resourcesConfig: config/ResourcesConfig}
  - StackResourceStorage: {MaxStorageCapacity: 3}
  - GrinderMoneyStorageComponent: {}
)");
  const ecs::Entity takings = EntityNamed("Takings");
  const int unit = Config<mechanic::ResourcesConfig>().GetResourceParameters(0).resourceAmountInOneUnit;
  const int before = Wallet().Amount();
  for (int i = 0; i < 5; ++i) Give(takings, 0, 1);
  ASSERT_EQ(Wallet().Amount(), before);

  World().NewEntity(mechanic::TransferResourceSignal{{takings, Player(), 0}});
  Step();
  // Five units went into a pile that holds three. The two left over are paid at once, one more
  // arrives within the second, and two stay in the pile.
  EXPECT_EQ(Wallet().Amount(), before + 2 * unit);
  RunFor(1);
  EXPECT_EQ(Wallet().Amount(), before + 3 * unit);
  EXPECT_EQ(mechanic::InventoryOf(takings).ResourceAmount(), 2 * unit);
}

}  // namespace
