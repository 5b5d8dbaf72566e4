#include "game/meta/shop/offers/world_pack_popup.h"

#include "engine/core/clock.h"
#include "engine/core/number_text.h"
#include "engine/ui/text/text.h"
#include "game/game_references.h"
#include "game/meta/shop/offers/pack_3d_preview.h"
#include "game/meta/shop/purchase_manager.h"
#include "game/run/balancing/dvr.h"
#include "game/shell/analytics/menu_visit.h"

namespace game {

void WorldPackPopup::Describe(engine::Type<WorldPackPopup>& type) {
  type.Base<WorldPackCard>();
  type.Field("beforePrice", &WorldPackPopup::beforePrice);
  type.Operation("OnClick_Buy", &WorldPackPopup::OnClick_Buy);
  type.Operation("OnClick_Close", &WorldPackPopup::OnClick_Close);
}

bool WorldPackPopup::Open(int worldNumber) {
  constexpr float kBeforePriceFactor = 1.5f;
  if (!DVR::ENABLE_010_FEATURES()) return false;
  const WorldPack* pack = PurchaseManager::Instance()->GetPackOrReport(worldNumber);
  if (!pack || !pack->canBeProposed) return false;

  openedMenuDateTime = engine::Clock::Now();
  SetVisuals(*pack);
  beforePrice->SetText(engine::NumberText(pack->PriceValue * kBeforePriceFactor));
  References().WorldPack3DPreview->SetWorldVisuals(worldNumber, pack->TurretType);
  References().WorldPack3DPreview->ReplaceMenu();
  GetObject().SetActive(true);
  return true;
}

void WorldPackPopup::Close() {
  if (!GetObject().IsActiveSelf()) return;
  GetObject().SetActive(false);
  References().WorldPack3DPreview->ReturnToMenu();
}

void WorldPackPopup::OnClick_Buy() {
  PurchaseManager::Instance()->TryBuyPack(currentlyProposedWorldNumber, "Popup_World_Pack");
}

void WorldPackPopup::OnClick_Close() {
  TrackMenuClosed("WorldPackPopup", openedMenuDateTime);
  Close();
}

}  // namespace game
