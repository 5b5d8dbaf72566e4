#pragma once

#include <cstdint>
#include <optional>

#include "engine/ui/rectangle.h"

namespace engine {
class Camera;
}

namespace engine::ui {

enum class CanvasSpace { kScreen, kWorld };
inline EnumInfo DescribeEnum(CanvasSpace) { return {"CanvasSpace", {"screen", "world"}}; }

/// The top of a tree of UI, which is drawn and touched in hierarchy order: later is in front. Disabling the component
/// hides the tree and leaves its objects active.
///
/// An outermost screen canvas covers the screen and controls its own transform, so that the world positions of its
/// objects are screen pixels. A world canvas stands in the scene and is read looking along its +z.
class Canvas final : public Element {
 public:
  /// A screen canvas is scaled to be at least this large.
  static constexpr Vec2 kMinimumSize{1080, 2100};

  static void Describe(Type<Canvas>& type);

  CanvasSpace Space() const { return space; }
  bool IsRoot() const { return space == CanvasSpace::kWorld || !GetRect().Parent(); }

  /// Higher is in front. A nested canvas with an order leaves its place in the hierarchy, and the masks above it.
  int Order() const { return order.value_or(0); }
  void SetOrder(std::optional<int> value) { order = value; }
  bool SortsOnItsOwn() const { return order || IsRoot(); }

  /// Without input, presses pass through the tree.
  bool ReceivesInput() const { return receivesInput; }
  void SetReceivesInput(bool value) { receivesInput = value; }

  /// In the world: not hidden by models in front.
  bool IsOnTop() const { return onTop; }

  /// Screen pixels for each unit of a screen canvas.
  static float ScaleFactor();

  // A canvas point is in canvas units from the middle of the screen: the anchored position of a centred child.

  static Vec2 ScreenToCanvas(Vec2 pixel);
  static Vec2 CanvasToScreen(Vec2 point);
  static Vec2 ViewportToCanvas(Vec2 viewportPoint);
  /// As `camera` sees it, or the main camera.
  static Vec2 WorldToCanvas(Vec3 position, const Camera* camera = nullptr);

 private:
  friend class CanvasSystem;

  void OnLoaded() override;
  void OnParentChanged(Keep keep) override;
  void OnEnable() override;
  void OnDisable() override;

  void CoverScreen();

  CanvasSpace space = CanvasSpace::kScreen;
  std::optional<int> order;
  bool receivesInput = true;
  bool onTop = false;
  /// The size of the screen, and the version of the transform, when the canvas was last fitted to it.
  std::optional<Vec2> coveredScreen;
  std::uint32_t coveringVersion = 0;
  /// Settles ties of order: the younger canvas is in front.
  std::uint64_t age = 0;
};

/// Where an object is on the screen, be it screen UI or something that the main camera sees.
Vec2 ScreenPointOf(const Object& object);
/// Where the main camera sees a point; the origin without a camera.
Vec2 WorldToScreen(Vec3 position);
/// The point of an object's xy plane that the main camera sees at a pixel, if there is one.
std::optional<Vec3> ScreenToPlaneOf(const Object& object, Vec2 pixel);

}  // namespace engine::ui
