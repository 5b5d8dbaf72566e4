/*
 * Offers one booster for a rewarded video. OpenPopup stores the caller's choice, because the
 * reward comes later and reads it from there.
 */
#include "game/shell/offers/free_booster_rv_popup.h"

#include "engine/ui/graphics/image.h"
#include "game/game_references.h"
#include "game/run/balancing/dvr.h"
#include "game/run/boosters/booster_manager.h"
#include "game/run/boosters/booster_so.h"

namespace game {

void FreeBoosterRVPopup::Describe(engine::Type<FreeBoosterRVPopup>& type) {
  type.Base<RunOfferPopup>();
  type.Field("boosterIcon", &FreeBoosterRVPopup::boosterIcon);
}

bool FreeBoosterRVPopup::OffersBooster() const {
  // Both the icon and the reward depend on this, so a null booster or one of type None shows no
  // icon and adds nothing.
  return boosterSoSelected && boosterSoSelected->type != BoosterType::None;
}

void FreeBoosterRVPopup::OpenPopup(BoosterSO* booster) {
  if (!DVR::RV_BOOSTER_OFFER()) return;
  boosterSoSelected = booster;
  const bool hasIcon = OffersBooster() && booster->icon;
  if (hasIcon) boosterIcon->SetSprite(booster->icon);
  // Disabled without an icon, so that the sprite of an earlier offer does not stay visible.
  boosterIcon->SetEnabled(hasIcon);
  Show();
}

void FreeBoosterRVPopup::GiveFreeBooster() {
  if (OffersBooster()) References().BoosterManager->AddBooster(boosterSoSelected->type, 1);
}

}  // namespace game
