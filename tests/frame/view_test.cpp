/*
 * Checks how view elements tie scene objects to entities: which components they bind, how long the
 * object lives, and how the nearest entity is picked. The test components leave marks on the
 * entity, Letter its text in the order of binding and Shiny a tag, and the tests read these back.
 */
#include "frame/view.h"

#include <string>

#include "frame/frame_test.h"
#include "frame/level_entities.h"

namespace frame {
namespace {

struct Word {
  std::string Letters;
};
struct ShinyTag {};

class Letter final : public ViewComponent {
 public:
  void Describe(engine::Fields& fields) override { fields("letter", _letter); }
  // The entity must already know its object when a component is initialised, or ObjectOf would
  // have nothing to give. Nothing here adds a Word beforehand, so this relies on Get to create it.
  void EntityInit(ecs::Entity ecsEntity, ecs::World& /*ecsWorld*/, bool /*parentOnScene*/) override {
    EXPECT_TRUE(Owner().IsWithin(ObjectOf(ecsEntity)));
    ecsEntity.Get<Word>().Letters += _letter;
  }

 private:
  std::string _letter;
};

class Shiny final : public TagComponent<ShinyTag> {};

class View : public support::FrameTest {
 protected:
  void RegisterTypes(engine::TypeRegistry& types) override {
    // The base registers ViewElement and the other frame types that the spawned objects need.
    FrameTest::RegisterTypes(types);
    types.AddAll<Letter, Shiny>();
  }

  ecs::World world;
};

TEST_F(View, EachActiveElementBindsItsListedComponentsOrElseThoseOfItsObject) {
  // The listed path `.` stands for the element's own object. B has no element of its own, so its
  // letter goes to the root's entity, while C is bound by its own element, which lists nothing.
  const engine::SceneObject& root = Spawn(R"(
components: [ViewElement: {components: [B, .]}, Letter: {letter: a}]
children:
  - {name: B, components: [Letter: {letter: b}]}
  - {name: C, components: [ViewElement: {}, Letter: {letter: c}, Shiny: {}]}
  - {name: Off, active: false, components: [ViewElement: {}]})");
  SpawnLevelEntities(root, world);
  Step();

  const ecs::Entity outer = EntityOf(*root.Find("B"));
  const ecs::Entity inner = EntityOf(*root.Find("C"));
  // There are two entities for three elements, because the one on the inactive object is passed
  // over.
  EXPECT_THAT(ecs::Filter<LevelEntityTag>(world).ToVector(), testing::ElementsAre(outer, inner));
  // The letters follow the element's list, B before its own object, and not the hierarchy.
  EXPECT_EQ(outer.Get<Word>().Letters, "ba");
  EXPECT_EQ(inner.Get<Word>().Letters, "c");
  EXPECT_TRUE(inner.Has<ShinyTag>());
  // The elements are used up by binding: none can be found from the root afterwards.
  EXPECT_EQ(root.GetComponentInChildren<ViewElement>(), nullptr);
}

TEST_F(View, TheEntityOwnsItsObject) {
  auto& element = Spawn("components: [ViewElement: {}, Shiny: {}]").RequireComponent<ViewElement>();
  // One element serves as the pattern for several entities, and each call yields a separate
  // object. The Ref shows later whether that object still lives.
  const auto allocate = [&] {
    const ecs::Entity entity = world.NewEntity();
    element.Allocate(entity, world);
    return std::pair(entity, engine::Ref(ObjectOf(entity)));
  };
  const auto [destroyed, first] = allocate();
  const auto [unbound, second] = allocate();
  const auto [released, third] = allocate();
  const auto [orphaned, fourth] = allocate();

  destroyed.Destroy();
  unbound.Remove<EngineView>();
  // Overwriting the view with an empty one lets go of the object, so it outlives its entity.
  // Removing the component, as above, destroys the object instead.
  released.Set(EngineView{});
  released.Destroy();
  // Here the object goes first, and the Step lets that take effect, so destroying the entity
  // afterwards must cope with an object that is already gone.
  fourth->Destroy();
  Step();
  orphaned.Destroy();

  EXPECT_FALSE(first);
  EXPECT_FALSE(second);
  EXPECT_TRUE(third);
}

TEST_F(View, TheNearestAcceptedEntityIsFoundAndTheEarlierWinsATie) {
  const engine::SceneObject& root = Spawn(R"(
children:
  - {name: Far, position: [5, 0, 0], components: [ViewElement: {}, Shiny: {}]}
  - {name: Left, position: [-2, 0, 0], components: [ViewElement: {}]}
  - {name: Right, position: [2, 0, 0], components: [ViewElement: {}]})");
  const ecs::Filter<EngineView> all(world);
  // Nothing has been spawned yet, and an empty filter gives the null entity.
  EXPECT_TRUE(Nearest(all, engine::kZero).IsNull());
  SpawnLevelEntities(root, world);

  EXPECT_EQ(ObjectOf(Nearest(all, engine::kZero)).Name(), "Left");
  // Left and Right are both 2 away, so the order decides between them. With the predicate they
  // drop out, and Far wins at distance 5.
  EXPECT_EQ(ObjectOf(Nearest(all, engine::kZero, &ecs::Entity::Has<ShinyTag>)).Name(), "Far");
}

}  // namespace
}  // namespace frame
