/*
 * Declares the template's level data, its windows and the directory that opens them. Each window
 * that takes parameters publishes its keys as constants; the directory writes values under those
 * keys, and the window's Initialize reads them into members that its event handlers use later. The
 * windows thus know nothing of who opened them, and the key together with the value's type forms
 * the contract between both sides.
 */
#pragma once

#include <functional>

#include "engine/ui/controls/toggle.h"
#include "engine/ui/text/text.h"
#include "sdk/core/scene/loading/levels.h"
#include "sdk/core/windows/window_directory.h"

namespace game {

// A level that also carries the coins paid for winning it. The reward is 100 unless the described
// field is given another value.
class GameLevelInfo final : public sdk::LevelInfo {
 public:
  static void Describe(engine::Type<GameLevelInfo>& type);
  int CoinsReward() const { return m_coinsReward; }

 private:
  int m_coinsReward = 100;
};

/// Two switches, whose states and callbacks come from whoever opens it.
class OptionsWindow final : public sdk::Window {
 public:
  using Callback = std::function<void(bool)>;
  // The two states are read as bool and the two callbacks as Callback, so a caller must register
  // exactly these types.
  static constexpr char SOUND_STATE_KEY[] = "SoundState";
  static constexpr char MUSIC_STATE_KEY[] = "MusicState";
  static constexpr char SOUND_STATE_CHANGED_CALLBACK[] = "SoundChangedCallback";
  static constexpr char MUSIC_STATE_CHANGED_CALLBACK[] = "MusicChangedCallbacks";
  static void Describe(engine::Type<OptionsWindow>& type);

  bool Initialize(sdk::WindowOpenModes openMode, const sdk::GenericDataContainer& parameters,
                  bool onRefreshed) override;

 private:
  void OnCreate() override;
  void RefreshState() const;
  // The handlers differ only in the callback and the analytics id that they hand to ToggleChanged.
  void SoundToggleChanged(bool on) { ToggleChanged(m_soundStateChangedCallback, on, "SoundToggle"); }
  void MusicToggleChanged(bool on) { ToggleChanged(m_musicStateChangedCallback, on, "MusicToggle"); }
  void ToggleChanged(const Callback& callback, bool on, std::string_view buttonId) const;

  engine::Ref<engine::ui::Toggle> m_soundToggle, m_musicToggle;
  engine::Ref<engine::Object> m_soundOnImage, m_soundOffImage, m_musicOnImage, m_musicOffImage;
  engine::Ref<engine::Sound> m_toggleClickedSound;
  // Written by Initialize, and may be empty: ToggleChanged tests the callback before calling it.
  Callback m_soundStateChangedCallback, m_musicStateChangedCallback;
};

/// The window of a win or a loss: one button, and the reward if there is one.
class EndGameWindow final : public sdk::Window {
 public:
  static constexpr char END_GAME_BUTTON_CALLBACK[] = "ButtonCallback";
  // Optional, unlike the button callback: its absence hides the reward instead of making
  // Initialize return false.
  static constexpr char END_GAME_COINS_REWARD[] = "CoinsReward";
  static void Describe(engine::Type<EndGameWindow>& type);

  bool Initialize(sdk::WindowOpenModes openMode, const sdk::GenericDataContainer& parameters,
                  bool onRefreshed) override;

 private:
  void OnCreate() override;
  void EndGameWindowButtonClicked() const;

  engine::Ref<engine::ui::Button> m_endGameButton;
  engine::Ref<engine::Object> m_rewardsParent;
  engine::Ref<engine::ui::Text> m_rewardsLabel;
  std::function<void()> m_buttonCallback;
};

// Adds nothing to the base window, and takes no parameters when the directory opens it.
class ShopWindow final : public sdk::Window {};

/// Opens the template's windows with what they need. Null when one could not be opened.
class GameWindowDirectory final : public sdk::WindowDirectory {
 public:
  static sdk::Window* OpenEndGameWindow(bool win, const GameLevelInfo& gameLevelInfo,
                                        std::function<void()> endGameButtonCallback);
  static sdk::Window* OpenShopWindow();
  static sdk::Window* OpenOptionsWindow(bool soundState, bool musicState, OptionsWindow::Callback soundStateChanged,
                                        OptionsWindow::Callback musicStateChanged);
};

}  // namespace game
