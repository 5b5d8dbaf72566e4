#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/prefab.h"
#include "engine/scene/single_instance.h"
#include "game/meta/currencies/token.h"
#include "sdk/services/enumerations.h"

namespace game {

inline constexpr std::array kAllTokens{Token::Damage, Token::FireRate, Token::Health};

/// The token balances, what a wave and a run have gained, and the tokens that lie on the field.
///
/// A drop counts for the wave, the wave's end moves that to the run, and the run's end pays it into the balance. The
/// player's token density limits how many objects are shown, never what is counted.
class TokenManager final : public engine::SingleInstance<TokenManager> {
 public:
  static void Describe(engine::Type<TokenManager>& type);

  /// Changes a balance, reports that to analytics unless the amount is 0, and raises `onTokenChanged`.
  void OnTokenChanged(int changeAmount, sdk::ResourceFlowType flow, std::string_view itemType, std::string_view itemID,
                      Token token);
  /// Changes a balance and tells nobody.
  void AddTokens(int amount, Token token);
  void CHEAT_OnTokenChanged(int changeAmount, bool isCheat, Token token);
  void CallToUpdateCoinUI(Token token) { onTokenChanged.Raise(token); }

  int TokenCount(Token token) const;
  /// An empty balance affords nothing, not even a price of 0; with the three below it does.
  bool HasTokens(int amount, Token token) const { return TokenCount(token) > 0 && TokenCount(token) >= amount; }
  bool HasTokensDamage(int amount) const { return TokenCount(Token::Damage) >= amount; }
  bool HasTokensFireRate(int amount) const { return TokenCount(Token::FireRate) >= amount; }
  bool HasTokensHealth(int amount) const { return TokenCount(Token::Health) >= amount; }

  void ResetRunGains();
  /// Adds `each` of every kind to the run's gains, as a chest does.
  void AddRunGains(int each);
  void EndOfWaveEarnTokens();
  /// What a killed enemy drops. However large `count` is, no more objects move than can be shown.
  void AddTokenToWaveReward(Token token, engine::Vec3 position, int count = 1);
  /// One token of the chest's burst. It only shows: the chest's tokens counted for the run when it was filled.
  void SpawnTokenByChest(Token token, engine::Vec3 position);
  /// Scatters the tokens of a resumed wave over the field again.
  void RespawnCurrentRunTokens();
  /// Flies the shown tokens to the turrets, and takes a second.
  engine::Routine GatherTokens();
  /// Removes the shown tokens; the counters stay.
  void ClearAllTokens();

  engine::Event<Token> onTokenChanged;

 private:
  /// The shown tokens of one kind, oldest first.
  struct Drops {
    std::vector<engine::Ref<engine::Object>> shown;
    /// The one that moves next once no more may be shown.
    int reuseIndex = 0;
  };

  void OnCreateInstance() override { GetObject().KeepAcrossScenes(); }
  void OnStart() override;

  /// A token at rest at `position`: a new one, or the next to be reused. Null when none may be shown.
  engine::Object* PlaceToken(Token token, engine::Vec3 position);
  engine::Object* SpawnToken(Token token, engine::Vec3 position);
  engine::Object* ReuseToken(Token token);

  engine::Ref<engine::Prefab> tokenDamage;
  engine::Ref<engine::Prefab> tokenFireRate;
  engine::Ref<engine::Prefab> tokenHealth;
  /// Corners of the ground on which a resumed wave's tokens lie, as x and z.
  engine::Vec2 minTokenRespawnPoint{0};
  engine::Vec2 maxTokenRespawnPoint{0};

  std::array<Drops, kAllTokens.size()> drops;
};

}  // namespace game
