/*
 * Fills a card with a world pack's title, price, quantities and turret. SetVisuals copies
 * everything from the pack into the widgets at once and does not keep the pack, so later changes
 * to its price or quantities show only after another call. The one thing it remembers is the world
 * number, which the derived cards use when the player buys.
 */
#include "game/meta/shop/offers/world_pack_card.h"

#include <fmt/format.h>

#include "engine/core/number_text.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "game/game_references.h"
#include "game/meta/shop/offers/world_pack.h"
#include "game/run/combat/turrets/turret_manager.h"
#include "game/run/combat/turrets/turret_so.h"

namespace game {

void WorldPackCard::Describe(engine::Type<WorldPackCard>& type) {
  type.Field("title", &WorldPackCard::title).Default("Title");
  type.Field("gemQuantity", &WorldPackCard::gemQuantity).Default("Gems/Amount");
  type.Field("tokenDamageQuantity", &WorldPackCard::tokenDamageQuantity).Default("Damage/Amount");
  type.Field("tokenFireRateQuantity", &WorldPackCard::tokenFireRateQuantity).Default("FireRate/Amount");
  type.Field("tokenHealthQuantity", &WorldPackCard::tokenHealthQuantity).Default("Health/Amount");
  type.Field("ticketQuantity", &WorldPackCard::ticketQuantity).Default("Tickets/Amount");
  type.Field("price", &WorldPackCard::price).Default("Price");
  type.Field("turretName", &WorldPackCard::turretName).Default("TurretName");
  type.Field("turretIcon", &WorldPackCard::turretIcon).Default("TurretIcon");
  type.Field("rarityBadge", &WorldPackCard::rarityBadge).Default("RarityBadge");
}

void WorldPackCard::SetVisuals(const WorldPack& pack) {
  // Until the first call this is 0, a world that TryBuyPack turns down.
  currentlyProposedWorldNumber = pack.WorldNumber;
  title->SetText(fmt::format("world {} pack", pack.WorldNumber));
  // Shows "-" as long as the store has not delivered a price for the pack.
  price->SetText(pack.PriceString);
  gemQuantity->SetText(engine::NumberText(pack.GemQuantity));
  ticketQuantity->SetText(engine::NumberText(pack.TicketQuantity));
  tokenDamageQuantity->SetText(engine::NumberText(pack.TokenDamageQuantity));
  tokenFireRateQuantity->SetText(engine::NumberText(pack.TokenFireRateQuantity));
  tokenHealthQuantity->SetText(engine::NumberText(pack.TokenHealthQuantity));

  const TurretManager& turrets = *References().turretManager;
  // Dereferenced without a check, so the pack's turret type must be one that the turret manager
  // defines.
  const TurretSO& turret = *turrets.Definition(pack.TurretType);
  turretIcon->SetSprite(turret.icon);
  turretName->SetText(turret.title + " turret");
  rarityBadge->SetSprite(turrets.GetRarityBadge(pack.TurretType.rarity));
}

}  // namespace game
