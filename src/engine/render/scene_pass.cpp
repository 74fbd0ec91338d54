/*
 * Draws a snapshot in a fixed order: shadow map, solid geometry, lamplit geometry, sky,
 * transparent geometry and ghosts. The batcher sorts the snapshot into instanced batches, which
 * reuse meshes kept on the graphics card, and one stream of merged geometry that is uploaded for
 * each draw. Every pass selects ranges from the same buffers, so Upload has to come before all of
 * them. The lighting uniforms are set once for each program in use.
 */
#include "engine/render/scene_pass.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <cstddef>
#include <glm/gtc/matrix_access.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <string_view>

#include "engine/render/scene_shaders.h"

namespace engine {
namespace {

constexpr float kShadowOffset = 1.3F;     // texels along the normal
constexpr float kShadowFadeStart = 0.9F;  // of the covered distance
constexpr float kGhostDepth = 0.25F;      // of the depth range; nearer than anything else is drawn
constexpr int kShadowUnit = 0;
constexpr int kLampUnit = 1;
// Streamed geometry is drawn with the first instance alone, so that instance has to leave vertices
// where they are.
constexpr Range kIdentityInstance{0, 1};

constexpr DrawState kSolid{.Depth = DepthMode::TestAndWrite, .CullBackFaces = true};
constexpr DrawState kBehindSolid{.Depth = DepthMode::Test};
// Tests depth without writing it: solid things hide transparent ones, but transparent ones don't
// hide each other.
constexpr DrawState kTransparent{.Depth = DepthMode::Test, .Blend = true, .CullBackFaces = true};

std::string WithInputs(std::string_view vertex) { return fmt::format("{}{}", kPlacedVertex, vertex); }

// The line that is 0 at `from` and 1 at `to`, as slope and offset.
Vec2 Ramp(float from, float to) { return from == to ? Vec2(0, 1) : Vec2(1, -from) / (to - from); }

// Fills attributes 0 to 2; DrawTriangles puts the instance's matrix in 3 to 6.
void UploadGeometry(TriangleBuffer& buffer, const Geometry& geometry, TriangleBuffer::Usage usage) {
  buffer.Upload(std::as_bytes(std::span(geometry.Vertices)), geometry.Indices, usage);
  SetAttributes(0, sizeof(PaintedVertex),
                {{3, GL_FLOAT, offsetof(PaintedVertex, Position)},
                 {4, GL_BYTE, offsetof(PaintedVertex, NormalAndGlow)},
                 {4, GL_UNSIGNED_BYTE, offsetof(PaintedVertex, Color)}});
}

}  // namespace

// The two lit programs share their sources and differ only in the LAMPS define, so scenes without
// lamps don't pay for them.
ScenePass::ScenePass(int shadowResolution)
    : _shadowResolution(shadowResolution),
      _shadowMap(Int2(shadowResolution), GL_DEPTH_COMPONENT16),
      _caster("", WithInputs(kCasterVertex), kCasterFragment),
      _lit("", WithInputs(kLitVertex), kLitFragment),
      _lampLit("#define LAMPS", WithInputs(kLitVertex), kLitFragment),
      _sky(kSkyFragment),
      _flushesMidway(IsSoftwareRasteriser()) {}

void ScenePass::Draw(const Snapshot& snapshot, const Target& target, Backdrop backdrop, DrawStats& stats) {
  // The painter has just dropped its meshes, and repainted ones get new Ids, so the uploaded
  // copies would never be used again.
  if (_painter.SetScheme(snapshot.Scheme)) _meshes.clear();
  const bool hasLamps = _lamps.Update(snapshot);
  const Batches& batches = _batcher.Build(snapshot, _painter, hasLamps ? _lamps.Box() : Bounds{});
  Upload(batches);

  // Also needed for the clears below: glClear leaves depth alone while depth writes are off, as
  // they are after transparent drawing.
  kSolid.Apply();
  // Stays at its defaults when shadows are off, but the lighting reads it all the same.
  ShadowFit fit;
  if (snapshot.Light.ShadowDistance > 0) {
    fit = FitShadows(snapshot.Eye, snapshot.Light, _shadowResolution);
    DrawShadows(batches, fit, stats);
  }

  // Only now, because drawing the shadows binds the shadow map instead.
  target.Bind();
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  SetUpLighting(_lit, snapshot, fit);
  DrawSolid(batches, &PassRanges::Seen, stats);
  // So that most of the picture is drawn while the rest is handed over.
  if (_flushesMidway) glFlush();
  const Program& lit = hasLamps ? _lampLit : _lit;
  if (hasLamps) {
    // Uniforms belong to a program, so what was set on `_lit` doesn't reach this one.
    SetUpLighting(_lampLit, snapshot, fit);
    SetUpLamps();
    DrawSolid(batches, &PassRanges::SeenInLamplight, stats);
  }
  // After the solid geometry, so that the depth test spares the pixels that are already covered.
  if (backdrop == Backdrop::Sky) DrawSky(snapshot, stats);

  kTransparent.Apply();
  // The sky has put its own program in use. The ghosts are drawn with this one too.
  lit.Use();
  DrawTriangles(_stream, batches.TransparentIndices, kIdentityInstance, stats);
  DrawGhosts(batches, stats);
}

void ScenePass::Upload(const Batches& batches) {
  for (const InstancedBatch& batch : batches.Instanced) {
    // A painted mesh is uploaded the first time its Id appears and then kept. Only the stream and
    // the instances are sent each time.
    const auto [mesh, isNew] = _meshes.try_emplace(batch.Painted->Id);
    if (isNew) UploadGeometry(mesh->second, batch.Painted->Solid, TriangleBuffer::Usage::Kept);
  }
  UploadGeometry(_stream, batches.Stream, TriangleBuffer::Usage::Streamed);
  glBindBuffer(GL_ARRAY_BUFFER, _instances.Id());
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(std::span(batches.Instances).size_bytes()),
               batches.Instances.data(), GL_STREAM_DRAW);
}

