/*
 * Holds the GLSL for lit meshes, their shadows, the sky and flat paint. The lit vertex shader
 * computes the colour in shade and what sunlight adds to it; the fragment shader scales the second
 * by the shadow lookup, then applies texture and haze. Attribute locations and uniform names must
 * match those the device sets: for meshes, 0 to 3 advance per vertex and 4 to 9 per instance.
 * Instance matrices arrive as three rows, which is why positions are multiplied from the left.
 */
#pragma once

// The sources follow a preamble with the version and the variant's switches. All that can be is worked out per vertex:
// without a GPU, the cost of a frame is that of its fragment shaders. Colours stay in sRGB, and come out premultiplied.
namespace engine::gl {

struct ShaderSource {
  // A body without version or precision, which `Program` puts in front together with the switches.
  // Both stages get the same switches.
  const char* vertex;
  // Must declare the outputs of the vertex stage with matching names and types. In the blended lit
  // variant, the alpha of `materialColor` sets only how much of the background is covered, while
  // that of `multiplier` scales colour and cover alike. With 0 and 1, the surface adds its colour
  // to what lies behind it.
  const char* fragment;
};

/// Switches: TEXTURED, BLENDED, and SHADOW_TAPS (0, 1 or 4).
inline constexpr ShaderSource kLitShader{R"glsl(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 color;
layout(location = 3) in vec4 finish;  // tinted, emissive, gloss
layout(location = 4) in mat3x4 rows;
layout(location = 7) in vec4 multiplier;
layout(location = 8) in vec4 materialColor;
layout(location = 9) in vec4 look;  // saturation, emissive, flash, shadow strength

uniform mat4 worldToClip, worldToShadow;
uniform vec3 toSun, halfway, sunColor, ambientSky, ambientGround;
uniform vec4 hazePlane, planarMapping;
uniform float shadowOffset;

out vec4 shadeAndHaze;
out vec3 sunlight;
out vec3 shadowPoint;
out vec2 uv;
flat out vec2 opacity;

void main() {
  vec4 world = vec4(vec4(position, 1.0) * rows, 1.0);
  mat3 turn = transpose(mat3(rows));
  vec3 squaredScale = vec3(dot(turn[0], turn[0]), dot(turn[1], turn[1]), dot(turn[2], turn[2]));
  vec3 facing = normalize(turn * (normal / (squaredScale + 1e-12)));

  vec3 albedo = color.rgb * mix(vec3(1.0), materialColor.rgb, finish.x);
  albedo = mix(vec3(dot(albedo, vec3(0.3, 0.55, 0.15))), albedo, look.x) * multiplier.rgb;

  // Shade leans towards the surface's own hue, which keeps bright colours from going muddy.
  vec3 hue = albedo / max(max(albedo.r, albedo.g), max(albedo.b, 0.01));
  vec3 ambient = mix(ambientGround, ambientSky, facing.y * 0.5 + 0.5);
  vec3 shade = albedo * mix(ambient, hue * dot(ambient, vec3(0.38)), 0.33);
  float sunny = clamp(dot(facing, toSun) * 1.25, 0.0, 1.0);
  float highlight = finish.z * pow(max(dot(facing, halfway), 1e-4), 24.0);
  vec3 lit = mix(shade, (albedo + highlight * (0.3 * multiplier.rgb + 0.25 * albedo)) * sunColor, sunny);

  float glow = max(finish.y, look.y);
  shade = mix(mix(shade, albedo, glow), vec3(1.0), look.z);
  lit = mix(mix(lit, albedo, glow), vec3(1.0), look.z);
  shade = mix(lit, shade, look.w);

  shadeAndHaze = vec4(shade, dot(world, hazePlane));
  sunlight = lit - shade;
  shadowPoint = (worldToShadow * (world + vec4(facing * shadowOffset, 0.0))).xyz * 0.5 + 0.5;
  uv = position.xz * planarMapping.xy + planarMapping.zw;
  opacity = vec2(multiplier.a, materialColor.a);
  gl_Position = worldToClip * world;
}
)glsl",
                                         R"glsl(
uniform highp sampler2DShadow shadowMap;
uniform sampler2D picture;
uniform vec4 hazeColor, textureArea;
uniform float shadowTexel;

in vec4 shadeAndHaze;
in vec3 sunlight;
in vec3 shadowPoint;
in vec2 uv;
flat in vec2 opacity;
out vec4 result;

float Unshadowed() {
#if SHADOW_TAPS == 4
  vec3 step = vec3(1.2, 0.5, 0.0) * shadowTexel, turned = vec3(-step.y, step.x, 0.0);
  return 0.25 * (texture(shadowMap, shadowPoint + step) + texture(shadowMap, shadowPoint - step) +
                 texture(shadowMap, shadowPoint + turned) + texture(shadowMap, shadowPoint - turned));
#elif SHADOW_TAPS == 1
  return texture(shadowMap, shadowPoint);
#else
  return 1.0;
#endif
}

void main() {
  vec3 color = shadeAndHaze.rgb + sunlight * Unshadowed();
#if TEXTURED
  vec4 texel = texture(picture, textureArea.xy + textureArea.zw * fract(uv));
  color *= texel.rgb + (1.0 - texel.a);
#endif
  float haze = clamp(shadeAndHaze.a, 0.0, 1.0) * hazeColor.a;
#if BLENDED
  result = vec4(mix(color, hazeColor.rgb * opacity.y, haze), opacity.y) * opacity.x;
#else
  result = vec4(mix(color, hazeColor.rgb, haze), 1.0);
#endif
}
)glsl"};

