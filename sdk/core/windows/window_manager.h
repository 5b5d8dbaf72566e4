#pragma once

#include <string>
#include <vector>

#include "sdk/core/windows/window.h"

namespace sdk {

struct WindowData {
  engine::Ref<Window> m_window;
  WindowOpenModes m_openMode = WindowOpenModes::None;
  GenericDataContainer m_parameters;
  std::string m_sourceForAnalytics;
};

/// Opens windows in layers: a single window replaces the stacked ones until it closes, an overlay lies on top of them.
class WindowManager final : public engine::Component {
 public:
  static constexpr int NO_LAYER = -1;
  static void Describe(engine::Type<WindowManager>& type);
  static WindowManager* Instance() { return instance; }

  /// False, with the reason in the log, when nothing was opened.
  bool OpenWindow(Window& window, WindowOpenModes mode, const std::string& source,
                  const GenericDataContainer& parameters, bool addToStack, bool playSound = true, bool animated = true);
  void CloseAllWindows(bool animated);
  void RemoveWindowFromStack(const Window& window);

  Window* GetLatestOpenedWindow() const { return m_latestOpenedWindow; }
  /// From back to front.
  std::vector<Window*> GetAllOpenedWindows() const;
  /// Windows that are closing do not count.
  int CountOpenedWindows(int layer, const Window* except) const;
  int GetWindowLayer(const Window& window) const;
  /// The ids of the stacked windows below it and its own: "Shop/Options".
  std::string GenerateWindowLocation(const Window& window) const;

  engine::Event<Window*, WindowOpenModes, int, GenericDataContainer> OnWindowOpened;
  engine::Event<Window*, WindowOpenModes, WindowCloseModes, int> OnWindowClosed;

 private:
  void OnCreate() override;
  void CloseStackBelow(const Window& window);
  void ChooseLayer(const Window& window, WindowOpenModes mode);
  void MoveToActiveLayer(Window& window) const;
  void ShowBackground(WindowOpenModes mode) const;
  void ToggleBackground(UINode* background, bool active, bool animated) const;
  void HideParentLayerIfUnused() const;
  void WindowClosed(Window* window, WindowCloseModes mode, bool animated);
  void ReopenStack();

  static inline engine::Ref<WindowManager> instance;
  engine::Ref<UILayer> m_windowsParentLayer;
  std::vector<engine::Ref<UILayer>> m_windowLayers;
  engine::Ref<UINode> m_singleModeBackground;
  engine::Ref<UINode> m_overlayModeBackground;
  int m_activeLayer = NO_LAYER;
  std::vector<WindowData> m_windowsStack;
  bool m_animationsAllowed = true;
  engine::Ref<Window> m_latestOpenedWindow;
};

}  // namespace sdk