void ScenePass::DrawShadows(const Batches& batches, const ShadowFit& fit, DrawStats& stats) {
  _shadowMap.Whole().Bind();
  glClear(GL_DEPTH_BUFFER_BIT);
  _caster.Use();
  _caster.Set("viewProjection", fit.ViewProjection);
  glEnable(GL_POLYGON_OFFSET_FILL);
  // Pushes the stored depths away from the light, more so on steep faces, so that lit surfaces
  // don't shadow themselves.
  glPolygonOffset(1.5F, 4);
  DrawSolid(batches, &PassRanges::Casting, stats);
  // Left on, it would shift the depths of the passes that follow.
  glDisable(GL_POLYGON_OFFSET_FILL);
}

void ScenePass::SetUpLighting(const Program& program, const Snapshot& snapshot, const ShadowFit& fit) {
  const Lighting& light = snapshot.Light;
  program.Use();
  program.Set("viewProjection", snapshot.Eye.ViewProjection());
  // The view matrix's third row: its dot product with a world position gives the z in view space.
  program.Set("toDepth", glm::row(snapshot.Eye.View, 2));

  program.Set("toSun", -light.SunDirection);
  program.Set("sun", light.Sun);
  program.Set("skyAmbient", light.SkyAmbient);
  program.Set("groundAmbient", light.GroundAmbient);
  program.Set("underground", light.Underground);
  // Runs downwards: with the ground at 0 and a depth of 4, the ramp is (-0.25, 0), which gives 0.5
  // at a height of -2.
  program.Set("undergroundRamp", Vec4(Ramp(light.GroundLevel, light.GroundLevel - light.UndergroundDepth), 0, 0));
  program.Set("haze", Vec4(light.Horizon, light.HazeAmount));
  // For a shadow distance of 100, the fade runs from 90 to 100 as (0.1, -9), so it is 0.5 at 95. A
  // ramp with equal ends is 1 everywhere instead of dividing by zero.
  program.Set("hazeAndShadowRamps",
              Vec4(Ramp(light.HazeStart, light.HazeEnd), Ramp(fit.Distance * kShadowFadeStart, fit.Distance)));

  // Clip space runs from -1 to 1 and textures from 0 to 1, so each axis is halved and then moved
  // by 0.5.
  const Mat4 clipToTexture = glm::scale(glm::translate(Mat4(1), Vec3(0.5F)), Vec3(0.5F));
  _shadowMap.Image().Bind(kShadowUnit);
  program.Set("shadowMap", kShadowUnit);
  program.Set("toShadowMap", clipToTexture * fit.ViewProjection);
  program.Set("shadowOffset", kShadowOffset * fit.TexelSize);
}

