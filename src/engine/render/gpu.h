// Owners of OpenGL objects. All of them need a current context, from creation to destruction.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

#include "engine/render/picture.h"

namespace engine {

class GpuObject {
 public:
  enum class Kind { Buffer, VertexArray, Texture, Renderbuffer, Framebuffer, Program };

  explicit GpuObject(Kind kind);
  ~GpuObject();
  GpuObject(const GpuObject&) = delete;
  GpuObject& operator=(const GpuObject&) = delete;

  unsigned Id() const { return _id; }

 private:
  Kind _kind;
  unsigned _id = 0;
};

class Program {
 public:
  // Each stage is `header` followed by its own source. Throws with the compiler's message.
  Program(std::string_view header, std::string_view vertex, std::string_view fragment);

  void Use() const;
  // These need the program to be in use. A uniform that it doesn't have is ignored.
  void Set(const char* name, int value) const;
  void Set(const char* name, float value) const;
  void Set(const char* name, Vec2 value) const;
  void Set(const char* name, Vec3 value) const;
  void Set(const char* name, Vec4 value) const;
  void Set(const char* name, const Mat4& value) const;
  void Set(const char* name, std::span<const Vec4> values) const;

 private:
  int Location(const char* name) const;

  GpuObject _program{GpuObject::Kind::Program};
};

struct Attribute {
  int Components;
  unsigned Type;  // bytes are read as fractions, wider integers as they are
  size_t Offset;
};

// Feeds consecutive shader inputs from the bound vertex buffer, starting `start` bytes into it.
void SetAttributes(int firstLocation, size_t stride, std::initializer_list<Attribute> attributes, size_t start = 0,
                   bool perInstance = false);

// Vertices and 32-bit indices, with the vertex array that describes them.
class TriangleBuffer {
 public:
  enum class Usage { Kept, Streamed };

  // Leaves the buffer bound, ready for `SetAttributes`.
  void Upload(std::span<const std::byte> vertices, std::span<const uint32_t> indices, Usage usage);
  void Bind() const;

 private:
  GpuObject _array{GpuObject::Kind::VertexArray};
  GpuObject _vertices{GpuObject::Kind::Buffer};
  GpuObject _indices{GpuObject::Kind::Buffer};
};

// Linearly filtered and clamped at its edges.
class Texture {
 public:
  Texture(Int2 size, unsigned format, int levels = 1);

  void Bind(int unit) const;
  unsigned Id() const { return _texture.Id(); }

 private:
  GpuObject _texture{GpuObject::Kind::Texture};
};

// A framebuffer and the rectangle of it that is drawn to.
struct Target {
  unsigned Framebuffer = 0;  // 0 is the window
  Int2 Size{0};

  void Bind() const;
  Picture Read() const;
};

// A texture that can be drawn to: depth if that is its format, else colour.
class TextureTarget {
 public:
  TextureTarget(Int2 size, unsigned format, int levels = 1);

  const Texture& Image() const { return _texture; }
  Target Whole() const { return {_framebuffer.Id(), _size}; }

 private:
  Int2 _size;
  Texture _texture;
  GpuObject _framebuffer{GpuObject::Kind::Framebuffer};
};

// Whether the graphics are drawn by the processor, which draws every sample of a pixel as dearly as a pixel.
bool IsSoftwareRasteriser();

// Colour and depth of a picture whose edges are smoothed as it is copied to another target.
class SmoothedTarget {
 public:
  virtual ~SmoothedTarget() = default;

  virtual Target Whole() const = 0;
  // `to` must have the same size and format. It is left bound, and what was drawn here is lost.
  virtual void Resolve(const Target& to) const = 0;
};

// Several samples a pixel.
class MultisampleTarget final : public SmoothedTarget {
 public:
  MultisampleTarget(Int2 size, unsigned format);

  Target Whole() const override { return {_framebuffer.Id(), _size}; }
  void Resolve(const Target& to) const override;

 private:
  Int2 _size;
  GpuObject _color{GpuObject::Kind::Renderbuffer};
  GpuObject _depth{GpuObject::Kind::Renderbuffer};
  GpuObject _framebuffer{GpuObject::Kind::Framebuffer};
};

// A program that runs for every pixel of the viewport, at the greatest depth. Its fragment stage is given
// `in vec2 clip`, which runs from -1 to 1.
class FillProgram : public Program {
 public:
  explicit FillProgram(std::string_view fragment);

  void Draw() const;

 private:
  GpuObject _noVertices{GpuObject::Kind::VertexArray};
};

// One sample a pixel, and a filter that blurs the finished picture along the edges that it finds in it: a fraction
// of the cost of samples where each costs as much as a pixel.
class FilteredTarget final : public SmoothedTarget {
 public:
  FilteredTarget(Int2 size, unsigned format);

  Target Whole() const override { return _color.Whole(); }
  void Resolve(const Target& to) const override;

 private:
  TextureTarget _color;
  GpuObject _depth{GpuObject::Kind::Renderbuffer};
  FillProgram _filter;
};

enum class DepthMode { Ignore, Test, TestAndWrite };

// Blending expects colours that are already multiplied by their alpha.
struct DrawState {
  DepthMode Depth = DepthMode::Ignore;
  bool Blend = false;
  bool CullBackFaces = false;

  void Apply() const;
};

// OpenGL takes a place in the bound buffer in the guise of a pointer.
inline const void* BufferOffset(size_t bytes) {
  return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

}  // namespace engine
