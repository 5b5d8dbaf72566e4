/*
 * Offers one world's pack over its 3D stage, with a raised "before" price next to the real one.
 * Open returns false and changes nothing on screen unless the pack may be proposed; otherwise it
 * fills the card, dresses the stage and replaces the menu. Close undoes this, and the close button
 * also reports how long the popup was open.
 */
#include "game/meta/shop/offers/world_pack_popup.h"

#include <algorithm>
#include <iterator>

#include "engine/core/calendar.h"
#include "engine/core/clock.h"
#include "engine/core/number_text.h"
#include "engine/ui/text/text.h"
#include "game/game_references.h"
#include "game/meta/shop/offers/pack_3d_preview.h"
#include "game/meta/shop/purchase_manager.h"
#include "game/run/balancing/dvr.h"
#include "game/shell/analytics/menu_visit.h"

namespace game {

std::string InStorePriceFormat(std::string_view priceString, float value) {
  const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
  // What precedes the first digit is kept as the prefix, including marks, as in "Rs. 400".
  const auto first = std::ranges::find_if(priceString, isDigit);
  if (first == priceString.end()) return engine::NumberText(value);
  auto last = first;
  auto mark = priceString.end();
  for (auto at = first; at != priceString.end(); ++at) {
    if (isDigit(*at)) {
      // One past the last digit, so that the suffix starts right after the number.
      last = at + 1;
    } else if ((*at == '.' || *at == ',') && at + 1 != priceString.end() && isDigit(at[1])) {
      // Later marks overwrite earlier ones: in "1.234,50" the comma is kept and two decimals are
      // counted.
      mark = at;
    } else {
      break;
    }
  }
  // A mark followed by three digits groups thousands; one followed by one or two starts the decimals.
  const auto decimals = mark == priceString.end() ? 0 : std::distance(mark + 1, last);
  // "$4.00" has two digits after its mark, so 6 becomes "6.00"; "¥1,200" has three, so its value
  // is written without decimals.
  std::string number = engine::FixedText(value, decimals > 0 && decimals < 3 ? static_cast<int>(decimals) : 0);
  if (decimals > 0 && decimals < 3) std::ranges::replace(number, '.', *mark);
  return std::string(priceString.begin(), first) + number + std::string(last, priceString.end());
}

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
  // The pack is not proposable until the store has listed it, nor once it is owned.
  if (!pack || !pack->canBeProposed) return false;

  openedMenuDateTime = engine::Calendar::Now();
  SetVisuals(*pack);
  // A pack priced "$4.00" shows "$6.00" here.
  beforePrice->SetText(InStorePriceFormat(pack->PriceString, pack->PriceValue * kBeforePriceFactor));
  References().WorldPack3DPreview->SetWorldVisuals(worldNumber, pack->TurretType);
  References().WorldPack3DPreview->ReplaceMenu();
  GetObject().SetActive(true);
  return true;
}

void WorldPackPopup::Close() {
  // Buying from the shop's slot also ends in this call while the popup is hidden; the menu and
  // camera then stay untouched.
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
