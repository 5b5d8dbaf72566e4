#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/layer.h"

namespace engine {

/// A surface in shade has its colour times the ambient light, and one that faces the sun its colour times the sun's.
struct Sunlight {
  Color color = Color::Hex(0xFFFCF4);
  float intensity = 1;
  Color ambientSky = Color::Hex(0xB2B0E4);
  Color ambientGround = Color::Hex(0x8E869E);
  float shadowStrength = 1;
  /// From the camera. The nearer it is, the finer the shadows.
  float shadowDistance = 90;
};

/// The sun, shining along its object's +z. A camera takes the light enabled last among those that share a layer with
/// it, and without one a default sun over its left shoulder.
class Light final : public Component, public Sunlight {
 public:
  static void Describe(Type<Light>& type);

  LayerMask cullingMask = LayerMask::All();

 private:
  void OnEnable() override;
  void OnDisable() override;
};

/// The sky and haze of the main camera. The one enabled last counts.
class Atmosphere final : public Component {
 public:
  static void Describe(Type<Atmosphere>& type);

  Color skyTop = Color::Hex(0x3F8CFF);
  Color skyBottom = Color::Hex(0xFFD9A0);
  /// Its alpha is how thick the haze gets.
  Color haze = Color::Hex(0xFFE8C2);
  float hazeStart = 60;
  float hazeEnd = 140;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
