/*
 * Registers the UI's component types in one call, pairing each class with the string it goes by.
 */
#include "engine/ui/module.h"

#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/canvas/mask.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_list.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/text_field.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphics/camera_image.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/mesh_modifier.h"
#include "engine/ui/layout/follower.h"
#include "engine/ui/layout/grid.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/layout/linear_layout.h"
#include "engine/ui/layout/safe_area.h"
#include "engine/ui/pointer/pointer_events.h"
#include "engine/ui/rectangle.h"
#include "engine/ui/text/text.h"

namespace engine::ui {

// The strings stand apart from the class names, so renaming a class does not change the name it is
// registered under.
void RegisterUiTypes() {
  // The one name here that differs from its class: `Rectangle` goes by "Rect".
  RegisterType<Rectangle>("Rect");
  RegisterType<Canvas>("Canvas");
  RegisterType<CanvasGroup>("CanvasGroup");
  RegisterType<Mask>("Mask");
  RegisterType<Image>("Image");
  RegisterType<CameraImage>("CameraImage");
  RegisterType<DropShadow>("DropShadow");
  RegisterType<Text>("Text");
  RegisterType<Button>("Button");
  RegisterType<Toggle>("Toggle");
  RegisterType<Slider>("Slider");
  RegisterType<TextField>("TextField");
  RegisterType<ScrollList>("ScrollList");
  // `Row` and `Column` stand in for their base: `LinearLayout` has a protected constructor that
  // needs a direction, and is not registered here itself.
  RegisterType<Row>("Row");
  RegisterType<Column>("Column");
  RegisterType<Grid>("Grid");
  RegisterType<LayoutElement>("LayoutElement");
  RegisterType<SafeArea>("SafeArea");
  RegisterType<Follower>("Follower");
  RegisterType<PointerEvents>("PointerEvents");
}

}  // namespace engine::ui
