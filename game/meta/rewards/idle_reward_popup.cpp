/*
 * Offers a chest of tokens and pays it through a ticket button. Open notes the time, hands the
 * button ClaimIdleRewards as its callback and shows the amount; the claim dates the payment with
 * that time, credits every kind in kAllTokens and closes the popup. Open must therefore come
 * before a claim, since it sets offeredAt.
 */
#include "game/meta/rewards/idle_reward_popup.h"

#include "engine/core/calendar.h"
#include "engine/core/saturating.h"
#include "engine/scene/object.h"
#include "engine/ui/text/text.h"
#include "game/game_references.h"
#include "game/meta/currencies/token_manager.h"
#include "game/meta/shop/offers/pack_3d_preview.h"
#include "game/run/save/save_manager.h"
#include "game/shell/ads/rv_ticket_button.h"
#include "sdk/services/tracking/analytics.h"

namespace game {
namespace {

constexpr int kTokensPerWorld = 400;

}  // namespace

void IdleRewardPopup::Describe(engine::Type<IdleRewardPopup>& type) {
  type.Field("ticketButton", &IdleRewardPopup::ticketButton);
  type.Field("popupParent", &IdleRewardPopup::popupParent);
  type.Field("tokenDamageText", &IdleRewardPopup::tokenDamageText);
  type.Field("tokenFireRateText", &IdleRewardPopup::tokenFireRateText);
  type.Field("tokenHealthText", &IdleRewardPopup::tokenHealthText);
  type.Operation("ClosePopup", &IdleRewardPopup::ClosePopup);
}

int IdleRewardPopup::IdleTokensGenerated() {
  // Chapter 3 gives 3 * 400 = 1200 of each kind. Saturating keeps a huge chapter number from
  // overflowing the int.
  return engine::SaturatingMultiply(Progress().bestChapterWave.chapter, kTokensPerWorld);
}

void IdleRewardPopup::Open() {
  offeredAt = engine::Calendar::LocalNow();
  // The callback holds a bare this, so the popup must still exist when the button calls it.
  ticketButton->Initialize(PlacementName, [this] { ClaimIdleRewards(); });
  for (const auto& text : {tokenDamageText, tokenFireRateText, tokenHealthText}) {
    text->SetText(std::to_string(IdleTokensGenerated()));
  }
  popupParent->SetActive(true);
  References().WorldPack3DPreview->SetIdleChestVisuals();
  sdk::Analytics::RewardedAdSuggested(PlacementName);
}

void IdleRewardPopup::ClosePopup() {
  // Undoes what Open showed, the 3D preview as well as the popup itself.
  References().WorldPack3DPreview->Close();
  popupParent->SetActive(false);
}

void IdleRewardPopup::ClaimIdleRewards() {
  // The time away is spent: a start after a kill must not offer it again.
  engine::Calendar::StampPayment(Progress().lastRecordedTime, offeredAt);
  for (const Token token : kAllTokens) {
    TokenManager::Instance()->OnTokenChanged(IdleTokensGenerated(), sdk::ResourceFlowType::Source, "reward",
                                             "IdleRewards", token);
  }
  ClosePopup();
}

}  // namespace game
