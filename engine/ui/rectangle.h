#pragma once

#include <optional>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/object.h"
#include "engine/ui/placement.h"

namespace engine::ui {

class Button;
class Canvas;
class CanvasGroup;
class Graphic;
class LayoutElement;
class LayoutGroup;
class Mask;

/// The area of a UI object, "Rect" in data. Until it is given an anchor or a size, it fills its parent.
///
/// The object's position is the rectangle's pivot. Either may be set and the other agrees at once, so UI is moved,
/// re-parented and tweened like anything else. Only what layouts decide waits for the end of the frame.
class Rectangle final : public Component {
 public:
  static void Describe(Type<Rectangle>& type);

  /// A quicker `object.Get<Rectangle>()`.
  static Rectangle* Of(const Object& object);
  Rectangle* Parent() const { return parent; }

  Anchors GetAnchors() const { return anchors; }
  void SetAnchors(Anchors value);
  /// Keeps the rectangle away from the edges that it is anchored to.
  Insets Margin() const { return {lowMargin.x, highMargin.y, highMargin.x, lowMargin.y}; }
  void SetMargin(Insets value);
  /// From (0, 0) at the bottom left to (1, 1). Unless set, it is at the edge that the anchor names, or in the middle.
  Vec2 Pivot() const;
  void SetPivot(Vec2 value);

  /// How far the rectangle is from where its anchors and margin put it.
  Vec2 AnchoredPosition() const { return position + Displacement(); }
  void SetAnchoredPosition(Vec2 value);

  Vec2 Size() const { return local.Size(); }
  float Width() const { return local.width; }
  float Height() const { return local.height; }
  /// On an axis that stretches, these move the margins.
  void SetSize(Vec2 value);
  void SetWidth(float width) { SetLength(kHorizontal, width); }
  void SetHeight(float height) { SetLength(kVertical, height); }
  void SetLength(Axis axis, float length);

  /// Whether the size follows the content: the children of a layout, a text or a sprite. Data asks for this by giving
  /// no size on an axis that does not stretch. Setting a size ends it.
  bool FitsContent(Axis axis) const { return fitsContent[axis]; }
  void SetFitsContent(Axis axis, bool fits);

  /// The bottom left corner from the lower anchor, and the top right corner from the upper one.
  Vec2 OffsetMin() const;
  Vec2 OffsetMax() const;
  /// Each moves one corner and leaves the other.
  void SetOffsetMin(Vec2 offset);
  void SetOffsetMax(Vec2 offset);

  /// In the object's own space, where the pivot is at the origin.
  const Rect& LocalRect() const { return local; }
  /// The bounds in screen pixels; in a world canvas, as the main camera sees them.
  Rect ScreenRect() const;
  /// Between the object's own space and screen pixels. There is no point where a world canvas is seen edge on.
  Vec2 LocalToScreen(Vec2 point) const;
  std::optional<Vec2> ScreenToLocal(Vec2 pixel) const;

  /// The outermost canvas above or on this object; null outside any.
  Canvas* RootCanvas() const;
  /// Whether that is a world canvas.
  bool IsInWorld() const;

  /// Runs every layout from here down now, instead of at the end of the frame.
  void RebuildLayout();

  Event<> onResized;

  // For layouts and canvases.

  /// The size that data or `SetSize` asked for, whatever a layout made of it; 0 where nobody asked.
  Vec2 RequestedSize() const { return requestedSize; }
  /// Puts the rectangle `start` from the parent's left or top edge, and anchors it there.
  void Place(Axis axis, float start, float length);
  /// Sets a length that came from the content.
  void FitTo(Axis axis, float length);

  /// The UI components of the object, each entered by itself, so that drawing need not search for them.
  struct Parts {
    std::vector<Ref<Graphic>> graphics;
    Ref<Canvas> canvas;
    Ref<CanvasGroup> group;
    Ref<Mask> mask;
    Ref<Button> button;
    Ref<LayoutGroup> layout;
    Ref<LayoutElement> layoutElement;
  };
  Parts parts;

 private:
  friend class LayoutSystem;

  /// Two corners in the parent's space. Margins may make them cross.
  struct Corners {
    Vec2 min, max;
  };

  void OnLoaded() override;
  void OnParentChanged(Keep keep) override;
  void OnEnable() override;
  void OnDisable() override;

  void FindParent();
  /// How far the object was moved since the rectangle last placed it.
  Vec2 Displacement() const;
  Corners AnchorCorners() const;
  Corners CurrentCorners() const;
  /// Not taken from the corners, whose rounding would make every move a change of size.
  Vec2 CurrentSize() const;
  void SetEdges(Axis axis, float low, float high);
  void SetCorners(const Corners& corners);
  void RequestLength(Axis axis, float length);
  void Resize(Axis axis, float length);
  /// Derives the object's position and the local rectangle, and passes a change on to the children.
  void Apply();

  Anchors anchors;
  std::optional<Vec2> pivot;
  Vec2 position{0, 0};
  Vec2 size{0, 0};
  Vec2 requestedSize{0, 0};
  Vec2 lowMargin{0, 0};
  Vec2 highMargin{0, 0};
  bool fitsContent[2] = {false, false};
  bool hasOwnAnchors = false;

  Ref<Rectangle> parent;
  Rect local;
  Vec2 appliedPosition{0, 0};
  bool isLoaded = false;
  bool awaitsLayout = false;
};

/// Base of the components that work on their object's rectangle. The object gets one if it has none.
/// The engine's elements keep `OnLoaded` for themselves: a class derived from one of them starts in `OnCreate`.
class Element : public Component {
 public:
  static void Describe(Type<Element>& type);

  Rectangle& GetRect() const;

 protected:
  /// Tells the layouts that what this element asks of them has changed.
  void InvalidateLayout() const;

 private:
  mutable Ref<Rectangle> rect;
};

}  // namespace engine::ui
