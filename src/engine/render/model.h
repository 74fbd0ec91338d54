// Models: lists of coloured shapes and of other models, merged into one mesh. docs/content-reference.md gives the
// format.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/content/asset.h"
#include "engine/content/fields.h"
#include "engine/content/repeat.h"
#include "engine/render/shape.h"

namespace engine {

class Model;

// A shape or another model, and where its copies stand.
struct ModelPiece {
  struct Repeat {
    std::vector<RepeatedPlacement> Copies{RepeatedPlacement{}};
  };

  struct Ring {
    enum class Axis { x, y, z };

    int count = 1;
    Axis axis = Axis::y;
    Vec3 center{0};

    void Describe(Fields& fields);
  };

  enum class Mirror { none, x, z, xz };

  Shape shape;  // unless `model` is set
  Ref<Model> model;
  Recolor recolor;
  Vec3 position{0};
  Quat rotation = kIdentity;
  Vec3 scale{1};
  Repeat repeat;
  Ring ring;
  Mirror mirror = Mirror::none;

  void Describe(Fields& fields);

  // One matrix for each copy: repeated, then turned about the ring, then mirrored.
  std::vector<Mat4> Placements() const;
};

struct IconPose {
  Vec3 rotation{-25, 35, 0};  // degrees; the model is seen looking along +Z
  float zoom = 1;             // 1 fills the icon

  void Describe(Fields& fields);

  // As on a turntable: spun about Y, tipped about X, then rolled about Z.
  Quat Turn() const;
};

// At home in content/models/. Needs no graphics context.
class Model final : public Asset {
 public:
  std::vector<ModelPiece> shapes;
  IconPose icon;

  void Describe(Fields& fields) override;
  void Validate(ContentCheck& check) const override;

  // Merged on first use. Its `Box` is the model's bounds. Throws ContentError if the model contains itself.
  const Mesh& GetMesh() const;

  // A new mesh, in which `meshOf` supplies each model that this one contains.
  Mesh Merge(const std::function<const Mesh&(const Model&)>& meshOf) const;

 private:
  mutable std::optional<Mesh> _mesh;
  mutable bool _isMerging = false;
};

template <>
struct FieldCodec<ModelPiece> {
  static void Read(const Node& node, ModelPiece& value, Reader& reader);
};

template <>
struct FieldCodec<ModelPiece::Repeat> {
  static void Read(const Node& node, ModelPiece::Repeat& value, Reader& reader);
};

template <>
struct FieldCodec<RimBand> {
  static void Read(const Node& node, RimBand& value, Reader& reader);
};

// A map between names of the palette.
template <>
struct FieldCodec<Recolor> {
  static void Read(const Node& node, Recolor& value, Reader& reader);
};

}  // namespace engine
