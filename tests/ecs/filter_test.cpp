/*
 * Checks which entities a filter finds, in which order, and what happens when the world changes
 * during a walk. The tests share one rule: an entity that leaves is skipped at once, while one
 * that joins during a walk is admitted at the back when the walk ends. The last test replays a
 * long random run of changes against a plain vector that models this rule.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <stdexcept>
#include <vector>

#include "ecs/ecs.h"

namespace ecs {
namespace {

using testing::ElementsAre;

struct Number {
  int Value = 0;
};
struct Weight {
  float Value = 0;
};
struct Marked {};
struct Hidden {};

TEST(Filter, BindsTheComponentsThatHoldDataAndFindsEntitiesOlderThanItself) {
  World world;
  const Entity match = world.NewEntity(Number{1}, Marked{}, Weight{2});
  world.NewEntity(Number{}, Marked{}, Weight{}, Hidden{});
  world.NewEntity(Number{}, Weight{});

  // Marked holds no data, so it narrows the match without taking a place in the binding below. Of
  // the three entities, the second is shut out by Hidden and the third lacks Marked; the first
  // ends with 1 + 2 = 3.
  const Filter<Number, Marked, Weight>::Without<Hidden> filter(world);
  for (auto [entity, number, weight] : filter) number.Value += static_cast<int>(weight.Value);
  EXPECT_THAT(filter.ToVector(), ElementsAre(match));
  EXPECT_EQ(match.Get<Number>().Value, 3);
}

TEST(Filter, AWalkSkipsLeaversAndAdmitsNewcomersOnlyWhenItEnds) {
  World world;
  const Filter<Number> filter(world);
  const Entity a = world.NewEntity(Number{1}, Marked{});
  const Entity b = world.NewEntity(Number{2});
  const Entity c = world.NewEntity(Number{3});

  std::vector<int> visited;
  Entity newcomer;
  // The walk starts with a, b and c. While it stands at a, b is destroyed and a leaves, so the
  // next one visited is c, and the values seen are 1 and 3.
  for (auto [entity, number] : filter) {
    visited.push_back(number.Value);
    if (entity != a) continue;
    b.Destroy();
    newcomer = world.NewEntity(Number{4});  // takes b's slot
    // Joins and leaves within the same walk, so it must not turn up when the waiting newcomers are
    // admitted.
    world.NewEntity(Number{5}).Destroy();
    a.Remove<Number>();
    // Get adds the component again, which makes a a newcomer: it has lost its first place and ends
    // up behind the entity made before it.
    a.Get<Number>();
    EXPECT_THAT(filter.ToVector(), ElementsAre(c));
    EXPECT_EQ(filter.Last(), c);
  }
  EXPECT_THAT(visited, ElementsAre(1, 3));
  EXPECT_THAT(filter.ToVector(), ElementsAre(c, newcomer, a));
  EXPECT_EQ(filter.Count(), 3);
}

TEST(Filter, AWalkLeftByAnExceptionStillEnds) {
  World world;
  const Filter<Number> filter(world);
  world.NewEntity(Number{});
  const auto fail = [&] {
    // The exception unwinds the loop. If that did not end the walk, the newcomer would go on
    // waiting and the count would stay at 1 instead of 2.
    for (const Entity entity : filter.Entities()) {
      entity.GetWorld().NewEntity(Number{});
      throw std::runtime_error("failed");
    }
  };
  EXPECT_THROW(fail(), std::runtime_error);
  EXPECT_EQ(filter.Count(), 2);
}

TEST(Filter, KeepsTheOrderOfJoiningThroughRandomChanges) {
  World world;
  const Filter<Number, Marked>::Without<Hidden> filter(world);
  std::vector<Entity> entities(200);
  std::vector<Entity> expected;
  // The fixed seed repeats the same changes in each run, so a failure can be reproduced.
  std::mt19937 random(1);

  const auto change = [&] {
    Entity& entity = entities[random() % entities.size()];
    const Entity before = entity;
    // A handle that is not alive, as all 200 are at first, always takes the default branch and
    // gets a new entity. Hidden is removed by two cases of six and added by one, so that hidden
    // entities keep coming back.
    switch (entity.IsAlive() ? random() % 6 : 6) {
      case 0: entity.Get<Marked>(); break;
      case 1: entity.Remove<Marked>(); break;
      case 2: entity.Get<Hidden>(); break;
      case 3:
      case 4: entity.Remove<Hidden>(); break;
      case 5: entity.Destroy(); break;
      default: entity = world.NewEntity(Number{}, Marked{});
    }
    // The model follows the filter: leaving erases the entry, joining appends it, and a change
    // that alters neither keeps its place.
    if (!entity.Has<Marked>() || entity.Has<Hidden>()) {
      std::erase(expected, before);
    } else if (std::count(expected.begin(), expected.end(), entity) == 0) {
      expected.push_back(entity);
    }
  };

  for (int round = 0; round < 300; ++round) {
    for (int i = 0; i < 50; ++i) change();
    // Changes go on during the walk, so a later member may lose Marked before its turn. The
    // assertion proves that such members are skipped, and the comparison after the loop that
    // newcomers were let in.
    for (const Entity member : filter.Entities()) {
      ASSERT_TRUE(member.Has<Marked>());
      change();
    }
    ASSERT_EQ(filter.ToVector(), expected);
    ASSERT_EQ(filter.Count(), static_cast<int>(expected.size()));
    ASSERT_EQ(filter.First(), expected.front());
    ASSERT_EQ(filter.Last(), expected.back());
  }
}

}  // namespace
}  // namespace ecs
