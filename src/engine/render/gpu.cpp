/*
 * Wraps OpenGL ES 3 objects: their ids and lifetimes, shader programs, triangle buffers, textures
 * and the targets that are drawn to. A picture is drawn into a multisampled or filtered target,
 * whose Resolve then brings it to another target and leaves that one bound. Everything here works
 * on the current context's bindings, so the order of binding and setting matters, and constructors
 * leave their objects bound. Shaders that don't compile or link and incomplete framebuffers end in
 * an exception.
 */
#include "engine/render/gpu.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <glm/gtc/type_ptr.hpp>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {
namespace {

constexpr int kSamples = 4;  // every OpenGL ES 3 device has this many
constexpr std::string_view kSoftwareRasteriser = "llvmpipe";

// Blends each pixel that lies on an edge, where the brightness changes sharply, with its neighbours along the edge.
constexpr std::string_view kEdgeFilter = R"(
uniform sampler2D image;
uniform vec2 texel;
in vec2 clip;
out vec4 result;

const float kReduceShare = 1.0 / 8.0;
const float kLeastReduction = 1.0 / 128.0;
const float kLongestReach = 8.0;

float Brightness(vec3 color) { return dot(color, vec3(0.299, 0.587, 0.114)); }
float BrightnessAt(vec2 at) { return Brightness(texture(image, at).rgb); }

void main() {
  vec2 at = clip * 0.5 + 0.5;
  vec4 middle = texture(image, at);
  float m = Brightness(middle.rgb);
  float nw = BrightnessAt(at + vec2(-1.0, -1.0) * texel);
  float ne = BrightnessAt(at + vec2(1.0, -1.0) * texel);
  float sw = BrightnessAt(at + vec2(-1.0, 1.0) * texel);
  float se = BrightnessAt(at + vec2(1.0, 1.0) * texel);
  float least = min(m, min(min(nw, ne), min(sw, se)));
  float most = max(m, max(max(nw, ne), max(sw, se)));

  // Across the change of brightness, turned to run along the edge.
  vec2 along = vec2(-((nw + ne) - (sw + se)), (nw + sw) - (ne + se));
  float reduction = max((nw + ne + sw + se) * 0.25 * kReduceShare, kLeastReduction);
  float scale = 1.0 / (min(abs(along.x), abs(along.y)) + reduction);
  along = clamp(along * scale, -kLongestReach, kLongestReach) * texel;

  vec3 near = 0.5 * (texture(image, at - along / 6.0).rgb + texture(image, at + along / 6.0).rgb);
  vec3 far = near * 0.5 + 0.25 * (texture(image, at - along * 0.5).rgb + texture(image, at + along * 0.5).rgb);
  float brightness = Brightness(far);
  result = vec4(brightness < least || brightness > most ? near : far, middle.a);
})";

// Vertices 0, 1 and 2 become (-1, -1), (3, -1) and (-1, 3), one triangle that covers the whole
// target without a seam. With z equal to w it lies at the greatest depth, behind everything drawn.
constexpr std::string_view kFillVertex = R"(
out vec2 clip;
void main() {
  clip = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 4.0 - 1.0;
  gl_Position = vec4(clip, 1.0, 1.0);
})";

// Works for shaders and programs, since both read functions have the same signature. A log longer
// than the array is cut short, and still ends in a zero.
std::string InfoLog(GLuint id, PFNGLGETSHADERINFOLOGPROC read) {
  std::array<char, 2048> text{};
  read(id, text.size(), nullptr, text.data());
  return text.data();
}

void AttachShader(GLuint program, GLenum stage, std::string_view header, std::string_view body) {
  // GLSL wants the version line before anything else, so it precedes the shared header. Fragment
  // shaders have no default precision for floats in ES, so one is set.
  const std::string source = fmt::format("#version 300 es\nprecision highp float;\n{}\n{}", header, body);
  const char* text = source.c_str();
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  glDeleteShader(shader);  // takes effect with the program's own end
  // Being attached keeps the shader alive after the delete, so its status and log can still be
  // read.
  GLint compiled = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (!compiled) throw std::runtime_error("a shader doesn't compile: " + InfoLog(shader, glGetShaderInfoLog));
}

// Looks at the framebuffer that is bound now, so the attachments must be in place before the call.
// The size only serves the message.
void CheckFramebuffer(Int2 size) {
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) return;
  throw std::runtime_error(fmt::format("the graphics driver can't draw to a target of {}x{}", size.x, size.y));
}

void Switch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

}  // namespace

// Except for a program, this only reserves a name; the object itself comes into being when it is
// first bound.
GpuObject::GpuObject(Kind kind) : _kind(kind) {
  switch (_kind) {
    case Kind::Buffer: glGenBuffers(1, &_id); break;
    case Kind::VertexArray: glGenVertexArrays(1, &_id); break;
    case Kind::Texture: glGenTextures(1, &_id); break;
    case Kind::Renderbuffer: glGenRenderbuffers(1, &_id); break;
    case Kind::Framebuffer: glGenFramebuffers(1, &_id); break;
    case Kind::Program: _id = glCreateProgram(); break;
  }
}

