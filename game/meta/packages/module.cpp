/*
 * Registers the package registry, its game info and the currency types with the engine, each under
 * a string equal to its class name.
 */
#include "game/meta/packages/module.h"

#include "game/meta/packages/meta_services.h"
#include "game/meta/packages/wallet.h"

namespace game {

void RegisterPackageTypes() {
  engine::RegisterType<CurrencyData>("CurrencyData");
  engine::RegisterType<MetaServices>("MetaServices");
  engine::RegisterType<UISendToWallet>("UISendToWallet");
  engine::RegisterType<UIUseCurrencyButton>("UIUseCurrencyButton");
  engine::RegisterType<WorldGameInfo>("WorldGameInfo");
}

}  // namespace game
