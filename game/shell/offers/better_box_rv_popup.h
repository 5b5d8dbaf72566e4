#pragma once

#include <map>

#include "engine/core/date_time.h"
#include "game/shell/offers/run_offer_popup.h"

namespace engine {
class Sprite;
namespace ui {
class Image;
}  // namespace ui
}  // namespace engine

namespace game {

/// Offers a box of a higher tier when a run starts.
class BetterBoxRVPopup final : public RunOfferPopup {
 public:
  static void Describe(engine::Type<BetterBoxRVPopup>& type);

  BetterBoxRVPopup() : RunOfferPopup("BETTER_STARTING_BOX") {}

  /// Does nothing unless the offer is switched on and due.
  void OpenPopup();
  /// By the world that is being played.
  static int BoxTierToSpawn();

 private:
  void GiveReward() override { SpawnBetterBox(); }
  void SpawnBetterBox();
  bool IsDue();

  engine::Ref<engine::ui::Image> boxImage;
  /// By tier.
  std::map<int, engine::Ref<engine::Sprite>> boxSprites;

  engine::Instant lastBetterBoxTakenTime;
};

}  // namespace game
