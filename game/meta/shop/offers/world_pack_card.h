#pragma once

#include "engine/scene/component.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace game {

struct WorldPack;

/// What the shop's slot and the popup both show of a world pack.
class WorldPackCard : public engine::Component {
 public:
  static void Describe(engine::Type<WorldPackCard>& type);

  void SetVisuals(const WorldPack& pack);

 protected:
  int currentlyProposedWorldNumber = 0;

 private:
  engine::Ref<engine::ui::Text> title;
  engine::Ref<engine::ui::Text> gemQuantity;
  engine::Ref<engine::ui::Text> tokenDamageQuantity;
  engine::Ref<engine::ui::Text> tokenFireRateQuantity;
  engine::Ref<engine::ui::Text> tokenHealthQuantity;
  engine::Ref<engine::ui::Text> ticketQuantity;
  engine::Ref<engine::ui::Text> price;
  engine::Ref<engine::ui::Text> turretName;
  engine::Ref<engine::ui::Image> turretIcon;
  engine::Ref<engine::ui::Image> rarityBadge;
};

}  // namespace game
