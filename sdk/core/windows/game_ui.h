#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/audio/sound.h"
#include "engine/audio/sound_source.h"
#include "sdk/core/windows/ui_node.h"

namespace sdk {

/// The root of the interface tree: it finds nodes by id, and plays and reports what they do.
class GameUI : public UILayer {
 public:
  static void Describe(engine::Type<GameUI>& type);

  /// Null, with an error in the log, when there is none.
  static GameUI* Instance();
  static bool IsAvailable() { return instance != nullptr; }
  /// Null, with an error in the log, for an unknown id.
  static UINode* GetNode(const std::string& id);
  static void HideUI(bool hide);

  // A null clip stands for the default one.
  static void PlayButtonSound(const engine::Sound* clip) { PlayUiSound(clip, &GameUI::m_defaultButtonPressedSound); }
  static void PlayWindowOpenSound(const engine::Sound* clip) { PlayUiSound(clip, &GameUI::m_defaultWindowOpenedSound); }
  static void PlayWindowCloseSound(const engine::Sound* clip) {
    PlayUiSound(clip, &GameUI::m_defaultWindowClosedOpenedSound);
  }

  static void SendButtonClickedAnalytics(std::string_view buttonId, std::string_view parentWindowId);
  static void SendWindowOpenedAnalytics(std::string_view windowId, std::string_view source, std::string_view location);
  static void SendWindowClosedAnalytics(std::string_view windowId, std::string_view location, float secondsOpen);

 private:
  void OnCreate() override;
  static void PlayUiSound(const engine::Sound* clip, engine::Ref<engine::Sound> GameUI::*fallback);

  static inline engine::Ref<GameUI> instance;
  bool m_dontDestroyOnLoad = false;
  engine::Ref<engine::Sound> m_defaultButtonPressedSound;
  engine::Ref<engine::Sound> m_defaultWindowOpenedSound;
  engine::Ref<engine::Sound> m_defaultWindowClosedOpenedSound;
  bool m_enableDefaultWindowAnalytics = true;
  bool m_enableDefaultButtonsAnalytics = true;
  std::map<std::string, engine::Ref<UINode>> m_allUiNodes;
  engine::Ref<engine::SoundSource> m_uiAudioSource;
};

}  // namespace sdk
