/*
 * Grants the contents of a world pack once per save and reads the remotely set quantities. Each
 * pack's "given" flag lives in the save's purchase record, not in the WorldPack, and SavedFlag
 * finds it by world number. GiveRessources checks the flag, adds the currencies and the turret,
 * then sets it. Writing the save to disk is left to the caller.
 */
#include "game/meta/shop/offers/world_pack.h"

#include <fmt/format.h>

#include <array>

#include "engine/core/log.h"
#include "game/game_references.h"
#include "game/meta/currencies/gem_manager.h"
#include "game/meta/currencies/tickets_manager.h"
#include "game/meta/currencies/token_manager.h"
#include "game/run/combat/turrets/turret_manager.h"
#include "game/run/save/save_manager.h"

namespace game {
namespace {

/// Null for a world without one.
bool* SavedFlag(int worldNumber) {
  using IAP = SaveContainer::IAP;
  // In world order without gaps, because the position is the world number minus kFirstWorld.
  static constexpr std::array kFlags{&IAP::worldPack_2_ProductRewardGiven, &IAP::worldPack_3_ProductRewardGiven,
                                     &IAP::worldPack_4_ProductRewardGiven, &IAP::worldPack_5_ProductRewardGiven,
                                     &IAP::worldPack_6_ProductRewardGiven, &IAP::worldPack_7_ProductRewardGiven,
                                     &IAP::worldPack_8_ProductRewardGiven, &IAP::worldPack_9_ProductRewardGiven,
                                     &IAP::worldPack_10_ProductRewardGiven};
  // World 2 gives index 0 and world 10 gives 8, the last entry; world 1 gives -1 and world 11
  // gives 9, both of which return null.
  const int index = worldNumber - WorldPack::kFirstWorld;
  return index >= 0 && index < std::ssize(kFlags) ? &(Purchases().*kFlags[index]) : nullptr;
}

}  // namespace

void WorldPack::Describe(engine::Type<WorldPack>& type) {
  type.Field("TurretType", &WorldPack::TurretType);
  type.Field("WorldNumber", &WorldPack::WorldNumber);
  type.Field("TokenDamageQuantity", &WorldPack::TokenDamageQuantity);
  type.Field("TokenFireRateQuantity", &WorldPack::TokenFireRateQuantity);
  type.Field("TokenHealthQuantity", &WorldPack::TokenHealthQuantity);
  type.Field("GemQuantity", &WorldPack::GemQuantity);
  type.Field("TicketQuantity", &WorldPack::TicketQuantity);
}

void WorldPack::GiveRessources() const {
  if (WorldPackRewardGiven()) return;
  const std::string id = itemID();
  const auto giveTokens = [&id](int quantity, Token token) {
    TokenManager::Instance()->OnTokenChanged(quantity, sdk::ResourceFlowType::Source, "purchase", id, token);
  };
  GemManager::Instance()->AddGems(GemQuantity, "purchase", id);
  TicketsManager::Instance()->AddTickets(TicketQuantity, "purchase", id);
  giveTokens(TokenDamageQuantity, Token::Damage);
  giveTokens(TokenFireRateQuantity, Token::FireRate);
  giveTokens(TokenHealthQuantity, Token::Health);
  References().turretManager->AddTurret(TurretType, 0, 0, 0, true);
  // Set in memory after the grants; a second call for the same world then returns at the top.
  SetWorldPackRewardGiven(true);
  TicketsManager::Instance()->onTicketsRestored.Raise();
}

std::string WorldPack::itemID() const { return fmt::format("World_Pack_{}", WorldNumber); }

bool WorldPack::WorldPackRewardGiven() const {
  if (const bool* flag = SavedFlag(WorldNumber)) return *flag;
  engine::Log::Error("No ProductRewardGiven save data found for pack {}", WorldNumber);
  // Counting an unknown world as given makes GiveRessources grant nothing, rather than grant again
  // on every call for want of a flag.
  return true;
}

void WorldPack::SetWorldPackRewardGiven(bool given) const {
  if (bool* flag = SavedFlag(WorldNumber)) *flag = given;
}

std::vector<WorldPackRemoteData> WorldPackRemoteData::Groups(std::span<const int> numbers) {
  constexpr std::size_t kFieldsInGroup = 5;
  std::vector<WorldPackRemoteData> groups;
  // Stops when fewer than five numbers remain: 12 numbers make two groups, and the last two are
  // ignored. An empty span gives no groups.
  for (std::size_t i = 0; i + kFieldsInGroup <= numbers.size(); i += kFieldsInGroup) {
    groups.push_back({numbers[i], numbers[i + 1], numbers[i + 2], numbers[i + 3], numbers[i + 4]});
  }
  return groups;
}

}  // namespace game
