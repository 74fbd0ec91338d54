/*
 * Checks how YAML files become objects, assets and components, how their faults are reported, and
 * how records pass to JSON and back. The fixture starts with nothing but the files it writes, a
 * palette and a Goat template, and registers two types of its own, Goat and Breed. Tests write
 * more files, then load or spawn them. A file that was loaded before needs a Restart to be read
 * afresh, which FaultsOf relies on.
 */
#include "engine/content/address.h"
#include "engine/content/check.h"
#include "support/engine_test.h"

namespace {

using namespace engine;
using support::IsNear;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;
using testing::StartsWith;

// The values differ from the positions of the names, so a test can tell a number from an index:
// YAML gives the name `Cross`, JSON holds 5.
enum class Mood { Calm = 1, Cross = 5 };
ENGINE_DESCRIBE_ENUM(Mood, Calm, Cross)

struct Diary {
  std::string title;
  std::vector<int> days;
  Mood mood = Mood::Calm;

  // Serves both writing and reading, and the order of these calls is the order of the members in
  // the text.
  void Describe(Fields& fields) {
    fields("title", title);
    fields("days", days);
    fields("mood", mood);
  }
};

class Breed final : public Asset {
 public:
  int legs = 4;

  void Describe(Fields& fields) override { fields("legs", legs); }
};

// Holds one field of each kind that content can fill: a number, an enum, a palette colour, an
// object in the same template, a list of components, and an asset.
class Goat final : public Component {
 public:
  int age = 1;
  Mood mood = Mood::Calm;
  Color coat;
  Ref<SceneObject> bell;
  std::vector<Ref<Goat>> kids;
  Ref<Breed> breed;

  void Describe(Fields& fields) override {
    fields("age", age);
    fields("mood", mood);
    fields("coat", coat);
    fields("bell", bell);
    fields("kids", kids);
    fields("breed", breed);
  }

  // A goat without a breed still loads and spawns; it is ContentCheck that reports it.
  void Validate(ContentCheck& check) const override { check.ExpectSet(breed, *this, "breed"); }
};

class ContentTest : public support::EngineTest {
 protected:
  void SetUp() override {
    options.ContentDirs.pop_back();  // only what the test writes
    // `ash` refers to another colour by name. The last byte of `soot` is its alpha, 0x80 or 128 of
    // 255, hence the 0.5 expected of a coat.
    WriteContent("config/Palette", "colors: {snow: '#ffffff', soot: '#00000080', ash: soot}");
    WriteContent("templates/Goat", R"(
components: [Goat: {age: 3, coat: ash, bell: Bell}]
children: [{name: Neck, children: [{name: Bell}]}])");
    Restart();
  }

  void RegisterTypes(TypeRegistry& types) override { types.AddAll<Goat, Breed>(); }

