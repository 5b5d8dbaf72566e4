#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/scene/object.h"
#include "engine/ui/pointer/handlers.h"

namespace engine::ui {

/// The world's system that turns `Input` into the calls of `PointerHandler` and `DragHandler`, before any `OnUpdate`.
/// It starts with the first canvas; a scene without one starts it with `World::System<Pointer>()`.
class Pointer final : public Tracked {
 public:
  Pointer();

  /// Whether UI would stop a press where the pointer is, or at a pixel.
  static bool IsOverUi();
  static bool IsOverUi(Vec2 pixel);

  /// The UI object that handled the last press; null if that went elsewhere.
  static Object* Selected();
  static void Select(Object* object);

  /// The object whose handlers hold the current press.
  static Object* Pressed();

  /// The layers whose colliders a press can reach or be stopped by. All, unless set.
  static void SetWorldLayers(LayerMask layers);
  static LayerMask WorldLayers();

 private:
  void Dispatch();
  void Press();
  void Move();
  void BeginDrag();
  void Release();
  void EndPress(bool cancelled);

  PointerEvent event;
  Ref<Object> touched;
  Ref<Object> pressed;
  Ref<Object> selected;
  std::vector<Ref<Component>> pressHandlers;
  Ref<Component> dragHandler;
  bool mayDrag = false;
  LayerMask worldLayers = LayerMask::All();
};

}  // namespace engine::ui
