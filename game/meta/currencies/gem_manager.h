#pragma once

#include <string_view>

#include "engine/core/event.h"
#include "engine/scene/single_instance.h"

namespace game {

/// The gem balance. Every change is reported to analytics, even one of 0.
class GemManager final : public engine::SingleInstance<GemManager> {
 public:
  void AddGems(int amount, std::string_view itemType, std::string_view itemID);
  /// False, and nothing happens, when the player has fewer.
  bool TrySpendGems(int amount, std::string_view itemType, std::string_view itemID);
  void CHEAT_AddGems(int amount);
  void OnGemChanged() { onGemChanged.Raise(); }

  engine::Event<> onGemChanged;
};

}  // namespace game
