// The factory, the pool, the particle display and the lifetime systems, together as they stand in the update list.

#include "app/game_factory.h"
#include "engine/particles/particle_system.h"
#include "frame/frame_test.h"
#include "frame/lifetime.h"
#include "frame/particles.h"

namespace app {
namespace {

using engine::kIdentity;
using engine::Vec3;
using frame::ParticleType;

// Puts a single effect into the pool at start-up, so that a second request at the same time finds
// the pool empty.
class FillPool final : public ecs::InitSystem {
 public:
  void Init() override { _pooling->CreateParticles(1); }

 private:
  ecs::Service<frame::IObjectPooling> _pooling{this};
};

class Services : public support::FrameTest {
 protected:
  Services() { options.ContentDirs.resize(1); }  // without the game's own records

  void RegisterTypes(engine::TypeRegistry& types) override {
    FrameTest::RegisterTypes(types);
    types.Add<MyServicesProvider>();
  }

  // The records are written and the container installed before the runner is switched on, because
  // switching it on builds the world and fills the pool from them.
  void SetUp() override {
    FrameTest::SetUp();
    WriteContent("resources/Data/Particles/Confetti", R"(
type: ParticleData
particleType: Confetti
template: {components: [ParticleSystem: {duration: 0.5, loop: true}]})");
    WriteContent("resources/Data/Carriers/Helper", R"(
type: CarrierData
carrierType: BuildingResourceHelper
template:
  components: [CarrierTemplate: {}]
  children: [{name: Hand, active: false, components: [TutorialHandTemplate: {}]}])");
    WriteContent("resources/Data/Buildings/Hut", R"(
type: BuildingData
template: {components: [ViewElement: {}], children: [{name: Door, components: [ViewElement: {}]}]})");

    InstallAppContainer();
    // The services come first because the systems of the second provider use them, and the
    // lifetime systems come last.
    PrepareRunner("{systemProviders: [{type: MyServicesProvider}, First, {type: ObjectsLifetimeServiceProvider}]}");
    Provider("First").Fill = [](ecs::SystemGroup& group, ecs::SystemGroup& endFrame, auto&) {
      group.Add<FillPool>().Add<frame::ShowParticle>().Add<frame::WaitTimerSystem>();
      // The signals are removed at the end of the frame, so a request is acted on once.
      endFrame.AddRemoval<frame::ShowParticleSignal>().AddRemoval<frame::LevelSpawnedSignal>();
    };
    runner->SetActive(true);
    // One effect was made, so the first match is the only one.
    pooled = ecs::Filter<frame::PooledParticleTag>(World()).First();
  }

  static std::shared_ptr<frame::IGameFactory> Factory() {
    return frame::AppContainer::Instance()->Component<frame::IGameFactory>();
  }

  void Request(ParticleType type) { World().NewEntity(frame::ShowParticleSignal{type, kSpot}); }

  template <class Component>
  int Count() {
    return ecs::Filter<Component>(World()).Count();
  }

  // Parked means all four at once: tagged, inactive, moved far off and placed under the pool's own
  // object. An effect that meets only some of them was put away incompletely.
  bool IsParked() const {
    const engine::SceneObject& object = frame::ObjectOf(pooled);
    return pooled.Has<frame::InPool>() && !object.IsActive() && object.Position() == Vec3(-9999) &&
           object.Path().find("ObjectPool/ParticlePool/") != std::string::npos;
  }

