/*
 * Checks the life of entities and their components: how components come and go, when an entity
 * ends, and what its old handles may still do. Owner, whose removal destroys another entity, tests
 * that such a reset can change the world while the world is itself removing something.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "ecs/ecs.h"

namespace ecs {
namespace {

struct Health {
  int Points = 10;
};
struct Names {
  std::vector<std::string> All;
};
struct Tag {};
// Counts its removals through a pointer that must outlive the world, and takes the owned entity
// with it.
struct Owner {
  Entity Owned;
  int* Resets = nullptr;
  void OnRemoved() const {
    ++*Resets;
    Owned.Destroy();
  }
};

TEST(World, GettingAComponentAddsItOnceAndRemovingItForgetsItsValue) {
  World world;
  // The tag keeps the entity alive while its other components are removed below.
  const Entity entity = world.NewEntity(Tag{});
  EXPECT_EQ(entity.Find<Health>(), nullptr);
  entity.Get<Health>().Points -= 3;
  entity.Set(Names{{"oak"}});
  EXPECT_EQ(entity.Get<Health>().Points, 7);

  entity.Remove<Health>();
  entity.Remove<Health>();
  entity.Remove<Names>();
  EXPECT_FALSE(entity.Has<Health>());
  // Get builds a fresh Health, so the value is the default 10 and not the 7 from before.
  EXPECT_EQ(entity.Get<Health>().Points, 10);
  EXPECT_TRUE(entity.Get<Names>().All.empty());
}

TEST(World, AnEntityEndsWithItsLastComponentAndItsHandleNeverReachesASuccessor) {
  World world;
  const Entity old = world.NewEntity(Health{1});
  old.Remove<Health>();
  EXPECT_EQ(world.EntityCount(), 0);

  const Entity successor = world.NewEntity(Health{2});
  // A handle whose entity has ended and one that never had any behave alike: Get throws, while
  // Remove and Destroy do nothing.
  for (const Entity stale : {old, Entity()}) {
    EXPECT_FALSE(stale.IsAlive());
    EXPECT_FALSE(stale.Has<Health>());
    EXPECT_THROW(stale.Get<Health>(), std::logic_error);
    stale.Remove<Health>();
    stale.Destroy();
    EXPECT_NE(stale, successor);
  }
  EXPECT_EQ(successor.Get<Health>().Points, 2);
}

TEST(World, ReferencesSurviveTheArrivalOfOtherEntities) {
  World world;
  const Entity entity = world.NewEntity();
  // The address is compared after 1000 arrivals, so component storage must not move what it
  // already holds as it grows.
  const Health* health = &entity.Get<Health>();
  for (int i = 0; i < 1000; ++i) world.NewEntity(Health{i});
  EXPECT_EQ(health, entity.Find<Health>());
}

TEST(World, AResetRunsOnceHoweverItsComponentGoesAndMayUseTheWorld) {
  int resets = 0;
  auto world = std::make_unique<World>();
  const Entity owned = world->NewEntity(Tag{});
  world->NewEntity(Tag{}, Owner{owned, &resets}).Remove<Owner>();
  EXPECT_FALSE(owned.IsAlive());

  const Entity first = world->NewEntity();
  // The two entities own each other. Destroying the first destroys the second, whose reset turns
  // back to the first; each is still counted once, which takes the total from 1 to 3.
  first.Set(Owner{world->NewEntity(Owner{first, &resets}), &resets});
  first.Destroy();
  EXPECT_EQ(resets, 3);

  // Ends with the world itself. Its owned handle is empty, so the Destroy in its reset has no
  // effect.
  world->NewEntity(Owner{{}, &resets});
  world.reset();
  EXPECT_EQ(resets, 4);
}

TEST(World, HandlesAndFiltersOutliveTheirWorld) {
  auto world = std::make_unique<World>();
  const Entity entity = world->NewEntity(Health{});
  const Filter<Health> filter(*world);
  world.reset();
  // The new world holds a like entity, made first as in the old one, and neither the handle nor
  // the filter may take it for theirs.
  world = std::make_unique<World>();
  world->NewEntity(Health{});

  EXPECT_FALSE(entity.IsAlive());
  EXPECT_TRUE(filter.ToVector().empty());
}

}  // namespace
}  // namespace ecs
