/*
 * Runs particle effects for set stretches of time and checks what they draw and when they report
 * their end. Effects come from a YAML snippet with one emitter or from the game's templates. Drawn
 * reads the particles back as draw items, while `stops` counts the end events of all the effects a
 * test watches.
 */
#include "engine/particles/particle_system.h"

#include "support/engine_test.h"

namespace {

using namespace engine;
using support::IsNear;

class ParticleSystemTest : public support::EngineTest {
 protected:
  ParticleSystem& SpawnEffect(std::string_view fields, std::string_view emitter) {
    return Watch(Spawn(
        fmt::format("components: [ParticleSystem: {{{}, emitters: [{{model: effects/Puff, {}}}]}}]", fields, emitter)));
  }

  ParticleSystem& Watch(SceneObject& object) {
    auto& effect = object.RequireComponent<ParticleSystem>();
    effect.Stopped.Subscribe(effect, [this] { ++stops; });
    return effect;
  }

  static std::vector<DrawItem> Drawn(const ParticleSystem& effect) {
    std::vector<DrawItem> items;
    DrawList list(items, nullptr);
    effect.Draw(list);
    return items;
  }

  int stops = 0;
};

TEST_F(ParticleSystemTest, ABurstFliesFallsAndChangesFromWhereTheObjectStoodWhenItBegan) {
  ParticleSystem& effect = SpawnEffect("duration: 0.1", R"(count: 1, life: 2, speed: 4, direction: [0, 0, 1],
      gravity: 10, size: 2, sizeOverLife: [[0, 1], [0.5, 3]], colors: ["#ff0000"], endColor: "#0000ff")");
  effect.Owner().SetPosition({0, 20, 0});
  effect.Owner().SetRotation(Euler({0, 90, 0}));
  Step();
  effect.Owner().SetPosition(kZero);
  Step(59);
  // Sixty steps make one second, half of the life. The object's turn sends +Z to +X, so x is 4,
  // and y is 20 - 10 / 2 = 15. Size is 2 * 3, and the tint is midway between red and blue.
  const DrawItem particle = Drawn(effect).at(0);
  EXPECT_THAT(Vec3(particle.Matrix[3]), IsNear(Vec3(4, 15, 0), 1e-3F));
  EXPECT_NEAR(glm::length(particle.Matrix[0]), 6, 1e-3);
  EXPECT_THAT(particle.Tint, IsNear(Vec4(0.5F, 0, 0.5F, 1), 1e-3F));
}

TEST_F(ParticleSystemTest, EmitsTheSameAtAnyFrameRate) {
  for (const int rate : {10, 60, 240}) {
    framesPerSecond = rate;
    ParticleSystem& effect = SpawnEffect("duration: 0.43, loop: true", "count: 100, rate: 25, delay: 0.05, life: 9");
    RunFor(1);
    // Cycles begin at 0, 0.43 and 0.86, and each waits 0.05, so three bursts of 100 have fired.
    // The rate adds a particle every 0.04 s: ten from 0.05 to 0.41, ten in the next cycle, then
    // those at 0.91, 0.95 and 0.99.
    EXPECT_EQ(Drawn(effect).size(), 300 + 10 + 10 + 3) << rate;
  }
}

TEST_F(ParticleSystemTest, ALoopEndsOnlyAfterStopAndItsLastParticle) {
  ParticleSystem& effect = SpawnEffect("duration: 0.2, loop: true, playOnEnable: false", "rate: 20, life: 0.5");
  RunFor(1);
  EXPECT_TRUE(Drawn(effect).empty());
  effect.Play();
  RunFor(2);
  effect.Stop();
  RunFor(0.4);
  EXPECT_FALSE(Drawn(effect).empty());
  EXPECT_EQ(stops, 0);
  RunFor(1);
  EXPECT_EQ(stops, 1);
}

TEST_F(ParticleSystemTest, ParkedInMidFlightItStartsAfreshAndReportsOnlyThatEnd) {
  ParticleSystem& effect = SpawnEffect("duration: 0.1", "count: 5, life: 1");
  RunFor(0.5);
  effect.Owner().SetActive(false);
  RunFor(1);
  effect.Owner().SetActive(true);
  RunFor(0.9);
  // Had the flight resumed at 0.5 s, the particles would have outlived their 1 s by now.
  EXPECT_EQ(Drawn(effect).size(), 5);
  EXPECT_EQ(stops, 0);
  RunFor(0.2);
  EXPECT_EQ(stops, 1);
}

TEST_F(ParticleSystemTest, EveryEffectOfTheGameShowsSomethingAndEndsByItself) {
  const std::vector<Template*> effects = Content().LoadFolder<Template>("templates/effects/");
  ASSERT_FALSE(effects.empty());
  for (const Template* original : effects) {
    ParticleSystem& effect = Watch(Instantiate(*original));
    RunFor(0.1);
    EXPECT_FALSE(Drawn(effect).empty()) << original->Name();
    EXPECT_TRUE(RunUntil([&] { return !effect.IsPlaying(); }, 5)) << original->Name();
  }
  EXPECT_EQ(stops, effects.size());
}

}  // namespace