  const Vec3 kSpot{1, 2, 3};
  ecs::Entity pooled;
};

TEST_F(Services, AParkedEffectIsReusedAndAnExtraOneIsDestroyedWhenItStops) {
  ASSERT_TRUE(IsParked());
  const int objects = engine::Scenes().ObjectCount();
  // None and CarrierPuff have no record here and must yield nothing. Of the two Confetti requests,
  // the first can take the parked effect and the other needs a new one, which makes two.
  for (const auto type :
       {ParticleType::None, ParticleType::CarrierPuff, ParticleType::Confetti, ParticleType::Confetti}) {
    Request(type);
  }
  Step();
  EXPECT_EQ(Count<frame::VFXParticle>(), 2);
  EXPECT_EQ(frame::PositionOf(pooled), kSpot);
  EXPECT_TRUE(frame::ObjectOf(pooled).RequireComponent<engine::ParticleSystem>().IsPlaying());

  // The record asks for a loop, yet the effect must stop by itself: it lasts 0.5 seconds and has
  // to be gone after one.
  RunFor(1);
  EXPECT_TRUE(IsParked());
  // Only the pooled entity is left, and the object count is back where it began, so the extra
  // effect has left nothing behind.
  EXPECT_EQ(World().EntityCount(), 1);
  EXPECT_EQ(engine::Scenes().ObjectCount(), objects);
}

TEST_F(Services, ANewLevelParksAnEffectAndOneThatHadJustStoppedStillPlaysNextTime) {
  Request(ParticleType::Confetti);
  // Stops at the frame in which the effect has been marked for the pool but not yet put there, so
  // that the new level arrives in between.
  ASSERT_TRUE(RunUntil([&] { return pooled.Has<frame::PutToPoolTag>(); }));
  World().NewEntity(frame::LevelSpawnedSignal{});
  Step();
  EXPECT_TRUE(IsParked());
  // The mark outlasts the parking. If it still counted at the next showing, the effect would be
  // put away at once, which the three steps below would reveal.
  EXPECT_TRUE(pooled.Has<frame::PutToPoolTag>());

  Request(ParticleType::Confetti);
  Step(3);
  EXPECT_FALSE(IsParked());
}

TEST_F(Services, CountdownsEndInTheRunThatReachesZero) {
  // A frame lasts 1/16 = 0.0625 seconds, which floats hold exactly. A countdown of 0.25 therefore
  // has 0.0625 left after three steps and reaches zero in the fourth, with no rounding to shift it
  // by a frame.
  framesPerSecond = 16;
  Request(ParticleType::Confetti);
  Step();
  // Set after the first step, when the effect is out of the pool, so that its countdown starts
  // together with the others.
  pooled.Set(frame::TimedPutToPool{0.25F});
  const ecs::Entity doomed[] = {
      World().NewEntity(frame::DestroyTag{0.25F}),
      World().NewEntity(frame::TimedDestructionTag{0.25F}, frame::LevelEntityTag{}),
      World().NewEntity(frame::TimedPutToPool{0.25F}, frame::PooledEntityTag{}),  // has no object to park
      World().NewEntity(frame::WaitTimer{0.25F}),
  };
  const ecs::Entity owned = World().NewEntity(frame::TimedDestructionTag{0.25F}, frame::WithDestructorTag{});

  Step(3);
  EXPECT_FALSE(IsParked());
  for (const ecs::Entity entity : doomed) EXPECT_TRUE(entity.IsAlive());
  Step();
  EXPECT_TRUE(IsParked());
  for (const ecs::Entity entity : doomed) EXPECT_FALSE(entity.IsAlive());
  // An entity with a destructor of its own is not removed by the countdown. It is marked for
  // destruction instead and loses the timer, so the countdown cannot end twice.
  EXPECT_TRUE(owned.Has<frame::ToDestroyTag>());
  EXPECT_FALSE(owned.Has<frame::TimedDestructionTag>());
}

TEST_F(Services, CarriersAndBuildingsAreLevelEntitiesAndAHiddenHandGetsAnEntityOfItsOwn) {
  // No record exists for this carrier type, and the factory answers with a null entity.
  EXPECT_TRUE(Factory()->SpawnCarrier(frame::CarrierType::WoodCarrier, kSpot, kIdentity).IsNull());
  const ecs::Entity carrier = Factory()->SpawnCarrier(frame::CarrierType::BuildingResourceHelper, kSpot, kIdentity);
  EXPECT_EQ(frame::PositionOf(carrier), kSpot);
  EXPECT_NE(frame::EntityOf(*frame::ObjectOf(carrier).Find("Hand")), carrier);
  // The hand has an entity too but is not counted, so only the carrier itself carries the level
  // tag.
  EXPECT_EQ(Count<frame::LevelEntityTag>(), 1);

  Factory()->SpawnBuilding(1, kSpot, kIdentity);
  Factory()->SpawnBuilding(0, kSpot, kIdentity);
  EXPECT_EQ(Count<frame::LevelEntityTag>(), 3);
}

TEST_F(Services, ASecondBuildKeepsTheFactoryAndGivesItTheNewWorld) {
  // Holding the old factory keeps it alive, so a new one could not turn up at the same address and
  // pass for it.
  const auto factory = Factory();
  runner->SetActive(false);
  runner->SetActive(true);
  EXPECT_EQ(Factory(), factory);
  // The world is new after the restart, so this effect was created in it by the same factory.
  EXPECT_EQ(Count<frame::InPool>(), 1);
}

}  // namespace
}  // namespace app
