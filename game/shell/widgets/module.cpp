/*
 * Registers the widget components with the engine, each under its class name. HUDiOSResizer and
 * UISafeZone have no behaviour of their own, but they are registered too, so that a layout which
 * carries these markers can name them.
 */
#include "game/shell/widgets/module.h"

#include "game/shell/widgets/animation_go_disabler.h"
#include "game/shell/widgets/facing.h"
#include "game/shell/widgets/layout_widgets.h"
#include "game/shell/widgets/unselectable_button.h"

namespace game {

void RegisterWidgetTypes() {
  engine::RegisterType<AnimationGODIsabler>("AnimationGODIsabler");
  engine::RegisterType<CustomGridLayoutGroup>("CustomGridLayoutGroup");
  engine::RegisterType<HUDiOSResizer>("HUDiOSResizer");
  engine::RegisterType<LookAtCamera>("LookAtCamera");
  engine::RegisterType<RectRatioFitter>("RectRatioFitter");
  engine::RegisterType<SimpleBillboard>("SimpleBillboard");
  engine::RegisterType<UISafeZone>("UISafeZone");
  engine::RegisterType<UnselectableButton>("UnselectableButton");
}

}  // namespace game
