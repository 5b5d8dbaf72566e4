/*
 * Describes the template's windows to the engine and passes data into them through a key-value
 * container. The directory's functions fill a container with states and callbacks and open a
 * window by its id; the window's Initialize reads the same keys back and returns false when a
 * required one is absent. User input then travels the other way, from a control's event through a
 * private handler to the stored callback.
 */
#include "game/shell/debug/template/template_windows.h"

namespace game {

using sdk::GenericDataContainer;
using sdk::WindowOpenModes;

void GameLevelInfo::Describe(engine::Type<GameLevelInfo>& type) {
  type.Base<LevelInfo>();
  type.Field("m_coinsReward", &GameLevelInfo::m_coinsReward);
}

void OptionsWindow::Describe(engine::Type<OptionsWindow>& type) {
  type.Base<Window>();
  type.Field("m_soundToggle", &OptionsWindow::m_soundToggle);
  type.Field("m_soundOnImage", &OptionsWindow::m_soundOnImage);
  type.Field("m_soundOffImage", &OptionsWindow::m_soundOffImage);
  type.Field("m_musicToggle", &OptionsWindow::m_musicToggle);
  type.Field("m_musicOnImage", &OptionsWindow::m_musicOnImage);
  type.Field("m_musicOffImage", &OptionsWindow::m_musicOffImage);
  type.Field("m_toggleClickedSound", &OptionsWindow::m_toggleClickedSound).Optional();
}

// The controls are subscribed once here, while the callbacks they lead to are replaced by
// Initialize, so reopening the window adds no second subscription.
void OptionsWindow::OnCreate() {
  Window::OnCreate();
  m_soundToggle->onValueChanged.Subscribe(this, &OptionsWindow::SoundToggleChanged);
  m_musicToggle->onValueChanged.Subscribe(this, &OptionsWindow::MusicToggleChanged);
}

bool OptionsWindow::Initialize(WindowOpenModes openMode, const GenericDataContainer& parameters, bool onRefreshed) {
  Window::Initialize(openMode, parameters, onRefreshed);
  bool sound = false, music = false;
  // All four values are required. The checks stop at the first one absent, before either toggle is
  // touched.
  if (!parameters.GetValue(SOUND_STATE_KEY, sound) || !parameters.GetValue(MUSIC_STATE_KEY, music) ||
      !parameters.GetValue(SOUND_STATE_CHANGED_CALLBACK, m_soundStateChangedCallback) ||
      !parameters.GetValue(MUSIC_STATE_CHANGED_CALLBACK, m_musicStateChangedCallback)) {
    return false;
  }
  // A refresh brings the parameters of the opening again, which the player may have overruled since.
  if (!onRefreshed) {
    // The silent setter keeps opening the window from counting as a click, which would call back,
    // play the sound and send analytics. The images therefore need the explicit RefreshState
    // below.
    m_soundToggle->SetOnSilently(sound);
    m_musicToggle->SetOnSilently(music);
  }
  RefreshState();
  return true;
}

void OptionsWindow::RefreshState() const {
  m_soundOnImage->SetActive(m_soundToggle->IsOn());
  m_soundOffImage->SetActive(!m_soundToggle->IsOn());
  m_musicOnImage->SetActive(m_musicToggle->IsOn());
  m_musicOffImage->SetActive(!m_musicToggle->IsOn());
}

// Shared path of both toggles. The callback runs before the sound is played, so whatever it
// changes is already in effect for that sound.
void OptionsWindow::ToggleChanged(const Callback& callback, bool on, std::string_view buttonId) const {
  RefreshState();
  if (callback) callback(on);
  sdk::GameUI::PlayButtonSound(m_toggleClickedSound);
  sdk::GameUI::SendButtonClickedAnalytics(buttonId, NodeId());
}

void EndGameWindow::Describe(engine::Type<EndGameWindow>& type) {
  type.Base<Window>();
  type.Field("m_endGameButton", &EndGameWindow::m_endGameButton);
  // The reward display needs this field and the next together; if either is unset, Initialize
  // skips it and the window still opens.
  type.Field("m_rewardsParent", &EndGameWindow::m_rewardsParent).Optional();
  type.Field("m_rewardsLabel", &EndGameWindow::m_rewardsLabel).Optional();
}

void EndGameWindow::OnCreate() {
  Window::OnCreate();
  m_endGameButton->onClick.Subscribe(this, &EndGameWindow::EndGameWindowButtonClicked);
}

bool EndGameWindow::Initialize(WindowOpenModes openMode, const GenericDataContainer& parameters, bool onRefreshed) {
  Window::Initialize(openMode, parameters, onRefreshed);
  if (!parameters.GetValue(END_GAME_BUTTON_CALLBACK, m_buttonCallback)) {
    engine::Log::Error(
        "[ERROR] You need to provide a callback for EndGameWindow to add logic when the button is pressed");
    return false;
  }
  if (m_rewardsParent && m_rewardsLabel) {
    int coins = 0;
    // The lookup's result decides the visibility: a registered reward of 100 shows the parent with
    // "+100", while a container without the key hides it. A registered reward of 0 still shows, as
    // "+0".
    m_rewardsParent->SetActive(parameters.GetValue(END_GAME_COINS_REWARD, coins));
    m_rewardsLabel->SetText(fmt::format("+{0}", coins));
  }
  return true;
}

void EndGameWindow::EndGameWindowButtonClicked() const {
  // Calls a local copy, so the function stays alive even if running it replaces the member or
  // destroys the window. An empty callback is skipped.
  if (const auto callback = m_buttonCallback) callback();
}

sdk::Window* GameWindowDirectory::OpenEndGameWindow(bool win, const GameLevelInfo& gameLevelInfo,
                                                    std::function<void()> endGameButtonCallback) {
  GenericDataContainer parameters;
  parameters.RegisterKeyValue(EndGameWindow::END_GAME_BUTTON_CALLBACK, std::move(endGameButtonCallback));
  // Registered for a win only, so a loss shows no reward although the level info is passed in both
  // cases.
  if (win) parameters.RegisterKeyValue(EndGameWindow::END_GAME_COINS_REWARD, gameLevelInfo.CoinsReward());
  return OpenWindowById(win ? "WinScreen" : "LoseScreen", "Gameplay", WindowOpenModes::Single, parameters);
}

sdk::Window* GameWindowDirectory::OpenShopWindow() {
  return OpenWindowById("ShopWindow", "MainMenu", WindowOpenModes::Overlay);
}

sdk::Window* GameWindowDirectory::OpenOptionsWindow(bool soundState, bool musicState,
                                                    OptionsWindow::Callback soundStateChanged,
                                                    OptionsWindow::Callback musicStateChanged) {
  // OptionsWindow::Initialize rejects a container that lacks any of these four keys, so a new
  // required key must be registered here too.
  GenericDataContainer parameters;
  parameters.RegisterKeyValue(OptionsWindow::MUSIC_STATE_KEY, musicState, false, false);
  parameters.RegisterKeyValue(OptionsWindow::SOUND_STATE_KEY, soundState, false, false);
  parameters.RegisterKeyValue(OptionsWindow::SOUND_STATE_CHANGED_CALLBACK, std::move(soundStateChanged));
  parameters.RegisterKeyValue(OptionsWindow::MUSIC_STATE_CHANGED_CALLBACK, std::move(musicStateChanged));
  return OpenWindowById("OptionsWindow", "MainMenu", WindowOpenModes::Overlay, parameters, true);
}

}  // namespace game
