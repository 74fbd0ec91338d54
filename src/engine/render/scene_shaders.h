// The shaders of the lit scene. Facets are flat, so all that can be is worked out for each vertex.
#pragma once

#include <string_view>

namespace engine {

// Vertex inputs: a PaintedVertex, then an Instance.
inline constexpr std::string_view kPlacedVertex = R"(
layout(location = 0) in vec4 position;
layout(location = 1) in vec4 normalAndGlow;
layout(location = 2) in vec4 color;
layout(location = 3) in mat3x4 rows;
layout(location = 6) in vec4 tintAndGlow;
uniform mat4 viewProjection;
)";

// Each column of `rows` holds one row of the model's matrix, so `position * rows` is three dot
// products. With position.w at 1, a column (1, 0, 0, 5) takes x = 2 to 7; any other w would scale
// the translation.
inline constexpr std::string_view kCasterVertex = R"(
void main() { gl_Position = viewProjection * vec4(position * rows, 1.0); }
)";

// Depth is written without the shader's help, so a shadow caster needs no colour output.
inline constexpr std::string_view kCasterFragment = "void main() {}";

// Dividing the normal by the squared scale before applying the axes gives the inverse transpose,
// which is right as long as the matrix has no shear; the 1e-8 keeps a flattened axis from dividing
// by zero. A sun-facing cosine of 0.5 becomes 0.625, while 0 and 1 stay put. The shadow point is
// never divided by w, which relies on the orthographic projection from FitShadows. Flat outputs
// come from a single vertex of each triangle.
inline constexpr std::string_view kLitVertex = R"(
uniform mat4 toShadowMap;
uniform vec4 toDepth;
uniform vec3 toSun, skyAmbient, groundAmbient;
uniform float shadowOffset;
out vec4 albedo;
out vec4 shadowPointAndDepth;
out vec3 world;
flat out vec4 ambientAndSun;
flat out float glow;

void main() {
  world = position * rows;
  mat3 axes = transpose(mat3(rows));
  vec3 squaredScale = vec3(dot(axes[0], axes[0]), dot(axes[1], axes[1]), dot(axes[2], axes[2]));
  vec3 normal = normalize(axes * (normalAndGlow.xyz / max(squaredScale, 1e-8)));

  albedo = color * vec4(tintAndGlow.rgb, 1.0);
  glow = min(normalAndGlow.w + tintAndGlow.w, 1.0);
  // Rises quickly from the dark side, as brightness does to the eye.
  float facing = max(dot(normal, toSun), 0.0);
  ambientAndSun = vec4(mix(groundAmbient, skyAmbient, normal.y * 0.5 + 0.5), facing * (1.5 - 0.5 * facing));
  // Looking the shadow up a little off the face keeps the face from shading itself.
  shadowPointAndDepth.xyz = (toShadowMap * vec4(world + normal * shadowOffset, 1.0)).xyz;
  shadowPointAndDepth.w = dot(toDepth, vec4(world, 1.0));
  gl_Position = viewProjection * vec4(world, 1.0);
})";

// A ramp is a line, x * value + y, that is clamped to 0..1.
inline constexpr std::string_view kLitFragment = R"(
uniform highp sampler2DShadow shadowMap;
uniform vec3 sun, underground;
uniform vec4 haze;
uniform vec4 hazeAndShadowRamps, undergroundRamp;
uniform lowp sampler3D lamps;
uniform vec3 lampOrigin;
uniform vec4 lampScale;
in vec4 albedo;
in vec4 shadowPointAndDepth;
in vec3 world;
flat in vec4 ambientAndSun;
flat in float glow;
out vec4 result;

float Ramp(vec2 line, float value) { return clamp(line.x * value + line.y, 0.0, 1.0); }

void main() {
  float depth = shadowPointAndDepth.w;
  // The comparison blends the four nearest texels of the map, which is soft enough for an edge of shadow.
  float sunlit = max(textureLod(shadowMap, shadowPointAndDepth.xyz, 0.0), Ramp(hazeAndShadowRamps.zw, depth));
  vec3 light = ambientAndSun.rgb + sun * (ambientAndSun.a * sunlit);
  light *= mix(vec3(1.0), underground, Ramp(undergroundRamp.xy, world.y));
#ifdef LAMPS
  light += textureLod(lamps, (world - lampOrigin) * lampScale.xyz, 0.0).rgb * lampScale.w;
#endif
  vec3 lit = albedo.rgb * mix(light, vec3(1.12), glow);
  result = vec4(mix(lit, haze.rgb, haze.a * Ramp(hazeAndShadowRamps.xy, depth)), 1.0) * albedo.a;
})";

// The height is the sine of the ray's angle above the horizon, so it is worked out for each pixel
// after normalizing. Half the zenith colour is mixed in at 0.225 and all of it from 0.45, about 27
// degrees up; rays below the horizon keep the horizon colour.
inline constexpr std::string_view kSkyFragment = R"(
uniform vec3 zenith, horizon;
uniform mat4 toRay;
in vec2 clip;
out vec4 result;

void main() {
  float height = normalize((toRay * vec4(clip, 1.0, 1.0)).xyz).y;
  result = vec4(mix(horizon, zenith, smoothstep(0.0, 0.45, height)), 1.0);
})";

}  // namespace engine
