#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/motion/curve.h"
#include "engine/scene/component.h"
#include "game/run/balancing/theme.h"
#include "game/run/save/records/chapter_wave_pair.h"

namespace engine {
class Sprite;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

class BoosterRecapPopup;
class BoosterRecapPopupOnboarding;
class BoosterShopPopupOnboarding;
class BuildSettings;
class CoinDisplay;
class MenuTabButton;
class VIPPopup;

/// The main menu: its three tabs, its popups and the start of a run.
///
/// Its object is the menu's canvas and is active during a run too: the `Menu` state switches the canvas. So an offer
/// may hide the object and show it again at any time.
class MenuUiManager final : public engine::Component {
 public:
  static constexpr int kInventoryTab = 1;
  static constexpr int kWorldTab = 2;
  static constexpr int kShopTab = 3;

  static void Describe(engine::Type<MenuUiManager>& type);

  /// Acts once.
  void Init();
  /// Shows the world tab.
  void Open();
  /// The tab that is open is closed first, even if it is the same.
  void OnClick_OpenMenuTab(int tabIndex);
  /// Prepares the run that the play button has just entered.
  void OnClick_PlayNewRun();

  void SetTitle(std::string_view newTitle, int chapterNumber);
  void SetPlayButtonActive(bool active);

  /// Refreshes the dot on the turret tab.
  void CheckNotificationStatus();
  /// Whether a button of the inventory shows an affordable upgrade.
  bool CanAffordSomething() const;

  /// Greets the best world, unless that lies beyond the last.
  void OpenWorldUnlockPopup();
  void OnClick_CloseWorldUnlockPopup();

  /// Never after the player has rated, and not for "Onboarding" twice in a row.
  void TryShowAppRatings(std::string_view placement);
  void OnClick_CloseRatings();
  void OnClick_RateGame();

  void OnClick_OpenSettings();
  void OnClick_CloseSettings();
  void OnClick_ManageDataSettings();
  void OnClick_Hyperlink(std::string_view url);

  void OpenVIPPopup();
  /// The tutorial's hook for granting boosters. The inventory reads the lock from the tutorial's step instead.
  void UnlockBoosterTab() {}

  ChapterWavePair lastBestWaveKnown;
  /// The starter pack is offered when the world tab next opens.
  bool displayPopupOnOpenMenu = false;
  /// The tutorial invites to the shop when the world tab next opens.
  bool displayBoosterShopPopup = false;
  int CurrentlyOpenTab = kInventoryTab;

  engine::Ref<game::VIPPopup> VIPPopup;
  engine::Ref<game::BoosterRecapPopup> BoosterRecapPopup;
  engine::Ref<game::BoosterRecapPopupOnboarding> BoosterRecapPopupOnboarding;
  engine::Ref<game::BoosterShopPopupOnboarding> BoosterShopPopupOnboarding;

 private:
  void OnStart() override { Init(); }

  void OpenScreen(int tabIndex);
  void CloseScreen(int tabIndex);
  void OpenInventoryScreen();
  void CloseInventoryScreen();
  void OpenShopScreen();
  void CloseShopScreen();
  void OpenStartScreen();
  void ShowWorldUnlockPopup(bool shown);
  void ShowSettings(bool shown);

  engine::Ref<engine::Object> InventoryScreen;
  engine::Ref<engine::Object> StartScreen;
  engine::Ref<engine::Object> ShopScreen;
  engine::Ref<game::CoinDisplay> CoinDisplay;

  engine::Ref<engine::Object> MenuTabs;
  engine::Ref<MenuTabButton> MenuTabUpgrade;
  engine::Ref<MenuTabButton> MenuTabWorld;
  /// The shop's.
  engine::Ref<MenuTabButton> MenuTabLocked;
  engine::Ref<engine::Object> Notification;

  engine::Ref<engine::ui::Text> title;
  engine::Ref<engine::ui::Text> number;
  engine::Ref<engine::ui::Image> gradient;
  std::map<Theme, engine::ColorCurve> backgroundGradients;
  engine::Ref<engine::ui::Image> ArrowLeft;
  engine::Ref<engine::ui::Image> ArrowRight;
  engine::Ref<engine::ui::Button> playButton;
  engine::Ref<engine::ui::Image> playImage;
  engine::Ref<engine::Sprite> playGreen;
  engine::Ref<engine::Sprite> playGrey;

  engine::Ref<engine::Object> NewWorldPopup;
  /// The carousel's world buttons, whose Drops buttons the popup takes the place of with the play button's.
  engine::Ref<engine::Object> worldButtons;
  engine::Ref<engine::ui::Text> NewWorldText;
  std::vector<engine::Ref<engine::ui::Image>> newPowerupsImages;

  engine::Ref<engine::Object> settingsPopup;
  engine::Ref<engine::Object> manageDataSettingsButton;
  engine::Ref<BuildSettings> buildSettings;
  /// The version label.
  engine::Ref<engine::ui::Text> zarvoingID;
  engine::Ref<engine::Object> ratingsPopup;

  bool initialized = false;
  engine::Instant openedInventoryDateTime;
  engine::Instant openedShopDateTime;
  std::string _lastPlacement;
};

}  // namespace game
