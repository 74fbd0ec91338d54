/*
 * Writes small model files, loads them and checks the mesh or the error that comes out. Each test
 * describes one piece in YAML, and MeshOf wraps it in a file of its own and returns the built
 * mesh. Covered are copies, included models and the messages for mistakes.
 */
#include "engine/render/model.h"

#include "support/engine_test.h"

namespace {

using namespace engine;
using support::IsNear;
using testing::ElementsAre;
using testing::HasSubstr;

class ModelTest : public support::EngineTest {
 protected:
  // The model is test/Model<n>, counting from 1, and its one piece is on line 2.
  const Mesh& MeshOf(std::string_view piece) {
    // The count goes up before loading, so a piece that fails to load uses up a number too.
    const std::string path = fmt::format("test/Model{}", ++_count);
    WriteContent("models/" + path, fmt::format("shapes:\n  - {}\n", piece));
    return Content().Load<Model>(path).GetMesh();
  }

 private:
  int _count = 0;
};

TEST_F(ModelTest, CopiesStandWhereTheyAreAskedFor) {
  struct Case {
    const char* Fields;
    size_t Copies;
    Vec3 Min, Max;
  };
  // Worked out for a box of side 1: the repeat's last x is 1 + 2 * 2, so its edge is at 5.5, and
  // the y step of 9 has no effect with a count of 1. The ring has a radius of 3 - 1 = 2, so x runs
  // from -1 to 3 and y from -2 to 2, plus half a box. Mirroring in two axes makes 2 * 2 copies.
  for (const Case& c : std::vector<Case>{
           {"size: [1, 1, 3], rotation: [0, 90, 0]", 1, {-1.5, -0.5, -0.5}, {1.5, 0.5, 0.5}},
           {"position: [1, 0, 0], repeat: {count: [3, 1, 2], step: [2, 9, 4]}", 6, {0.5, -0.5, -0.5}, {5.5, 0.5, 4.5}},
           {"position: [3, 0, 0], ring: {count: 4, axis: z, center: [1, 0, 0]}",
            4,
            {-1.5, -2.5, -0.5},
            {3.5, 2.5, 0.5}},
           {"position: [2, 1, 3], mirror: xz", 4, {-2.5, 0.5, -3.5}, {2.5, 1.5, 3.5}},
       }) {
    SCOPED_TRACE(c.Fields);
    const Mesh& mesh = MeshOf(fmt::format("{{shape: box, color: grass, {}}}", c.Fields));
    EXPECT_EQ(mesh.TriangleCount(), 12 * c.Copies);
    EXPECT_THAT(mesh.Box.Min, IsNear(c.Min, 0.001F));
    EXPECT_THAT(mesh.Box.Max, IsNear(c.Max, 0.001F));
  }
}

TEST_F(ModelTest, AnIncludedModelIsScaledAndRecoloured) {
  MeshOf("{shape: box, color: grass, position: [0, 1, 0]}");
  const Mesh& outer = MeshOf("{model: test/Model1, scale: 2, recolor: {grass: snow}}");
  EXPECT_THAT(outer.Colors, ElementsAre("snow"));
  // The inner box reaches y = 1.5. Scaling applies to its position as well as its size, which
  // gives 3.
  EXPECT_THAT(outer.Box.Max, IsNear(Vec3(1, 3, 1), 0.001F));
}

TEST_F(ModelTest, MistakesAreReportedWithTheirPlace) {
  // The order of the first two matters: the first piece is Model1 and so names itself, and the
  // second message expects Model2. The 2000 * 2000 * 2000 copies are 8 billion, more than 32 bits
  // can count.
  for (const auto& [piece, message] : std::vector<std::pair<const char*, const char*>>{
           {"{model: test/Model1}", "contains itself"},
           {"{shape: box, color: plaid}", "Model2.yaml:2:25: the palette has no colour `plaid`"},
           {"{shape: box}", "`color` is not set"},
           {"{color: grass}", "either `shape` or `model`"},
           {"{shape: cone, color: grass, sides: 2}", "`sides` must be from 3"},
           {"{shape: box, color: grass, size: [1, 0, 1]}", "`size` must be above 0"},
           {"{shape: box, color: grass, repeat: {count: [2000, 2000, 2000]}}", "copies"},
           {"{shape: lawn, color: grass, size: 9999}", "`facet` is too small"},
           {"{shape: trail, color: grass, points: [[0, 0], [9999, 0]]}", "`facet` is too small"},
           {"{shape: sphere, color: grass, ring: {count: 9999}}", "triangles"},
       }) {
    const auto load = [&, piece = piece] { MeshOf(piece); };
    EXPECT_THAT(load, testing::ThrowsMessage<ContentError>(HasSubstr(message)));
  }
}

}  // namespace
