/*
 * Lists the boosters and gems of a gift and keeps the game paused from Open until the matching
 * Close.
 */
#include "game/meta/vip/vip_daily_recap_popup.h"

#include "engine/core/number_text.h"
#include "engine/ui/text/text.h"
#include "game/game_references.h"
#include "game/run/boosters/booster_recap_popup.h"
#include "game/run/flow/speed_manager.h"

namespace game {

void VIPDailyRecapPopup::Describe(engine::Type<VIPDailyRecapPopup>& type) {
  type.Field("gridLayout", &VIPDailyRecapPopup::gridLayout);
  type.Field("boosterRecapPrefab", &VIPDailyRecapPopup::boosterRecapPrefab);
  type.Field("gemsText", &VIPDailyRecapPopup::gemsText);
}

void VIPDailyRecapPopup::Open(std::span<const BoosterType> boosters, int gemsQuantity) {
  GetObject().SetActive(true);
  BoosterRecap::List(boosters, *boosterRecapPrefab, *gridLayout);
  gemsText->SetText(engine::NumberText(gemsQuantity));
  // The pause is held in this popup's name, so Close must release it with the same pointer.
  References().speedManager->PauseFor(this);
}

void VIPDailyRecapPopup::Close() {
  // Open adds entries to the grid, so the old ones must go or the next gift would be listed after
  // them.
  for (engine::Object* entry : gridLayout->Children()) entry->Destroy();
  GetObject().SetActive(false);
  References().speedManager->UnPauseFor(this);
}

}  // namespace game
