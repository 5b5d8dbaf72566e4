#pragma once

#include <optional>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "game/meta/shop/purchase_manager.h"
#include "game/run/save/records/turret_type.h"

namespace game {

class VIPDailyRecapPopup;
class VIPPopup;

/// Applies what the store says of the VIP subscription: its turret, its daily gift and no ads, or the end of them.
class VIPManager final : public engine::Component {
 public:
  static void Describe(engine::Type<VIPManager>& type);

  /// The features are set up once a launch, at the first notice of a running subscription.
  void OnVIPBinded(bool isSubscribed, ProductState productState, const std::optional<platform::Product>& weeklyProduct,
                   const std::optional<platform::Product>& monthlyProduct);
  /// The first slot that holds the turret, or -1.
  static int TurretEquippedIndex(TurretType turret);
  void CloseRecapPopups();

  /// A turret has become owned, equipped or unequipped.
  static engine::Event<TurretType>& onTurretInventoryStatusChanged();
  /// A slot holds another turret now, or none.
  static engine::Event<TurretType, int>& onTurretEquippedChanged();

 private:
  void OnCreate() override;

  void SetUpFeatures(ProductState productState);
  void GiveDailyGift();
  static void UnequipVIPTurret();

  std::vector<engine::Ref<VIPDailyRecapPopup>> VIPDailyRecapPopups;
  engine::Ref<engine::Object> VIPShopCategrory;
  /// Opens the offer from the world screen, and goes with the shop's category.
  engine::Ref<engine::Object> menuButton;
  engine::Ref<game::VIPPopup> VIPPopup;

  bool vipActivatedThisSession = false;
};

}  // namespace game
