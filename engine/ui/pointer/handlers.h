#pragma once

#include "engine/core/math.h"

namespace engine {
class Object;
}

namespace engine::ui {

/// Positions are screen pixels from the bottom left.
struct PointerEvent {
  Vec2 position{0, 0};
  /// Since the frame before.
  Vec2 delta{0, 0};
  Vec2 pressPosition{0, 0};
  /// The press ended without a release by the player: the system took it, or a drag of a parent did.
  bool cancelled = false;
};

/// For a component that can be pressed, in the UI or in the world, whatever the time scale.
///
/// A press goes to the frontmost UI under the pointer, or else to the nearest collider that the main camera sees there,
/// and from there up to the first object with a live handler. All handlers of that object get it.
class PointerHandler {
 public:
  virtual ~PointerHandler() = default;

  /// While false, the component counts as no handler.
  virtual bool WantsPointer() const { return true; }

  virtual void OnPointerDown(const PointerEvent&) {}
  /// Follows every `OnPointerDown`, wherever the pointer is, also when the object was hidden meanwhile.
  virtual void OnPointerUp(const PointerEvent&) {}
  /// After `OnPointerUp`, when the pointer was released over the same object and no drag had begun.
  virtual void OnPointerClick(const PointerEvent&) {}
  /// The object became, or stopped being, `Pointer::Selected`.
  virtual void OnSelect() {}
  virtual void OnDeselect() {}
};

/// For a component that can be dragged. A drag goes to the first handler from the pressed object up that wants it;
/// where that is another object than the pressed one, the press is cancelled.
class DragHandler {
 public:
  virtual ~DragHandler() = default;

  /// Asked while the pointer is far enough from its press and nobody has the drag, with the way that it went.
  virtual bool WantsDrag(Vec2 /*direction*/) const { return true; }

  /// A press that may become this handler's drag.
  virtual void OnDragPossible() {}
  virtual void OnDragBegin(const PointerEvent&) {}
  /// Every frame of the drag.
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnDragEnd(const PointerEvent&) {}
};

}  // namespace engine::ui
