/*
 * Registers the tutorial's types with the engine, each under a string that matches its class name,
 * from the step manager and its hint objects to the classes of the single lessons.
 */
#include "game/meta/onboarding/module.h"
#include "game/meta/onboarding/guide_box.h"

#include "game/meta/onboarding/booster_recap_popup_onboarding.h"
#include "game/meta/onboarding/booster_shop_popup_onboarding.h"
#include "game/meta/onboarding/finger_display.h"
#include "game/meta/onboarding/hand_in_view.h"
#include "game/meta/onboarding/highlighting_3d.h"
#include "game/meta/onboarding/new_onboarding_manager.h"
#include "game/meta/onboarding/onboarding_enemy_generator.h"
#include "game/meta/onboarding/onboarding_hand.h"
#include "game/meta/onboarding/onboarding_hint.h"
#include "game/meta/onboarding/onboarding_step.h"
#include "game/meta/onboarding/step_classes.h"

namespace game {

// LiftedObject and EnemySetup are not in this list: the first is a plain member of
// NewOnboardingManager, the second a value that OnboardingEnemyGenerator holds in its fields.
void RegisterOnboardingTypes() {
  using engine::RegisterType;
  RegisterType<NewOnboardingManager>("NewOnboardingManager");
  RegisterType<OnboardingStep>("OnboardingStep");
  RegisterType<OnboardingHand>("OnboardingHand");
  RegisterType<OnboardingHint>("OnboardingHint");
  RegisterType<GuideBox>("GuideBox");
  RegisterType<HandInView>("HandInView");
  RegisterType<Highlighting3D>("Highlighting3D");
  RegisterType<FingerDisplay>("FingerDisplay");
  RegisterType<OnboardingEnemyGenerator>("OnboardingEnemyGenerator");
  RegisterType<BoosterRecapPopupOnboarding>("BoosterRecapPopupOnboarding");
  RegisterType<BoosterShopPopupOnboarding>("BoosterShopPopupOnboarding");
  RegisterType<OnboardingStepClass>("OnboardingStepClass");
  RegisterType<AskToOpenUpgradePopupStepClass>("AskToOpenUpgradePopupStepClass");
  // The string repeats the class's spelling to the letter, as the others do. The compiler does not
  // tie the two together, so renaming a class leaves its string as it was.
  RegisterType<AskToBuyAnyUgradeClass>("AskToBuyAnyUgradeClass");
  RegisterType<AskToEquipBoosterClass>("AskToEquipBoosterClass");
  RegisterType<AskToUseBoosterClass>("AskToUseBoosterClass");
  RegisterType<AskToOpenShop>("AskToOpenShop");
  RegisterType<AskToOpenExpeditionMenuClass>("AskToOpenExpeditionMenuClass");
  RegisterType<AskToLaunch1StExpeditionClass>("AskToLaunch1StExpeditionClass");
}

}  // namespace game
