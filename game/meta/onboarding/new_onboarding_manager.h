#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "game/meta/onboarding/lifted_object.h"
#include "game/meta/onboarding/step_classes.h"

namespace engine::ui {
class Text;
}  // namespace engine::ui

namespace game {

class BoosterRecapPopupOnboarding;
class OnboardingStep;
class SpeedManager;

/// The tutorial's step machine. What completes a step lives with the feature that it teaches, which calls `NextStep`
/// while that step is the current one.
class NewOnboardingManager final : public engine::Component {
 public:
  /// The values of the saved step.
  enum Step : int {
    AskToBuyBox,
    AskToDragBoxToGrid,
    AskToDragBoxToTrueGrid,
    AskToKillFirstEnnemy,
    AskToTapToSpeed,
    AskToBuySecondBox,
    AskToMergeBox,
    WaitForPlayerDeath,
    FirstPartOnboardingComplete = WaitForPlayerDeath,
    AskToOpenUpgradeTab,
    AskToBuyAnyUgrade,
    AskToStartNewRun,
    SecondPartOnboardingComplete,
    EndOfSecondRunOfferBooster,
    WaitForOpenBoosterTab,
    AskToUseBooster,
    WaitForEndOfBoosterRun,
    AskToOpenStore,
    AskToOpenExpeditionMenu,
    AskToLaunch1StExpedition,
    OnboardingComplete,
  };

  static void Describe(engine::Type<NewOnboardingManager>& type);

  int onboardingStep() const;
  void SetOnboardingStep(int step);

  /// Enters the next step, or the one after it. With `calledOnStart` it enters the saved step again instead.
  void NextStep(bool skipToNextStep = false, bool calledOnStart = false);

  /// Raises each token balance to the price of its track's first level, so that the upgrade step can be paid for.
  void AddTokensDuringWaitForPlayerDeathOnboardingStep();

  engine::Ref<AskToOpenUpgradePopupStepClass> askToOpenUpgradeTabStepClass;
  engine::Ref<AskToBuyAnyUgradeClass> askToBuyAnyUgradeClass;
  engine::Ref<OnboardingStepClass> AskToStartNewRunClass;
  engine::Ref<AskToEquipBoosterClass> askToEquipBoosterClass;
  engine::Ref<AskToUseBoosterClass> askToUseBoosterClass;
  engine::Ref<AskToOpenShop> askToOpenUpgradeShop;
  engine::Ref<AskToOpenExpeditionMenuClass> askToOpenExpeditionMenuClass;
  engine::Ref<AskToLaunch1StExpeditionClass> askToLaunch1StExpeditionClass;

 private:
  /// How a step is being entered.
  struct Entry {
    int step;
    bool skipped;
    bool onStart;
  };

  void OnCreate() override;
  void OnStart() override;

  void EnemyDied();
  void OnTapToSpeed();

  /// Closes the board while the previous step shows its done text, then shows the step.
  void EnterBoardStep(Entry entry);
  void ValidatePreviousBoardStep(int step);
  void ShowBoardStep(Entry entry);
  void HidePreviousBoardStep(Entry entry);

  /// Returns whether the step is over at once.
  bool EnterMenuStep(Entry entry);
  /// What ends the step before; left out when the app starts.
  void LeavePreviousMenuStep(int step);
  engine::Routine ReopenUpgradePopup();
  void GrantFirstBoosters();
  /// Moves a saved step that the save's board or inventory cannot complete on to one that they can.
  static void ResumeWhereTheSaveAllows();

  void Track(std::string_view name, int order) const;

  engine::Ref<OnboardingStep> buyFirstBox;
  engine::Ref<OnboardingStep> putBoxOnGrid;
  engine::Ref<OnboardingStep> putBoxOnTrueGrid;
  engine::Ref<OnboardingStep> killFirstEnemy;
  engine::Ref<OnboardingStep> tapToSpeed;
  engine::Ref<OnboardingStep> buySecondBox;
  engine::Ref<OnboardingStep> merge;
  engine::Ref<engine::ui::Text> tapCountText;
  engine::Ref<SpeedManager> speedManager;
  engine::Ref<engine::Object> spawnButtonHighlightBackground;
  engine::Ref<engine::Object> spawnButtonBlocker;
  engine::Ref<engine::Object> handAnimationForMergedBox;
  engine::Ref<engine::Object> waveUI;
  engine::Ref<BoosterRecapPopupOnboarding> boosterRecapPopup;
  std::string onboardingVersion = "0_14";

  LiftedObject waveUIoriginalParent;
  int m_tapCount = 0;
};

}  // namespace game
