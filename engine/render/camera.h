#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/render/view.h"
#include "engine/scene/component.h"
#include "engine/scene/layer.h"

namespace engine {

enum class CameraTarget {
  kScreen,   ///< Fills the screen, background included.
  kOverlay,  ///< Over the cameras of lower depth, under the UI.
  kAboveUi,
  kPreview,  ///< Wherever the UI paints this camera's picture; it costs nothing otherwise.
};
inline EnumInfo DescribeEnum(CameraTarget) { return {"CameraTarget", {"Screen", "Overlay", "AboveUi", "Preview"}}; }

/// Looks along its object's +z. docs/art.md lists the fields.
///
/// Screen points are pixels from the bottom left, viewport points run from 0 to 1, and the z of both is the distance in
/// front of the camera.
class Camera final : public Component {
 public:
  static void Describe(Type<Camera>& type);
  /// The enabled camera that is marked as main; null when there is none.
  static Camera* Main();

  /// Starts on the near plane.
  Ray ScreenPointToRay(Vec2 point) const;
  Vec3 ScreenToWorldPoint(Vec3 point) const;
  Vec3 WorldToScreenPoint(Vec3 point) const;
  Vec3 WorldToViewportPoint(Vec3 point) const;
  LayerMask CullingMask() const { return cullingMask; }

  /// What the camera sees on a surface of that size.
  View GetView(Vec2 size) const;
  /// Half the visible height at a distance of 1 (or in world units if orthographic) with this field of view, on a
  /// surface of that size.
  float HalfHeightOn(Vec2 size, float withFieldOfView) const;

  bool main = false;
  CameraTarget target = CameraTarget::kScreen;
  int depth = 0;
  LayerMask cullingMask = LayerMask::All();

  bool orthographic = false;
  float fieldOfView = 40;
  float orthographicSize = 5;
  float near = 1;
  float far = 200;
  /// The shape that the framing was made for. A narrower screen shows more above and below, a wider one more at the
  /// sides.
  float designAspect = 9 / 19.5f;
  /// The picture's middle, off the axis in halves of the picture's width and height: [0, -0.2] shows more below.
  Vec2 lensShift{0, 0};

  /// Unset, it is sky blue on the screen and clear in a preview.
  std::optional<Color> background;
  std::optional<Color> backgroundBottom;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
