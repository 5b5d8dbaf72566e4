/*
 * Creates the programs, textures and framebuffers that the device draws with, and copies pictures
 * between them. Constructors attach storage to the framebuffer they have just bound and leave it
 * bound, so a user binds its own target before drawing. Shader errors are logged and not thrown,
 * and the program object exists even then.
 */
#include "engine/render/gl/resources.h"

#include <fmt/format.h>

#include <array>
#include <string>

#include "engine/core/log.h"

namespace engine::gl {
namespace {

void Attach(GLuint program, GLenum stage, std::string_view switches, const char* body) {
  // GLSL ES wants the version on the very first line, and fragment shaders have no default
  // precision for floats. The switches come before the body, whose `#if` lines test them.
  const std::string text = fmt::format("#version 300 es\nprecision highp float;\n{}\n{}", switches, body);
  const char* characters = text.c_str();
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &characters, nullptr);
  glCompileShader(shader);
  GLint compiled = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (!compiled) {
    std::array<char, 1024> message{};
    glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
    Log::Error("Cannot compile a shader: {}", message.data());
  }
  glAttachShader(program, shader);
  // Only marks the shader: GL keeps it for as long as it is attached to the program.
  glDeleteShader(shader);
}

// Works on the framebuffer bound at the time. Zero samples give ordinary storage, which is how
// `Surface` gets its depth buffer.
void Attach(GLenum attachment, const Renderbuffer& buffer, GLenum format, Vec2i size, int samples) {
  glBindRenderbuffer(GL_RENDERBUFFER, buffer);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

void BindWhole(const Framebuffer& framebuffer, Vec2i size) {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glViewport(0, 0, size.x, size.y);
}

// Copies colour only. It leaves source and destination bound separately for reading and drawing,
// so `Bind` must follow before the next use of either as a whole.
void Blit(GLuint source, Vec2i size, GLuint destination, Vec2i destinationSize) {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination);
  glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, destinationSize.x, destinationSize.y, GL_COLOR_BUFFER_BIT,
                    size == destinationSize ? GL_NEAREST : GL_LINEAR);
}

}  // namespace

void Allocate(const Texture& texture, GLenum format, Vec2i size) {
  glBindTexture(GL_TEXTURE_2D, texture);
  // The storage is immutable and has a single level, so a texture can pass through here only once.
  glTexStorage2D(GL_TEXTURE_2D, 1, format, size.x, size.y);
  for (GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
    glTexParameteri(GL_TEXTURE_2D, filter, GL_LINEAR);
  for (GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) glTexParameteri(GL_TEXTURE_2D, wrap, GL_CLAMP_TO_EDGE);
}

Program::Program(const ShaderSource& source, std::string_view switches) : id(glCreateProgram()) {
  Attach(id, GL_VERTEX_SHADER, switches, source.vertex);
  Attach(id, GL_FRAGMENT_SHADER, switches, source.fragment);
  glLinkProgram(id);
  GLint linked = 0;
  glGetProgramiv(id, GL_LINK_STATUS, &linked);
  if (!linked) {
    std::array<char, 1024> message{};
    glGetProgramInfoLog(id, message.size(), nullptr, message.data());
    Log::Error("Cannot link a shader: {}", message.data());
  }
}

Surface::Surface(Vec2i size) : size(size) {
  // The attachments below go to whichever framebuffer is bound.
  Bind();
  Allocate(color, GL_RGBA8, size);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
  Attach(GL_DEPTH_ATTACHMENT, depth, GL_DEPTH_COMPONENT24, size, 0);
}

void Surface::Bind() const { BindWhole(framebuffer, size); }

void Surface::CopyTo(GLuint destination, Vec2i destinationSize) const {
  Blit(framebuffer, size, destination, destinationSize);
}

MultisampledSurface::MultisampledSurface(Vec2i size, int samples) : size(size) {
  Bind();
  Attach(GL_COLOR_ATTACHMENT0, color, GL_RGBA8, size, samples);
  Attach(GL_DEPTH_ATTACHMENT, depth, GL_DEPTH_COMPONENT24, size, samples);
}

void MultisampledSurface::Bind() const { BindWhole(framebuffer, size); }

// The surface must have this size, as the same size is used for both sides. With zero samples this
// is a plain copy.
void MultisampledSurface::ResolveTo(const Surface& surface) const {
  Blit(framebuffer, size, surface.framebuffer, size);
}

ShadowMap::ShadowMap(int side) : side(side) {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  Allocate(depth, GL_DEPTH_COMPONENT16, Vec2i(side));
  // Makes a lookup through `sampler2DShadow` return the result of a depth comparison in place of
  // the stored depth.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth, 0);
  // There is no colour attachment, so colour output is switched off.
  const GLenum none = GL_NONE;
  glDrawBuffers(1, &none);
}

void ShadowMap::Begin() const {
  BindWhole(framebuffer, Vec2i(side));
  glClear(GL_DEPTH_BUFFER_BIT);
  // Sets the area only; the caller enables the test, after the clear above has emptied the rim
  // too. A side of 1536 leaves texels 1 to 1534 open to drawing.
  glScissor(1, 1, side - 2, side - 2);
}

}  // namespace engine::gl
