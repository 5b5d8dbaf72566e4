/*
 * Shows what an expedition brought as one icon and amount per reward kind, and plays the matching
 * animations when the player claims. The gains are flattened into entries, and those of a positive
 * amount become displays under the layout. Each display's rectangle is remembered with its reward
 * type, so that the claim can start a flight from it. Nothing is added to a balance here. The
 * entries and the boosters stay until the next opening replaces them.
 */
#include "game/meta/expeditions/expedition_reward_popup.h"

#include "engine/render/assets/sprite.h"
#include "engine/scene/object.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rectangle.h"
#include "engine/ui/text/text.h"
#include "game/meta/currencies/animated_currency_manager.h"
#include "game/meta/currencies/token_manager.h"
#include "game/meta/expeditions/expedition_reward.h"
#include "game/run/boosters/booster_recap_popup.h"

namespace game {

void ExpeditionRewardPopup::Describe(engine::Type<ExpeditionRewardPopup>& type) {
  using Self = ExpeditionRewardPopup;
  type.Field("popup", &Self::popup).Default(".");
  type.Field("layout", &Self::layout);
  type.Field("rewardDisplayPrefab", &Self::rewardDisplayPrefab);
  type.Field("amountPrefix", &Self::amountPrefix);
  type.Field("icons", &Self::icons);
  type.Field("boosterRecapPopup", &Self::boosterRecapPopup).Default("/*");
  type.Operation("OnClick_ClaimRewardsAnimation", &Self::OnClick_ClaimRewardsAnimation);
}

void ExpeditionRewardPopup::OpenPopup(const ExpeditionGains& gains) {
  using enum RewardType;
  // The token gains are indexed by Token, so this order ties each index to its reward type.
  // Boosters enter as a count alone; the list itself travels beside the entries.
  const Entry entries[] = {{Token_Damage, gains.tokenGains[0]},
                           {Token_FireRate, gains.tokenGains[1]},
                           {Token_Health, gains.tokenGains[2]},
                           {Gem, gains.gemGains},
                           {Booster, static_cast<int>(gains.randomBoosters.size())},
                           {RVTicket, gains.ticketGains}};
  OpenPopup(entries, gains.randomBoosters);
}

void ExpeditionRewardPopup::OpenPopup(std::span<const Entry> entries, std::vector<BoosterType> boosters) {
  // The remembered rectangles belong to the displays destroyed next, so both go together.
  rewardTypes.clear();
  for (engine::Object* old : layout->Children()) old->Destroy();
  for (const Entry entry : entries) {
    if (entry.amount > 0) AddEntry(entry);
  }
  randomBoosters = std::move(boosters);
  popup->SetActive(true);
}

engine::Sprite* ExpeditionRewardPopup::SpriteOfRewardType(RewardType rewardType) const {
  // A lookup by find keeps the map unchanged, and a type without an icon gets a null sprite.
  const auto found = icons.find(rewardType);
  return found == icons.end() ? nullptr : found->second.Get();
}

void ExpeditionRewardPopup::OnClick_ClaimRewardsAnimation() {
  for (const auto& [rewardType, origin] : rewardTypes) Celebrate(rewardType, *origin);
  popup->SetActive(false);
}

void ExpeditionRewardPopup::AddEntry(Entry entry) {
  engine::Object& display = *rewardDisplayPrefab->Instantiate(layout);
  display.FindChild("Icon")->Get<engine::ui::Image>()->SetSprite(SpriteOfRewardType(entry.type));
  // With a prefix of "x", an amount of 25 reads "x25".
  display.FindChild("Amount")->Get<engine::ui::Text>()->SetText(amountPrefix + std::to_string(entry.amount));
  rewardTypes.emplace_back(entry.type, display.Get<engine::ui::Rectangle>());
}

void ExpeditionRewardPopup::Celebrate(RewardType rewardType, const engine::ui::Rectangle& origin) const {
  const auto fly = [&](CurrencyType currency) {
    AnimatedCurrencyManager::Instance()->StartCollectCoinAnimation(origin, currency);
  };
  switch (rewardType) {
    case RewardType::Token_Damage:
      return fly(CurrencyType::TokenDamage);
    case RewardType::Token_FireRate:
      return fly(CurrencyType::TokenFireRate);
    case RewardType::Token_Health:
      return fly(CurrencyType::TokenHealth);
    case RewardType::Gem:
      return fly(CurrencyType::Gem);
    case RewardType::RVTicket:
      return fly(CurrencyType::Ticket);
    case RewardType::Booster:
      // There is one entry for all boosters, so the recap opens once with the whole list.
      return boosterRecapPopup->Open(randomBoosters);
    case RewardType::Token_All:
      // The gains overload makes no such entry; it can only come from a caller that passes its
      // own.
      for (const Token token : kAllTokens) fly(CurrencyOf(token));
  }
}

}  // namespace game
