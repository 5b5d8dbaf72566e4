#pragma once

#include <string>

#include "engine/scene/asset.h"
#include "game/run/save/records/booster_type.h"

namespace engine {
class Sprite;
}  // namespace engine

namespace game {

/// The definition of one kind of booster: an entry of "tables/boosters".
class BoosterSO final : public engine::Asset {
 public:
  static void Describe(engine::Type<BoosterSO>& record);

  /// In seconds, with the remote multiplier.
  float Cooldown() const;

  BoosterType type = BoosterType::None;
  engine::Ref<engine::Sprite> icon;
  std::string description;
  /// It works for `buffDuration` seconds, and cools down after that.
  bool timedBuff = false;
  float buffDuration = 0;

 private:
  float cooldown = 0;
};

}  // namespace game
