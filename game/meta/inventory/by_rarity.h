#pragma once

#include "engine/core/ref.h"
#include "game/run/save/records/turret_type.h"

namespace game {

/// The look that belongs to a rarity.
template <class T>
T* ByRarity(Rarity rarity, engine::Ref<T> common, engine::Ref<T> rare, engine::Ref<T> epic, engine::Ref<T> legendary) {
  return rarity == Rarity::Legendary ? legendary
         : rarity == Rarity::Epic    ? epic
         : rarity == Rarity::Rare    ? rare
                                     : common;
}

}  // namespace game
