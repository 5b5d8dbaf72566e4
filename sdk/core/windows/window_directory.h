/*
 * Gives static access to the scene's windows, so a caller needs only a node id and no reference to
 * the directory. `OpenWindowById` gets the window through `Find` and hands it to
 * `WindowManager::OpenWindow`, which does the actual opening. The dialog helpers take the same
 * path.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "sdk/core/windows/game_ui.h"
#include "sdk/core/windows/window_manager.h"

namespace sdk {

/// Opens the scene's windows by their node ids. A failure gives null, with the reason in the log.
class WindowDirectory : public engine::Component {
 public:
  static void Describe(engine::Type<WindowDirectory>& type);

  template <class T = Window>
  static T* GetInstancedWindowByNodeId(const std::string& nodeId) {
    // The downcast relies on `Find` having checked that the window's type is `T` or derives from
    // it.
    return static_cast<T*>(Find(nodeId, engine::TypeOf<T>()));
  }

  template <class T = Window>
  static T* OpenWindowById(const std::string& nodeId, const std::string& source, WindowOpenModes mode,
                           const GenericDataContainer& parameters = {}, bool addToStack = false, bool playSound = true,
                           bool animated = true) {
    WindowManager* manager = WindowManager::Instance();
    // With no manager or no available `GameUI`, the lookup is skipped and the result is null.
    T* window = manager && GameUI::IsAvailable() ? GetInstancedWindowByNodeId<T>(nodeId) : nullptr;
    return window && manager->OpenWindow(*window, mode, source, parameters, addToStack, playSound, animated) ? window
                                                                                                             : nullptr;
  }

  static Window* OpenYesNoWindow(std::string title, std::string message, const std::string& source,
                                 std::function<void(bool)> callback);
  /// A window that brings its own texts.
  static Window* OpenYesNoWindow(const std::string& nodeId, const std::string& source,
                                 std::function<void(bool)> callback);
  static Window* OpenSimpleWindowWithMessage(std::string message, bool autoClose, float seconds,
                                             const std::string& source);

 private:
  void OnCreate() override;
  void OnStart() override;
  static Window* Find(const std::string& nodeId, const engine::TypeInfo& type);

  static inline engine::Ref<WindowDirectory> m_instance;
  // The order matters when ids repeat, since `Find` stops at the first match.
  std::vector<engine::Ref<Window>> m_windows;
};

}  // namespace sdk