// After the lighting of `_lampLit`, which leaves it in use.
void ScenePass::SetUpLamps() {
  _lamps.Bind(kLampUnit);
  _lampLit.Set("lamps", kLampUnit);
  _lampLit.Set("lampOrigin", _lamps.Box().Min);
  // The inverse of the box's size: a point 5 units from `Min` in a box 20 long lies at 5 / 20 =
  // 0.25. Draw comes here only if there are lamps.
  _lampLit.Set("lampScale", Vec4(1.0F / _lamps.Box().Size(), LampVolume::kBrightest));
}

// `pass` names the member of PassRanges to draw, and so picks both the instances of each batch and
// the part of the stream. `at` throws for a mesh that Upload hasn't seen.
void ScenePass::DrawSolid(const Batches& batches, Range PassRanges::*pass, DrawStats& stats) {
  for (const InstancedBatch& batch : batches.Instanced) {
    const Range indices{0, static_cast<int>(batch.Painted->Solid.Indices.size())};
    DrawTriangles(_meshes.at(batch.Painted->Id), indices, batch.Instances.*pass, stats);
  }
  DrawTriangles(_stream, batches.SolidIndices.*pass, kIdentityInstance, stats);
}

// Ghosts lie over everything, which changes nothing where their models are in view. Their depth is drawn first, so
// that only their nearest faces show.
void ScenePass::DrawGhosts(const Batches& batches, DrawStats& stats) const {
  // Squeezes depths into the front quarter, so 0.8 becomes 0.2.
  glDepthRangef(0, kGhostDepth);
  kSolid.Apply();
  glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
  DrawTriangles(_stream, batches.GhostIndices, kIdentityInstance, stats);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  // Colour now goes only where the depth matches what was just laid down, so the test has to let
  // equal depths pass.
  kTransparent.Apply();
  DrawTriangles(_stream, batches.GhostIndices, kIdentityInstance, stats);
  // Depth range and colour mask are global state, and later draws would inherit them.
  glDepthRangef(0, 1);
}

void ScenePass::DrawSky(const Snapshot& snapshot, DrawStats& stats) const {
  kBehindSolid.Apply();
  _sky.Use();
  _sky.Set("zenith", snapshot.Light.Zenith);
  _sky.Set("horizon", snapshot.Light.Horizon);
  // The inner mat3 drops the camera's position, so the rays depend only on where it looks and the
  // sky stays put as it moves.
  _sky.Set("toRay", glm::inverse(snapshot.Eye.Projection * Mat4(glm::mat3(snapshot.Eye.View))));
  _sky.Draw();
  stats.CountDraw(1);
}

void ScenePass::DrawTriangles(const TriangleBuffer& buffer, Range indices, Range instances, DrawStats& stats) const {
  if (indices.Count == 0 || instances.Count == 0) return;
  constexpr size_t kRow = sizeof(Vec4);
  buffer.Bind();
  // Attribute pointers refer to the array buffer bound when they are set, so the instances have to
  // be bound after the mesh.
  glBindBuffer(GL_ARRAY_BUFFER, _instances.Id());
  // The four rows of an instance's matrix. OpenGL ES 3.0 has no draw call with a first instance,
  // so the byte offset selects it: First = 5 starts five instances into the buffer.
  SetAttributes(3, sizeof(Instance),
                {{4, GL_FLOAT, 0}, {4, GL_FLOAT, kRow}, {4, GL_FLOAT, 2 * kRow}, {4, GL_FLOAT, 3 * kRow}},
                instances.First * sizeof(Instance), true);
  glDrawElementsInstanced(GL_TRIANGLES, indices.Count, GL_UNSIGNED_INT, BufferOffset(indices.First * sizeof(uint32_t)),
                          instances.Count);
  // Counts triangles over all instances: 36 indices and 10 instances make 120.
  stats.CountDraw(indices.Count / 3 * instances.Count);
}

}  // namespace engine
