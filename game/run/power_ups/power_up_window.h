#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/scene/single_instance.h"

namespace engine::ui {
class LayoutGroup;
class Text;
}  // namespace engine::ui

namespace game {

class RVTicketButton;
class UpgradeElement;
class UpgradeElementSO;

/// Holds the run after every second wave to offer up to three power-ups. The player picks one, or two with the run
/// bonus, or takes all for a rewarded video. With RV_NEW_GET_ALL_ABILITIES that video is offered only after the pick,
/// for the cards that are left.
class PowerUpWindow final : public engine::SingleInstance<PowerUpWindow> {
 public:
  static constexpr std::string_view RV_Placement_Name = "Get_All_PowerUps_RV";

  static void Describe(engine::Type<PowerUpWindow>& type);

  /// False when no choice is due before that wave, or nothing is left to choose. Closing finishes the wave.
  bool Open(int nextWave);
  void OnCardPicked();
  /// Goes on from the player's choice, to the offer for the other cards or back to the run.
  void Continue();
  void OnClick_LoseIt() { Close(); }
  /// The video's reward.
  void UpgradeAllPowerUps();
  /// Deals again, also from power-ups that no world has unlocked yet.
  void DEBUG_RerollPowerUps();

 private:
  void OnStart() override;

  void Deal(std::vector<UpgradeElementSO*> candidates);
  std::span<const engine::Ref<UpgradeElement>> DealtCards() const;
  int PowerUpChosenThisRun() const;
  engine::Routine ProposeRemainingCards();
  void Close();

  engine::Ref<engine::Object> powerUpMenu;
  engine::Ref<engine::Object> RVButtonRoot;
  engine::Ref<engine::Object> LoseItButtonRoot;
  engine::Ref<engine::ui::Text> powerUpText;
  std::vector<engine::Ref<UpgradeElement>> powerUpElements;
  engine::Ref<engine::ui::LayoutGroup> powerUpLayout;
  engine::Ref<RVTicketButton> ticketButton;
  /// Where the remaining cards go: a single one to the first, two to the others.
  engine::Ref<engine::Object> Anchor_0;
  engine::Ref<engine::Object> Anchor_1;
  engine::Ref<engine::Object> Anchor_2;
  engine::Ref<engine::ui::Text> previousWaveNumber;
  engine::Ref<engine::ui::Text> currentWaveNumber;
  engine::Ref<engine::ui::Text> nextWaveNumber;

  int availablePowerUpCount = 0;
  bool NewPowerUpRV = false;
  int PowerupChoicesSinceLastRVProposal = 0;
};

}  // namespace game
