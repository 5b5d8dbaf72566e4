/*
 * Registers the multiplier's types with the engine, and separately enters the package itself in
 * the MetaServices registry.
 */
#include "game/meta/packages/multiplier/module.h"

#include "game/meta/packages/meta_services.h"
#include "game/meta/packages/multiplier/multiplier_examples.h"

namespace game {

using engine::RegisterType;

void RegisterMultiplierTypes() {
  RegisterType<EndOfLevelRewardMultiplierContainer>("EndOfLevelRewardMultiplierContainer");
  RegisterType<EndOfLevelRewardMultiplierExampleCircle>("EndOfLevelRewardMultiplierExampleCircle");
  RegisterType<EndOfLevelRewardMultiplierExamplePingPong>("EndOfLevelRewardMultiplierExamplePingPong");
  RegisterType<EndOfLevelRewardMultiplierExampleSemiCircle>("EndOfLevelRewardMultiplierExampleSemiCircle");
  // Also names the handler interface, which ties this type to it in the registration.
  RegisterType<SendToWallet, IEndOfLevelRewardMultiplierHandler>("SendToWallet");
  RegisterType<UIEndOfLevelRewardMultiplier>("UIEndOfLevelRewardMultiplier");
  RegisterType<UIEndOfLevelRewardMultiplierSample>("UIEndOfLevelRewardMultiplierSample");
  RegisterType<UIEndOfLevelRewardMultiplierScreenExample>("UIEndOfLevelRewardMultiplierScreenExample");
  RegisterType<UIRewardVideoButton>("UIRewardVideoButton");
  RegisterType<UIWalletCurrency>("UIWalletCurrency");
}

void RegisterMultiplierPackage() {
  // Has to run before analytics calls for this id, since unregistered ids are ignored. The values
  // are id, display name, analytics name and version; the last two appear in event names, as in
  // InternalPackage:EOLM:2:Enabled.
  MetaServices::RegisterPackage(
      {UIEndOfLevelRewardMultiplier::kPackageId, "End Of Level Reward Multiplier", "EOLM", "2"});
}

}  // namespace game
