#pragma once

#include <map>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/prefab.h"
#include "game/meta/currencies/currency_type.h"
#include "game/run/save/records/booster_type.h"

namespace engine {
class Sprite;
namespace ui {
class Rectangle;
}  // namespace ui
}  // namespace engine

namespace game {

class BoosterRecapPopup;
struct ExpeditionGains;

/// Shows rewards that have been granted already, and flies them to their balances when it is closed.
class ExpeditionRewardPopup final : public engine::Component {
 public:
  struct Entry {
    RewardType type;
    int amount;
  };

  static void Describe(engine::Type<ExpeditionRewardPopup>& type);

  void OpenPopup(const ExpeditionGains& gains);
  /// Entries of no amount are left out.
  void OpenPopup(std::span<const Entry> entries, std::vector<BoosterType> boosters);
  engine::Sprite* SpriteOfRewardType(RewardType rewardType) const;
  void OnClick_ClaimRewardsAnimation();

 private:
  void AddEntry(Entry entry);
  void Celebrate(RewardType rewardType, const engine::ui::Rectangle& origin) const;

  engine::Ref<engine::Object> popup;
  engine::Ref<engine::Object> layout;
  /// Has the children "Icon" and "Amount".
  engine::Ref<engine::Prefab> rewardDisplayPrefab;
  std::string amountPrefix;
  std::map<RewardType, engine::Ref<engine::Sprite>> icons;
  engine::Ref<BoosterRecapPopup> boosterRecapPopup;

  std::vector<std::pair<RewardType, engine::Ref<engine::ui::Rectangle>>> rewardTypes;
  std::vector<BoosterType> randomBoosters;
};

}  // namespace game