// Deleting needs the context to be current still, so these objects must go before it does.
GpuObject::~GpuObject() {
  switch (_kind) {
    case Kind::Buffer: glDeleteBuffers(1, &_id); break;
    case Kind::VertexArray: glDeleteVertexArrays(1, &_id); break;
    case Kind::Texture: glDeleteTextures(1, &_id); break;
    case Kind::Renderbuffer: glDeleteRenderbuffers(1, &_id); break;
    case Kind::Framebuffer: glDeleteFramebuffers(1, &_id); break;
    case Kind::Program: glDeleteProgram(_id); break;
  }
}

Program::Program(std::string_view header, std::string_view vertex, std::string_view fragment) {
  const GLuint id = _program.Id();
  AttachShader(id, GL_VERTEX_SHADER, header, vertex);
  AttachShader(id, GL_FRAGMENT_SHADER, header, fragment);
  glLinkProgram(id);
  GLint linked = 0;
  glGetProgramiv(id, GL_LINK_STATUS, &linked);
  if (!linked) throw std::runtime_error("shaders don't link: " + InfoLog(id, glGetProgramInfoLog));
}

void Program::Use() const { glUseProgram(_program.Id()); }
// The glUniform calls write to the program in use, so Use must come before any Set. A name that
// the linked program lacks gives location -1, which OpenGL ignores without an error.
void Program::Set(const char* name, int value) const { glUniform1i(Location(name), value); }
void Program::Set(const char* name, float value) const { glUniform1f(Location(name), value); }
void Program::Set(const char* name, Vec2 value) const { glUniform2fv(Location(name), 1, glm::value_ptr(value)); }
void Program::Set(const char* name, Vec3 value) const { glUniform3fv(Location(name), 1, glm::value_ptr(value)); }
void Program::Set(const char* name, Vec4 value) const { glUniform4fv(Location(name), 1, glm::value_ptr(value)); }

void Program::Set(const char* name, const Mat4& value) const {
  // glm's matrices are stored by column, as OpenGL expects, so nothing is transposed.
  glUniformMatrix4fv(Location(name), 1, GL_FALSE, glm::value_ptr(value));
}

void Program::Set(const char* name, std::span<const Vec4> values) const {
  // An empty span has no first element to point at, so it leaves the uniform as it was.
  if (!values.empty()) glUniform4fv(Location(name), static_cast<GLsizei>(values.size()), glm::value_ptr(values[0]));
}

int Program::Location(const char* name) const { return glGetUniformLocation(_program.Id(), name); }

// Gives the attributes consecutive locations from the first one on. The vertex array that is bound
// records the layout together with the buffer bound to GL_ARRAY_BUFFER, so both must be bound
// beforehand. A start above 0 makes the same layout begin further into the buffer.
void SetAttributes(int firstLocation, size_t stride, std::initializer_list<Attribute> attributes, size_t start,
                   bool perInstance) {
  GLuint location = firstLocation;
  for (const Attribute& attribute : attributes) {
    // Bytes are normalised: an unsigned 255 or a signed 127 reaches the shader as 1.0. Other types
    // arrive with their own values.
    const bool isByte = attribute.Type == GL_BYTE || attribute.Type == GL_UNSIGNED_BYTE;
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, attribute.Components, attribute.Type, isByte, static_cast<GLsizei>(stride),
                          BufferOffset(start + attribute.Offset));
    // A divisor of 1 moves on once per instance instead of once per vertex.
    glVertexAttribDivisor(location++, perInstance ? 1 : 0);
  }
}

void TriangleBuffer::Upload(std::span<const std::byte> vertices, std::span<const uint32_t> indices, Usage usage) {
  const GLenum hint = usage == Usage::Kept ? GL_STATIC_DRAW : GL_STREAM_DRAW;
  // The index buffer's binding belongs to the vertex array, so the array comes first; otherwise
  // the indices would be attached to whichever array was bound before. glBufferData replaces the
  // whole contents, whatever their earlier size.
  Bind();
  glBindBuffer(GL_ARRAY_BUFFER, _vertices.Id());
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(), hint);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices.Id());
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(), hint);
}

void TriangleBuffer::Bind() const { glBindVertexArray(_array.Id()); }

Texture::Texture(Int2 size, unsigned format, int levels) {
  Bind(0);
  // This storage is fixed in size and format from here on. It starts without defined contents, and
  // so do the smaller levels, which need filling before they are sampled.
  glTexStorage2D(GL_TEXTURE_2D, levels, format, size.x, size.y);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, levels > 1 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  // Samples beyond the border repeat the outermost pixels, as when the edge filter looks past the
  // side of the image.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void Texture::Bind(int unit) const {
  // The unit stays active afterwards, so later texture calls act on this texture.
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, Id());
}