// Writes depth alone. Its inputs use the same locations as in the lit shader, so one vertex array
// serves both, and the world position is computed the same way, which keeps shadows in line with
// their meshes. Here `worldToClip` receives the pass's `worldToShadow`.
inline constexpr ShaderSource kShadowShader{R"glsl(
layout(location = 0) in vec3 position;
layout(location = 4) in mat3x4 rows;
uniform mat4 worldToClip;

void main() { gl_Position = worldToClip * vec4(vec4(position, 1.0) * rows, 1.0); }
)glsl",
                                            "void main() {}"};

/// One triangle over the whole view, behind everything.
inline constexpr ShaderSource kSkyShader{R"glsl(
uniform vec4 top, bottom;
out vec4 color;

void main() {
  vec2 corner = vec2(gl_VertexID & 2, (gl_VertexID & 1) * 2);
  color = mix(bottom, top, corner.y);
  gl_Position = vec4(corner * 2.0 - 1.0, 1.0, 1.0);
}
)glsl",
                                         R"glsl(
in vec4 color;
out vec4 result;

void main() { result = color; }
)glsl"};

// Draws two kinds of paint, told apart by `edge.x`. Above zero, the texture's alpha is an edge
// field, scaled by `edge.x` and shifted by `edge.y` for the fill and `edge.z` for the outline:
// with (8, -3.5, -2), an alpha of 0.5 gives covers of 0.5 and 1, so half fill and half outline.
// Otherwise the texel is multiplied by the colour, and `edge.y` runs from 0 for full colour to 1
// for grey. A fourth position component of 1 moves the vertex almost to the near plane, in front
// of nearly everything, and 0 keeps its own depth.
inline constexpr ShaderSource kPaintShader{R"glsl(
layout(location = 0) in vec4 positionAndOnTop;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec4 vertexColor;
layout(location = 3) in vec4 vertexOutline;
layout(location = 4) in vec3 vertexEdge;
uniform mat4 worldToClip;

out vec2 uv;
out vec4 color;
flat out vec4 outline;
flat out vec3 edge;

void main() {
  uv = vertexUv;
  color = vertexColor;
  outline = vertexOutline;
  edge = vertexEdge;
  gl_Position = worldToClip * vec4(positionAndOnTop.xyz, 1.0);
  gl_Position.z = mix(gl_Position.z, -0.999 * gl_Position.w, positionAndOnTop.w);
}
)glsl",
                                           R"glsl(
uniform sampler2D picture;

in vec2 uv;
in vec4 color;
flat in vec4 outline;
flat in vec3 edge;
out vec4 result;

void main() {
  vec4 texel = texture(picture, uv);
  vec2 cover = clamp(texel.a * edge.x + edge.yz, 0.0, 1.0);
  texel.rgb = mix(texel.rgb, vec3(dot(texel.rgb, vec3(0.3, 0.55, 0.15))), edge.y);
  result = edge.x > 0.0 ? color * cover.x + outline * (cover.y - cover.x) : color * texel;
}
)glsl"};

}  // namespace engine::gl
