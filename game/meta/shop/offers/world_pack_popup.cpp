#include "game/meta/shop/offers/world_pack_popup.h"

#include <fmt/format.h>

#include "engine/core/clock.h"
#include "engine/core/number_text.h"
#include "engine/ui/text/text.h"
#include "game/game_references.h"
#include "game/meta/shop/offers/pack_3d_preview.h"
#include "game/meta/shop/purchase_manager.h"
#include "game/run/balancing/dvr.h"
#include "game/shell/analytics/menu_visit.h"

namespace game {
namespace {

/// `value` written as the store writes `shown`: "$4.00" and 6 make "$6.00". Without a number in it, the number alone.
std::string PriceLike(const std::string& shown, float value) {
  const std::size_t first = shown.find_first_of("0123456789");
  if (first == std::string::npos) return engine::NumberText(value);
  const std::size_t last = shown.find_last_of("0123456789") + 1;
  const std::string amount = shown.substr(first, last - first);
  const std::size_t separator = amount.find_last_of(".,");
  const bool hasCents = separator != std::string::npos && amount.size() - separator - 1 == 2;
  std::string number = hasCents ? fmt::format("{:.2f}", value) : fmt::format("{:.0f}", value);
  if (hasCents && amount[separator] == ',') number[number.size() - 3] = ',';
  return shown.substr(0, first) + number + shown.substr(last);
}

}  // namespace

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
  beforePrice->SetText(PriceLike(pack->PriceString, pack->PriceValue * kBeforePriceFactor));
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
