/*
 * Registers the window components with the engine, each under a text name equal to its class name.
 * The list is alphabetical and doesn't follow inheritance: GameUI comes before its base UILayer,
 * and UILayer before its base UINode. A component added to this group needs its own entry here.
 */
#include "sdk/core/windows/module.h"

#include "sdk/core/windows/stock_windows.h"
#include "sdk/core/windows/window_directory.h"
#include "sdk/core/windows/window_input.h"

namespace sdk {

void RegisterWindowTypes() {
  engine::RegisterType<AnimationManager>("AnimationManager");
  engine::RegisterType<GameUI>("GameUI");
  engine::RegisterType<GameUIAndroidBackButton>("GameUIAndroidBackButton");
  engine::RegisterType<PelkoButton>("PelkoButton");
  engine::RegisterType<SimpleWindowWithMessage>("SimpleWindowWithMessage");
  engine::RegisterType<TouchAreaEventListener>("TouchAreaEventListener");
  engine::RegisterType<UIAnimation>("UIAnimation");
  engine::RegisterType<UILayer>("UILayer");
  engine::RegisterType<UINode>("UINode");
  engine::RegisterType<Window>("Window");
  engine::RegisterType<WindowDirectory>("WindowDirectory");
  engine::RegisterType<WindowManager>("WindowManager");
  engine::RegisterType<YesNoWindow>("YesNoWindow");
}

}  // namespace sdk