void Target::Bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, Framebuffer);
  // The viewport doesn't follow the framebuffer, so it is set with each change of target.
  glViewport(0, 0, Size.x, Size.y);
}

Picture Target::Read() const {
  Picture picture{Size, std::vector<glm::u8vec4>(static_cast<size_t>(Size.x) * Size.y)};
  Bind();
  glReadPixels(0, 0, Size.x, Size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.Pixels.data());
  // OpenGL returns the bottom row first, so rows are swapped end for end. Of 5 rows, 0 and 1 trade
  // places with 4 and 3, and the middle one stays.
  for (int y = 0; y < Size.y / 2; ++y) {
    std::swap_ranges(&picture.At(0, y), &picture.At(0, y + 1), &picture.At(0, Size.y - 1 - y));
  }
  return picture;
}

TextureTarget::TextureTarget(Int2 size, unsigned format, int levels) : _size(size), _texture(size, format, levels) {
  const bool isDepth = format == GL_DEPTH_COMPONENT16;
  // Lookups then return the result of comparing a reference depth with the stored one, rather than
  // the depth itself. The texture is still bound from its constructor, which this call relies on.
  if (isDepth) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  Whole().Bind();
  glFramebufferTexture2D(GL_FRAMEBUFFER, isDepth ? GL_DEPTH_ATTACHMENT : GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                         _texture.Id(), 0);
  CheckFramebuffer(size);
}

MultisampleTarget::MultisampleTarget(Int2 size, unsigned format) : _size(size) {
  const auto attach = [&](const GpuObject& buffer, GLenum bufferFormat, GLenum attachment) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Id());
    // All attachments need the same number of samples, or the framebuffer is incomplete.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, kSamples, bufferFormat, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Id());
  };
  Whole().Bind();
  attach(_color, format, GL_COLOR_ATTACHMENT0);
  attach(_depth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
  CheckFramebuffer(size);
}

void MultisampleTarget::Resolve(const Target& to) const {
  constexpr std::array<GLenum, 2> kAttachments = {GL_COLOR_ATTACHMENT0, GL_DEPTH_ATTACHMENT};
  glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer.Id());
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to.Framebuffer);
  // Copying from a multisampled framebuffer averages the samples of each pixel. OpenGL ES demands
  // equal rectangles for this and the same colour format on both sides. Depth isn't copied.
  glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, _size.x, _size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  // Spares a phone's tiled graphics processor writing the samples to memory.
  glInvalidateFramebuffer(GL_READ_FRAMEBUFFER, kAttachments.size(), kAttachments.data());
  // Reading and drawing were bound separately above; this joins them again and sets the viewport.
  to.Bind();
}

FilteredTarget::FilteredTarget(Int2 size, unsigned format) : _color(size, format), _filter(kEdgeFilter) {
  Whole().Bind();
  glBindRenderbuffer(GL_RENDERBUFFER, _depth.Id());
  // The depth buffer must match the colour image in size and has one sample per pixel, since the
  // smoothing is left to the filter.
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _depth.Id());
  CheckFramebuffer(size);
}

// Draws the image through the edge filter over all of the target. That target must not be this
// one, as sampling a texture while drawing into it has undefined results.
void FilteredTarget::Resolve(const Target& to) const {
  to.Bind();
  DrawState{}.Apply();
  _color.Image().Bind(0);
  _filter.Use();
  _filter.Set("image", 0);
  // One pixel's step in texture coordinates: for an 800x600 image, (1/800, 1/600).
  _filter.Set("texel", 1.0F / Vec2(Whole().Size));
  _filter.Draw();
}

bool IsSoftwareRasteriser() {
  const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  // glGetString gives null on an error, and a string_view can't be made from that, so the null
  // test comes first.
  return name != nullptr && std::string_view(name).starts_with(kSoftwareRasteriser);
}

FillProgram::FillProgram(std::string_view fragment) : Program("", kFillVertex, fragment) {}

void FillProgram::Draw() const {
  // The vertex shader works from gl_VertexID alone, so an array without attributes is bound in
  // place of whichever the last draw used.
  glBindVertexArray(_noVertices.Id());
  glDrawArrays(GL_TRIANGLES, 0, 3);
}

// Sets every one of these switches each time, so nothing carries over from the draw before.
void DrawState::Apply() const {
  Switch(GL_DEPTH_TEST, Depth != DepthMode::Ignore);
  // Equality has to pass, or a fill at the greatest depth would fail against a buffer cleared to
  // 1.
  glDepthFunc(GL_LEQUAL);
  // The mask governs glClear too: while it is off, clearing leaves the depth untouched.
  glDepthMask(Depth == DepthMode::TestAndWrite);
  Switch(GL_BLEND, Blend);
  // Expects colours already multiplied by their alpha. White at half opacity is 0.5 in all four
  // components, and over 0.2 it gives 0.5 + 0.2 * (1 - 0.5) = 0.6.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  Switch(GL_CULL_FACE, CullBackFaces);
  glFrontFace(GL_CW);  // space is left-handed
}

}  // namespace engine
