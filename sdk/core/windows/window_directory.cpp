/*
 * Looks up windows by node id in a list held by one shared component, and opens common dialogs
 * from it. The dialog helpers pack their texts and callback into a `GenericDataContainer`, which
 * reaches the window's `Initialize` through `OpenWindowById`. They open as overlays and stay off
 * the manager's stack, so the stack does not bring them back after another window closes.
 */
#include "sdk/core/windows/window_directory.h"

namespace sdk {

using engine::Log;

void WindowDirectory::Describe(engine::Type<WindowDirectory>& type) {
  type.Field("m_windows", &WindowDirectory::m_windows);
}

void WindowDirectory::OnCreate() {
  // The first directory stays in charge: a later one does not replace it while the reference is
  // set.
  if (!m_instance) m_instance = this;
}

void WindowDirectory::OnStart() {
  for (Window* window : m_windows) {
    // A window that was opened before this start must stay visible, so only unopened ones are
    // hidden.
    if (window && !window->IsOpened()) window->GetObject().SetActive(false);
  }
}

// The first entry with the id settles the search. If it has the wrong type or lies outside a
// `GameUI`, the result is null and later entries with the same id are not tried. Empty entries are
// skipped.
Window* WindowDirectory::Find(const std::string& nodeId, const engine::TypeInfo& type) {
  if (!m_instance) return nullptr;
  for (Window* window : m_instance->m_windows) {
    if (!window || window->NodeId() != nodeId) continue;
    if (!window->GetType().IsA(type)) {
      Log::Error("[ERROR] Invalid type for Window {0}. Given type: {1} Window Type: {2}", nodeId, type.name,
                 window->GetType().name);
    } else if (!window->GetObject().GetInParents<GameUI>()) {
      Log::Error("[ERROR] Window {} of type {} is a template. Assign an instance in the UI hierarchy", nodeId,
                 type.name);
    } else {
      return window;
    }
    return nullptr;
  }
  Log::Error("[ERROR] Window {} can't be found. You need to reference it in the {} object's WindowDirectory", nodeId,
             m_instance->GetObject().Name());
  return nullptr;
}

Window* WindowDirectory::OpenYesNoWindow(std::string title, std::string message, const std::string& source,
                                         std::function<void(bool)> callback) {
  GenericDataContainer parameters;
  parameters.RegisterKeyValue("Title", std::move(title), false, false);
  parameters.RegisterKeyValue("Message", std::move(message), false, false);
  parameters.RegisterKeyValue("Callback", std::move(callback));
  return OpenWindowById("YesNoWindow", source, WindowOpenModes::Overlay, parameters);
}

Window* WindowDirectory::OpenYesNoWindow(const std::string& nodeId, const std::string& source,
                                         std::function<void(bool)> callback) {
  GenericDataContainer parameters;
  parameters.RegisterKeyValue("Callback", std::move(callback));
  return OpenWindowById(nodeId, source, WindowOpenModes::Overlay, parameters);
}

Window* WindowDirectory::OpenSimpleWindowWithMessage(std::string message, bool autoClose, float seconds,
                                                     const std::string& source) {
  GenericDataContainer parameters;
  parameters.RegisterKeyValue("Message", std::move(message), false, false);
  // `seconds` counts only together with `autoClose`; without it neither key is registered.
  if (autoClose) {
    parameters.RegisterKeyValue("AutoClose", true);
    parameters.RegisterKeyValue("CloseAfterSeconds", seconds, false, false);
  }
  return OpenWindowById("SimpleWindowWithMessage", source, WindowOpenModes::Overlay, parameters);
}

}  // namespace sdk
