/*
 * Reads models from content and merges their pieces into one mesh. The codecs fill in a piece and
 * check its limits as it is read. `GetMesh` merges at its first call and keeps the result: for
 * each piece a shape is built or another model's mesh is fetched by the same route, and a copy is
 * appended for each placement. Validation asks for the mesh, so a model that contains itself or
 * grows too large comes to light there.
 */
#include "engine/render/model.h"

#include <fmt/format.h>

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/content/check.h"
#include "engine/content/palette.h"

namespace engine {

ENGINE_DESCRIBE_ENUM(ShapeKind, box, cylinder, cone, sphere, wedge, prism, torus, lawn, patch, trail)
ENGINE_DESCRIBE_ENUM(ModelPiece::Ring::Axis, x, y, z)
ENGINE_DESCRIBE_ENUM(ModelPiece::Mirror, none, x, z, xz)

namespace {

constexpr int kMaxSides = 64;
constexpr int kMaxCopies = 10'000;  // of one piece
constexpr float kSmallestFacet = 0.1F;
constexpr float kMaxLawnFacets = 50'000;
constexpr float kMaxCurveFacets = 1000;
constexpr size_t kMaxTriangles = 200'000;  // of one model; copies of models within models multiply

void Check(bool condition, const Node& piece, std::string_view key, std::string_view rule) {
  // Points at the field if it was written, else at the whole piece, for a default can break a rule
  // too.
  const Node* field = piece.Find(key);
  if (!condition) (field != nullptr ? *field : piece).Fail(fmt::format("`{}` {}", key, rule));
}

bool HasTooManyFacets(const Shape& shape) {
  if (shape.kind == ShapeKind::lawn) {
    // A lawn of 100 by 100 with facets of 0.5 has 40,000 cells and passes; with 0.4 it has 62,500
    // and fails.
    return std::ceil(shape.size.x / shape.facet) * std::ceil(shape.size.z / shape.facet) > kMaxLawnFacets;
  }
  float length = 0;
  for (size_t i = 1; i < shape.points.size(); ++i) length += glm::distance(shape.points[i - 1], shape.points[i]);
  return length / shape.facet > kMaxCurveFacets;
}

void CheckShape(const Node& node, const Shape& shape) {
  Check(!shape.color.empty(), node, "color", "is not set");
  // Has to follow the check above, since `Find` gives null for a colour that wasn't written.
  Palette::Get(shape.color, node.Find("color")->Where);
  Check(glm::all(glm::greaterThan(shape.size, kZero)), node, "size", "must be above 0 on every axis");
  Check(shape.sides >= 3 && shape.sides <= kMaxSides, node, "sides", fmt::format("must be from 3 to {}", kMaxSides));
  Check(shape.arc > 0 && shape.arc <= 360, node, "arc", "must be above 0 and at most 360");
  Check(shape.taper >= 0, node, "taper", "can't be negative");
  Check(shape.bevel >= 0, node, "bevel", "can't be negative");
  Check(shape.glow >= 0 && shape.glow <= 1, node, "glow", "must be from 0 to 1");
  Check(shape.facet >= kSmallestFacet, node, "facet", fmt::format("must be at least {}", kSmallestFacet));
  Check(shape.kind != ShapeKind::patch || shape.points.size() >= 3, node, "points", "must be three or more");
  Check(shape.kind != ShapeKind::trail || shape.points.size() >= 2, node, "points", "must be two or more");
  // This divides by `facet`, so the lower limit of that is checked first.
  Check(!HasTooManyFacets(shape), node, "facet", "is too small for a shape this large");
  Check(shape.width > 0, node, "width", "must be above 0");
}

void CheckCopies(const Node& node, const ModelPiece& piece) {
  // Counted as a double, so that a large product can't overflow. Mirroring isn't counted and can
  // make it four times as many.
  const double copies = static_cast<double>(piece.repeat.Copies.size()) * piece.ring.count;
  Check(piece.ring.count > 0, node, "ring", "needs a count of 1 or more");
  if (copies > kMaxCopies) node.Fail(fmt::format("more than {} copies", kMaxCopies));
}

// Adds a copy of all placements so far for each of `count` - 1 steps.
void Multiply(std::vector<Mat4>& placements, int count, const std::function<Mat4(float)>& step) {
  // Fixed before the loop, because the list grows: 3 placements and a count of 4 make 12.
  const size_t originals = placements.size();
  for (int copy = 1; copy < count; ++copy) {
    const Mat4 matrix = step(static_cast<float>(copy));
    for (size_t i = 0; i < originals; ++i) placements.push_back(matrix * placements[i]);
  }
}

Vec3 UnitAxis(int axis) { return glm::mat3(1)[axis]; }

}  // namespace

void ModelPiece::Ring::Describe(Fields& fields) {
  fields("count", count);
  fields("axis", axis);
  fields("center", center);
}

void ModelPiece::Describe(Fields& fields) {
  fields("shape", shape.kind);
  fields("color", shape.color);
  fields("size", shape.size);
  fields("bevel", shape.bevel);
  fields("taper", shape.taper);
  fields("sides", shape.sides);
  fields("thickness", shape.thickness);
  fields("arc", shape.arc);
  fields("jitter", shape.jitter);
  fields("shade", shape.shade);
  fields("glow", shape.glow);
  fields("seed", shape.seed);
  fields("points", shape.points);
  fields("rim", shape.rim);
  fields("width", shape.width);
  fields("facet", shape.facet);
  fields("model", model);
  fields("recolor", recolor);
  fields("position", position);
  fields("rotation", rotation);
  fields("scale", scale);
  fields("repeat", repeat);
  fields("ring", ring);
  fields("mirror", mirror);
}

// Each stage copies all that the stages before it made: 2 repeats, a ring of 3 and `xz` give 2 * 3
// * 4 = 24.
std::vector<Mat4> ModelPiece::Placements() const {
  std::vector<Mat4> placements;
  for (const RepeatedPlacement& copy : repeat.Copies) {
    // The copy's turn comes after the piece's own rotation but before the move, so a copy turns on
    // the spot and not about the model's origin.
    placements.push_back(
        ComposeMatrix(position + copy.Offset, AngleAxis(copy.Turn, kUp) * rotation, scale * copy.Scale));
  }
  Multiply(placements, ring.count, [&](float copy) {
    const Quat turn = AngleAxis(360 * copy / static_cast<float>(ring.count), UnitAxis(static_cast<int>(ring.axis)));
    // A turn about a centre c takes p to turn * p + (c - turn * c). With c at x = 1, half a turn
    // about Y moves by 2 and takes x = 3 to -1.
    return ComposeMatrix(ring.center - turn * ring.center, turn, kOne);
  });
  const auto reflect = [&](Vec3 signs) { Multiply(placements, 2, [&](float) { return glm::scale(Mat4(1), signs); }); };
  if (mirror == Mirror::x || mirror == Mirror::xz) reflect({-1, 1, 1});
  if (mirror == Mirror::z || mirror == Mirror::xz) reflect({1, 1, -1});
  return placements;
}

void IconPose::Describe(Fields& fields) {
  fields("rotation", rotation);
  fields("zoom", zoom);
}

Quat IconPose::Turn() const {
  // The rightmost applies first: about the up axis, then right, then forward.
  return AngleAxis(rotation.z, kForward) * AngleAxis(rotation.x, kRight) * AngleAxis(rotation.y, kUp);
}

void Model::Describe(Fields& fields) {
  fields("shapes", shapes);
  fields("icon", icon);
}

void Model::Validate(ContentCheck& check) const {
  check.Expect(GetMesh().TriangleCount() > 0, *this, "the model has no shapes");
  check.Expect(icon.zoom > 0, *this, "the icon's `zoom` must be above 0");
}

const Mesh& Model::GetMesh() const {
  if (_mesh) return *_mesh;
  // Reached when a merge that is still running asks for this same model again, directly or through
  // models in between.
  if (_isMerging) throw ContentError(Source(), "the model contains itself");
  _isMerging = true;
  try {
    _mesh = Merge(&Model::GetMesh);
  } catch (const ContentError&) {
    // Cleared so that the next call meets the real error again and not a false report of a model
    // within itself.
    _isMerging = false;
    throw;
  }
  _isMerging = false;
  return *_mesh;
}

Mesh Model::Merge(const std::function<const Mesh&(const Model&)>& meshOf) const {
  Mesh merged;
  for (const ModelPiece& piece : shapes) {
    const Mesh shape = piece.model ? Mesh{} : BuildShape(piece.shape);
    // `shape` is declared outside this choice because `mesh` may refer to it until the copies are
    // made.
    const Mesh& mesh = piece.model ? meshOf(*piece.model) : shape;
    const std::vector<Mat4> placements = piece.Placements();
    // Checked before copying, so that an excess costs no memory: 5,000 triangles at 50 placements
    // are 250,000 and are refused.
    if (merged.TriangleCount() + mesh.TriangleCount() * placements.size() > kMaxTriangles) {
      throw ContentError(Source(), fmt::format("the model has more than {} triangles", kMaxTriangles));
    }
    // An inner model's mesh has had its own recolouring already, so this one looks up the names
    // that resulted.
    for (const Mat4& placement : placements) merged.Append(mesh, placement, piece.recolor);
  }
  return merged;
}

void FieldCodec<ModelPiece>::Read(const Node& node, ModelPiece& value, Reader& reader) {
  reader.ReadFields(node, [&](Fields& fields) { value.Describe(fields); });
  const bool isShape = node.Find("shape") != nullptr;
  // Equal means that both are there or neither is.
  if (isShape == (node.Find("model") != nullptr)) node.Fail("expected either `shape` or `model`");
  if (isShape) CheckShape(node, value.shape);
  CheckCopies(node, value);
}

void FieldCodec<ModelPiece::Repeat>::Read(const Node& node, ModelPiece::Repeat& value, Reader& reader) {
  value.Copies = ReadRepeat(node, reader);
}

void FieldCodec<RimBand>::Read(const Node& node, RimBand& value, Reader& reader) {
  reader.ReadFields(node, [&](Fields& fields) {
    fields("color", value.color);
    fields("width", value.width);
    fields("drop", value.drop);
    fields("jitter", value.jitter);
    fields("fade", value.fade);
  });
  Palette::Get(value.color, node.Where);
}

void FieldCodec<Recolor>::Read(const Node& node, Recolor& value, Reader& /*reader*/) {
  value.clear();
  for (const Node& item : node.AsMap()) {
    Palette::Get(item.Key, item.KeyWhere);
    Palette::Get(item.AsText(), item.Where);
    value[item.Key] = item.AsText();
  }
}

}  // namespace engine
