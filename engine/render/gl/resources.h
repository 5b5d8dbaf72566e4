#pragma once

#include <GLES3/gl3.h>

#include <span>
#include <string_view>

#include "engine/core/math.h"
#include "engine/render/gl/shaders.h"

// Owners of OpenGL objects. The context that made one must be current for as long as it lives.
namespace engine::gl {

template <void (*kCreate)(GLsizei, GLuint*), void (*kDelete)(GLsizei, const GLuint*)>
class Handle {
 public:
  Handle() { kCreate(1, &id); }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  ~Handle() { kDelete(1, &id); }

  operator GLuint() const { return id; }

 private:
  GLuint id = 0;
};

using Buffer = Handle<glGenBuffers, glDeleteBuffers>;
using Framebuffer = Handle<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Handle<glGenRenderbuffers, glDeleteRenderbuffers>;
using Texture = Handle<glGenTextures, glDeleteTextures>;
using VertexArray = Handle<glGenVertexArrays, glDeleteVertexArrays>;

/// Leaves the buffer bound.
template <class Items>
void Fill(GLenum target, const Buffer& buffer, const Items& items, GLenum usage) {
  glBindBuffer(target, buffer);
  glBufferData(target, GLsizeiptr(std::span(items).size_bytes()), items.data(), usage);
}

/// Gives a texture its size, with linear filtering and clamped edges, and leaves it bound.
void Allocate(const Texture& texture, GLenum format, Vec2i size);

class Program {
 public:
  /// Logs what the compiler objects to.
  explicit Program(const ShaderSource& source, std::string_view switches = {});
  Program(const Program&) = delete;
  ~Program() { glDeleteProgram(id); }

  void Use() const { glUseProgram(id); }
  // For the program in use.
  void Set(const char* name, int value) const { glUniform1i(Find(name), value); }
  void Set(const char* name, float value) const { glUniform1f(Find(name), value); }
  void Set(const char* name, const Vec3& value) const { glUniform3fv(Find(name), 1, &value.x); }
  void Set(const char* name, const Vec4& value) const { glUniform4fv(Find(name), 1, &value.x); }
  void Set(const char* name, const Mat4& value) const { glUniformMatrix4fv(Find(name), 1, GL_FALSE, &value[0].x); }

 private:
  GLint Find(const char* name) const { return glGetUniformLocation(id, name); }

  GLuint id;
};

/// A colour texture with a depth buffer to draw into.
class Surface {
 public:
  explicit Surface(Vec2i size);

  Vec2i Size() const { return size; }
  /// Binds it for drawing and reading, all of it.
  void Bind() const;
  /// Stretches it over another framebuffer.
  void CopyTo(GLuint destination, Vec2i destinationSize) const;

  Framebuffer framebuffer;
  Texture color;

 private:
  Vec2i size;
  Renderbuffer depth;
};

/// Where the anti-aliased picture of a `Surface` of the same size is drawn first.
class MultisampledSurface {
 public:
  MultisampledSurface(Vec2i size, int samples);

  void Bind() const;
  void ResolveTo(const Surface& surface) const;

 private:
  Vec2i size;
  Framebuffer framebuffer;
  Renderbuffer color, depth;
};

class ShadowMap {
 public:
  explicit ShadowMap(int side);

  int Side() const { return side; }
  /// Binds it for drawing, and empties it. A rim stays empty, so that nothing beyond the map is in shadow.
  void Begin() const;

  Texture depth;

 private:
  int side;
  Framebuffer framebuffer;
};

}  // namespace engine::gl