  // Rewrites the same file for each case and restarts, so that the template is parsed anew. An
  // empty result means that it loaded without a fault.
  std::vector<std::string> FaultsOf(std::string_view yaml) {
    WriteContent("templates/Bad", yaml);
    Restart();
    try {
      Content().Load<Template>("Bad");
    } catch (const ContentError& error) {
      return error.Messages();
    }
    return {};
  }
};

TEST_F(ContentTest, IncludedTemplatesAreOverriddenAndRepeatedAndEachCopyKeepsItsOwnReferences) {
  WriteContent("config/Breed", "legs: 3");
  // `Kid*` gathers all the copies that the repeat makes, 2 * 1 * 2 = 4. The leader's breed is
  // written in place, while the kids take theirs from a file.
  SceneObject& herd = Spawn(R"(
components: [Goat: {kids: Kid*, breed: {legs: 6}}]
children:
  - name: Kid
    template: Goat
    position: [1, 0, 0]
    repeat: {count: [2, 1, 2], step: [2, 0, 3]}
    components: [Goat: {mood: Cross, breed: config/Breed}]
    overrides: {Bell: {active: false}})");

  const Goat& leader = herd.RequireComponent<Goat>();
  EXPECT_EQ(leader.breed->legs, 6);
  ASSERT_THAT(leader.kids, SizeIs(4));
  const Goat& last = *leader.kids.back();
  EXPECT_EQ(&last.Owner(), herd.Find("Kid4"));
  // The last copy is one step along x and one along z from the first: (1 + 2, 0, 0 + 3).
  EXPECT_THAT(last.Owner().Position(), IsNear(Vec3(3, 0, 3), 0));
  // Each copy must find the bell beneath itself, not that of the template or of a sibling.
  EXPECT_EQ(last.bell.Get(), herd.Find("Kid4/Neck/Bell"));
  EXPECT_FALSE(last.bell->IsActive());
  // Age comes from the included template, because the Goat entry of the kid sets only mood and
  // breed.
  EXPECT_EQ(last.age, 3);
  EXPECT_EQ(last.mood, Mood::Cross);
  EXPECT_NEAR(last.coat.A, 0.5, 0.01);
  EXPECT_EQ(last.breed->legs, 3);
}

TEST_F(ContentTest, EachFaultIsReportedWhereItStands) {
  // Each fault begins with line and column, counted from 1. An unknown key is reported at the key
  // and a wrong value at the value: in the Goat cases `horns` stands at column 21 and `1.5` at 26.
  const std::pair<const char*, const char*> cases[] = {
      {"colour: red", "1:1: unknown key `colour`"},
      {"components:\n  - Sheep: {}", "2:5: unknown component type `Sheep`"},
      {"components: [Goat: {horns: 2}]", "1:21: unknown field `horns`"},
      {"components: [Goat: {age: 1.5}]", "1:26: expected a whole number"},
      {"components: [Goat: {age: 2147483647}]", "1:26: the number is beyond 1000000"},
      {"scale: 3e38", "1:8: the number is beyond 100000"},
      {"scale: 1e-30", "1:8: the number is too near 0"},
      {"components: [Goat: {mood: Glad}]", "1:27: `Glad` is none of Calm, Cross"},
      {"components: [Goat: {coat: pink}]", "1:27: the palette has no colour `pink`"},
      {"components: [Goat: {bell: Tail}]", "1:27: there is no object `Tail`"},
      {"components: [Goat: {breed: ../Breed}]", "1:28: there is no asset"},
      {"components: [Goat: {breed: config/Palette}]", "1:28: `config/Palette` is a Palette, not a Breed"},
      {"template: Bad", "1:11: `templates/Bad` includes itself"},
      {"children: [{repeat: {count: [999, 999, 999]}}]", "1:21: too many copies"},
      {"name: A\nname: B", "2:1: `name` is given twice"},
      {"children: [{name: A]", "1:20: "},
  };
  for (const auto& [yaml, fault] : cases) {
    EXPECT_THAT(FaultsOf(yaml), ElementsAre(StartsWith(std::string("templates/Bad.yaml:") + fault))) << yaml;
  }
  // One load gathers the bad scale, age and mood together, so the first fault does not hide the
  // rest.
  EXPECT_THAT(FaultsOf("{scale: big, children: [{components: [Goat: {age: x, mood: y}]}]}"), SizeIs(3));
}

TEST_F(ContentTest, TheCheckJudgesATemplateWhereItIsUsed) {
  WriteContent("templates/Farm", R"(children:
  - {name: Bred, template: Goat, components: [Goat: {breed: {}}]}
  - {name: Stray, template: Goat, components: [Goat: {age: 2}]})");
  // The Goat template sets no breed either, but only its use in Farm is reported, at the entry
  // that left it out. An empty `breed: {}` counts as set.
  EXPECT_THAT(ContentCheck::Run(), ElementsAre("templates/Farm.yaml:3:48: Farm/Stray:Goat: `breed` is not set"));
}

// A program starts with the first scene of the list.
TEST_F(ContentTest, TheCheckRefusesASceneListThatNamesNoScene) {
  WriteContent("config/SceneList", "scenes: []");
  EXPECT_THAT(ContentCheck::Run(), Contains(HasSubstr("SceneList: it names no scene")));
}

TEST_F(ContentTest, ResourceFoldersGiveTheirAssetsOfOneTypeByName) {
  // Written in the order B, A, and expected back as A, B. The Palette in the same folder is of
  // another type, so the list leaves it out and a search for it as a Breed gives null.
  WriteContent("resources/Data/B", "{type: Breed, legs: 2}");
  WriteContent("resources/Data/A", "{type: Breed, legs: 1}");
  WriteContent("resources/Data/Palette", "");

  std::vector<int> legs;
  for (const Breed* breed : Content().LoadResources<Breed>("Data/")) legs.push_back(breed->legs);
  EXPECT_THAT(legs, ElementsAre(1, 2));
  EXPECT_THAT(Content().LoadResources<Breed>("Nowhere/"), SizeIs(0));
  EXPECT_EQ(Content().FindResource<Breed>("Data/Palette"), nullptr);
}

TEST_F(ContentTest, AFileParsedAheadIsNotReadAgainAndItsFaultsWaitForItsLoad) {
  WriteContent("Early", "{type: Breed, legs: 2}");
  WriteContent("Broken", "{type: Breed, legs: [}");
  Content().ParseAhead("Early");
  Content().ParseAhead("Broken");
  // The file changes after it was parsed, yet the load gives the 2 legs from before: what was
  // parsed ahead is used.
  WriteContent("Early", "{type: Breed, legs: 3}");

  EXPECT_EQ(Content().Load<Breed>("Early").legs, 2);
  // ParseAhead let the broken file pass in silence; the error comes to whoever loads it.
  EXPECT_THROW(Content().Load<Breed>("Broken"), ContentError);
}

TEST_F(ContentTest, ATemplateLoadedByAddressStaysUntilItIsReleased) {
  AddressLoad load = AddressLoad::Start("Goat");
  const AddressLoad missing = AddressLoad::Start("Unicorn");
  // A load by address does not finish within Start, even for a name that does not exist. The
  // result or the error is there after a step.
  EXPECT_FALSE(load.IsDone());
  Step();
  EXPECT_THAT(missing.Error(), HasSubstr("Unicorn"));

  const Ref<Template> goat = load.Result();
  const SceneObject& copy = Instantiate(*goat);
  // Nothing but the load holds the template here: a Ref does not keep it, and neither does the
  // copy made from it. Once released, it goes with the next unload, and the Ref turns false.
  Content().UnloadUnusedAssets();
  EXPECT_TRUE(goat);
  load.Release();
  Content().UnloadUnusedAssets();
  EXPECT_FALSE(goat);
  // The copy has objects of its own and keeps its bell after the template is gone.
  EXPECT_TRUE(copy.RequireComponent<Goat>().bell);
}

TEST(JsonTest, RecordsAreWrittenInOrderAndReadBackWithoutTheirUnknownMembers) {
  EXPECT_EQ(ToJson(Diary{"a \"b\"", {1, -2}, Mood::Cross}), R"({"title":"a \"b\"","days":[1,-2],"mood":5})");
  EXPECT_THAT(FromJson<Diary>(R"({"new": {"x": [1]}, "days": [7]})").days, ElementsAre(7));
  // Empty text, an unclosed list, a string in place of a number, a number beyond int, and 100,000
  // open brackets, which must end in an error and not exhaust the stack.
  for (const std::string& text : {std::string(), std::string(R"({"days":[1)"), std::string(R"({"days":["1"]})"),
                                  std::string(R"({"days":[3000000000]})"), std::string(100'000, '[')}) {
    EXPECT_THROW(FromJson<Diary>(text), ContentError) << text.substr(0, 30);
  }
}

TEST(JsonTest, ItsValuesAreCountedWithoutParsingIt) {
  // Values include the containers but not the keys. In the second case these are the object, the
  // title, the list, its two numbers and the mood: 6 values, of which 2 are containers. Brackets
  // and commas inside the title do not count. In the last case the text breaks off, and the comma
  // already counts for the value that would follow it.
  const std::tuple<std::string_view, size_t, size_t> cases[] = {
      {"7", 1, 0},
      {R"({"title":"[a,{","days":[1,-2],"mood":5})", 6, 2},
      {R"({"a":"\\","b":[1]})", 4, 2},   // the string ends after an escaped backslash
      {R"({"a":"\",[{","b":1})", 3, 1},  // but not at an escaped quote
      {R"({"days":[1,)", 4, 2},
  };
  for (const auto& [text, values, containers] : cases) {
    EXPECT_EQ(CountJson(text).Values, values) << text;
    EXPECT_EQ(CountJson(text).Containers, containers) << text;
  }
}

}  // namespace
