/*
 * Keeps opened windows in numbered layers, and a stack of those to bring back later. `OpenWindow`
 * initializes a window, may close the stacked ones, picks a layer and background, then calls
 * `Window::Open` and subscribes to `Closed`. `WindowClosed` answers that event: it drops emptied
 * layers, reopens windows from the stack after a regular close, and hides the backgrounds once no
 * layer is left. `m_activeLayer` is the index of the top layer in use, or `NO_LAYER`, and both
 * paths must keep it in step with the layers switched on.
 */
#include "sdk/core/windows/window_manager.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "sdk/core/windows/game_ui.h"

namespace sdk {

using engine::Log;

namespace {

// The raycasters of the siblings get the opposite state, so switching a layer off must go through
// here as well to give them back.
void SwitchLayer(UILayer& layer, bool on) {
  layer.Toggle(on);
  layer.ToggleSiblingsRaycasterUntilThisLayer(!on);
}

// A false result and a `std::exception` both end as false, so a failing window does not break the
// caller. Other exception types pass through.
bool TryInitialize(Window& window, WindowOpenModes mode, const GenericDataContainer& parameters, bool reopening) {
  try {
    if (window.Initialize(mode, parameters, reopening)) return true;
  } catch (const std::exception& failure) {
    Log::Error("[ERROR] Error initializing the window: {0} Error:{1}", window.GetObject().Name(), failure.what());
  }
  Log::Error("[ERROR] Something went wrong initializing the window: {}", window.GetObject().Name());
  return false;
}

}  // namespace

void WindowManager::Describe(engine::Type<WindowManager>& type) {
  type.Field("m_windowsParentLayer", &WindowManager::m_windowsParentLayer);
  type.Field("m_windowLayers", &WindowManager::m_windowLayers);
  type.Field("m_singleModeBackground", &WindowManager::m_singleModeBackground).Optional();
  type.Field("m_overlayModeBackground", &WindowManager::m_overlayModeBackground).Optional();
}

void WindowManager::OnCreate() {
  // Only one manager may exist; a second one destroys itself and leaves the first in place.
  if (instance) return Destroy();
  instance = this;
}

bool WindowManager::OpenWindow(Window& window, WindowOpenModes mode, const std::string& source,
                               const GenericDataContainer& parameters, bool addToStack, bool playSound, bool animated) {
  if (!GameUI::IsAvailable() || m_windowLayers.empty()) return false;
  if (window.IsOpened()) {
    Log::Warning("[WARNING] Can't open the window: {} twice. Check you are not subscribing to a button multiple times.",
                 window.GetObject().Name());
    return false;
  }
  // Comes before any change to the stack, layers or backgrounds, so a window that refuses its
  // parameters leaves them as they were.
  if (!TryInitialize(window, mode, parameters, false)) return false;
  if (mode == WindowOpenModes::Single) CloseStackBelow(window);
  if (addToStack) m_windowsStack.push_back({&window, mode, parameters, source});
  ChooseLayer(window, mode);
  MoveToActiveLayer(window);
  ShowBackground(mode);
  if (m_activeLayer == 0) SwitchLayer(*m_windowsParentLayer, true);
  window.Open(source, playSound, animated && m_animationsAllowed);
  m_latestOpenedWindow = &window;
  // Subscribed anew for each opening, as `WindowClosed` unsubscribes.
  window.Closed.Subscribe(this, &WindowManager::WindowClosed);
  OnWindowOpened.Raise(&window, mode, m_activeLayer, parameters);
  return true;
}

void WindowManager::CloseStackBelow(const Window& window) {
  // Works on a copy, because a close without animation raises its events before `Close` returns,
  // and their listeners may change the stack.
  const std::vector<WindowData> stack = m_windowsStack;
  for (const WindowData& entry : stack) {
    if (entry.m_window == &window) break;
    if (!entry.m_window || !entry.m_window->IsOpened()) continue;
    // `AddedToStack` keeps the entries for `ReopenStack`. Only the top one may animate: with A
    // below B, A vanishes at once and B plays its exit.
    entry.m_window->Close(WindowCloseModes::AddedToStack, m_animationsAllowed && &entry == &stack.back());
  }
}

// An overlay goes one layer up, and the first window of any mode goes from -1 to layer 0. Other
// windows first step down past layers without opened windows, but not below 0: with layer 2 active
// and only closing windows on 2 and 1, the new window lands on 0.
void WindowManager::ChooseLayer(const Window& window, WindowOpenModes mode) {
  const int last = static_cast<int>(m_windowLayers.size()) - 1;
  if (mode != WindowOpenModes::Overlay && m_activeLayer != NO_LAYER) {
    while (m_activeLayer > 0 && CountOpenedWindows(m_activeLayer, &window) == 0)
      SwitchLayer(*m_windowLayers[m_activeLayer--], false);
  } else if (++m_activeLayer > last) {
    // With three layers, a fourth overlay in a row reaches 3 and is set back to 2, so it shares
    // the top layer with the third.
    Log::Error("[ERROR] Window layer {0} overflow. Setting it to the max available one: {1}", m_activeLayer, last);
    m_activeLayer = last;
  }
}

void WindowManager::MoveToActiveLayer(Window& window) const {
  UILayer& layer = *m_windowLayers[m_activeLayer];
  window.GetObject().SetParent(&layer.GetObject(), engine::Keep::kLocal);
  window.GetObject().SetAsLastSibling();
  SwitchLayer(layer, true);
}

// An overlay leaves the single background as it is, since that may still belong to the windows
// below. Its own background moves into the active layer as first sibling, which puts it behind the
// window.
void WindowManager::ShowBackground(WindowOpenModes mode) const {
  const bool isOverlay = mode == WindowOpenModes::Overlay;
  ToggleBackground(m_overlayModeBackground, isOverlay, m_animationsAllowed);
  if (!isOverlay) return ToggleBackground(m_singleModeBackground, true, m_animationsAllowed);
  if (!m_overlayModeBackground) return;
  m_overlayModeBackground->GetObject().SetParent(&m_windowLayers[m_activeLayer]->GetObject(), engine::Keep::kLocal);
  m_overlayModeBackground->GetObject().SetAsFirstSibling();
}

void WindowManager::ToggleBackground(UINode* background, bool active, bool animated) const {
  if (!background) return;
  if (!animated) return background->Toggle(active);
  // The parent layer must stay on until the background has finished its animation, so the check is
  // repeated at the end.
  background->ToggleAnimated(active, [self = engine::Ref(this)](bool) {
    if (self) self->HideParentLayerIfUnused();
  });
}

void WindowManager::HideParentLayerIfUnused() const {
  const auto shows = [](const UINode* background) { return background && background->IsActive(); };
  if (m_activeLayer != NO_LAYER || shows(m_singleModeBackground) || shows(m_overlayModeBackground)) return;
  if (m_windowsParentLayer) SwitchLayer(*m_windowsParentLayer, false);
}

void WindowManager::WindowClosed(Window* window, WindowCloseModes mode, bool animated) {
  // Relies on `Window::FinishClosing` raising the event before it clears the opened flag.
  if (!window->IsOpened()) return Log::Warning("[WARNING] Can't close a window twice: {}", window->GetObject().Name());
  window->Closed.Unsubscribe(this);
  if (!GameUI::IsAvailable()) return;
  if (mode == WindowCloseModes::RegularClose) RemoveWindowFromStack(*window);
  // The closing window still counts as opened, so it is left out by hand. If it was alone on layer
  // 1 above a window on layer 0, layer 1 goes off and 0 becomes active.
  while (m_activeLayer != NO_LAYER && CountOpenedWindows(m_activeLayer, window) == 0)
    SwitchLayer(*m_windowLayers[m_activeLayer--], false);
  if (m_activeLayer != NO_LAYER) SwitchLayer(*m_windowLayers[m_activeLayer], true);
  if (m_latestOpenedWindow == window) m_latestOpenedWindow = nullptr;
  // Must follow the reset of the latest window, which it may set again, and precede the check
  // below: a reopened window makes a layer active and so keeps the backgrounds.
  if (mode == WindowCloseModes::RegularClose) ReopenStack();
  if (m_activeLayer == NO_LAYER) {
    ToggleBackground(m_singleModeBackground, false, m_animationsAllowed && animated);
    ToggleBackground(m_overlayModeBackground, false, m_animationsAllowed && animated);
    HideParentLayerIfUnused();
  }
  // Raised last, so listeners get the layer that is active after any reopening, and hear of
  // reopened windows before this close.
  OnWindowClosed.Raise(window, window->OpenMode(), mode, m_activeLayer);
}

void WindowManager::ReopenStack() {
  std::erase_if(m_windowsStack, [](const WindowData& entry) { return !entry.m_window; });
  std::vector<WindowData> visible;
  for (const WindowData& entry : m_windowsStack) {
    // A single window hides what lies below it. From A single, B overlay, C single, D overlay,
    // only C and D are kept.
    if (entry.m_openMode == WindowOpenModes::Single) visible.clear();
    visible.push_back(entry);
  }
  int layerBefore = NO_LAYER;
  for (const WindowData& entry : visible) {
    Window& window = *entry.m_window;
    const bool isTop = &entry == &visible.back();
    // A window that is still open is only initialized again, with `reopening` set. A hidden one
    // takes the full opening path, silently and without a new stack entry, because its old entry
    // is still there.
    if (window.IsOpened()) {
      TryInitialize(window, entry.m_openMode, entry.m_parameters, true);
    } else {
      OpenWindow(window, entry.m_openMode, entry.m_sourceForAnalytics, entry.m_parameters, false, false, isTop);
    }
    if (!window.IsOpened() || m_activeLayer == NO_LAYER) continue;
    // Layers must not fall along the stack, or an older window would cover a newer one.
    if (GetWindowLayer(window) < layerBefore) {
      Log::Error(
          "[ERROR] A window that was opened later it's in the wrong layer. This can happen due to wrong execution "
          "order, like opening a new window first,and closing another one. Nevertheless the problem will be fixed "
          "automatically but you shouldn't see this error too often.");
      MoveToActiveLayer(window);
    }
    layerBefore = GetWindowLayer(window);
    // Needed even if the top window was open already, since `OpenWindow` did not run for it then.
    if (isTop) {
      ShowBackground(entry.m_openMode);
      m_latestOpenedWindow = &window;
    }
  }
}

void WindowManager::CloseAllWindows(bool animated) {
  // The flag is lowered for the whole loop, so that backgrounds switched by `WindowClosed` follow
  // `animated` too. `NonUserControlled` keeps the closes silent and keeps `ReopenStack` from
  // bringing windows back.
  const bool wereAllowed = std::exchange(m_animationsAllowed, m_animationsAllowed && animated);
  for (Window* window : GetAllOpenedWindows()) window->Close(WindowCloseModes::NonUserControlled, m_animationsAllowed);
  m_windowsStack.clear();
  m_animationsAllowed = wereAllowed;
}

// Removes the first matching entry, and does nothing for a window that was not stacked.
void WindowManager::RemoveWindowFromStack(const Window& window) {
  const auto entry =
      std::ranges::find_if(m_windowsStack, [&](const WindowData& data) { return data.m_window == &window; });
  if (entry != m_windowsStack.end()) m_windowsStack.erase(entry);
}

std::vector<Window*> WindowManager::GetAllOpenedWindows() const {
  // Inactive objects are included, because the opened flag decides here and not visibility.
  // Windows outside the parent layer are not found.
  auto windows = m_windowsParentLayer->GetObject().GetAllInChildren<Window>(engine::Inactive::kInclude);
  std::erase_if(windows, [](const Window* window) { return !window->IsOpened(); });
  return windows;
}

int WindowManager::CountOpenedWindows(int layer, const Window* except) const {
  return static_cast<int>(std::ranges::count_if(GetAllOpenedWindows(), [&](const Window* window) {
    return window != except && !window->IsClosing() && GetWindowLayer(*window) == layer;
  }));
}

// Only the direct parent is compared, so a window nested deeper inside a layer gives `NO_LAYER`.
int WindowManager::GetWindowLayer(const Window& window) const {
  for (int layer = 0; layer < std::ssize(m_windowLayers); ++layer) {
    if (&m_windowLayers[layer]->GetObject() == window.GetObject().Parent()) return layer;
  }
  return NO_LAYER;
}

// A window that is not stacked gets the whole stack as its prefix: Help above Shop and Options
// gives "Shop/Options/Help".
std::string WindowManager::GenerateWindowLocation(const Window& window) const {
  std::string location;
  for (const WindowData& entry : m_windowsStack) {
    if (entry.m_window == &window) break;
    if (entry.m_window) location += entry.m_window->NodeId() + "/";
  }
  return location + window.NodeId();
}

}  // namespace sdk
