/*
 * Keeps three saved counters for each token kind (balance, run and wave) and moves the pooled
 * objects that show dropped tokens. Counting and showing are separate: a drop is added to the wave
 * counter first, and objects appear only as far as the player's density setting allows. PlaceToken
 * spawns while a kind is below that limit and afterwards moves its shown objects in turn.
 * Everything for one kind, from counters to prefabs and shown objects, is found by the enum's
 * value, so those tables must keep the order of Token.
 */
#include "game/meta/currencies/token_manager.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>

#include "engine/core/random.h"
#include "engine/core/saturating.h"
#include "engine/motion/tween.h"
#include "game/game_references.h"
#include "game/run/combat/turrets/turret_manager.h"
#include "game/run/save/save_manager.h"
#include "game/shell/hud/pause_ui_manager.h"
#include "sdk/core/pelko_korvel.h"
#include "sdk/core/scene/pool/pelko_pool.h"

namespace game {
namespace {

namespace tween = engine::tween;
using engine::Ease;
using engine::Random;

constexpr float kDropHeight = 1.5f;
constexpr float kDropRadius = 1.5f;
constexpr float kDropSeconds = 1.5f;
constexpr float kBurstRadius = 6;
constexpr float kGatherSeconds = 0.5f;

/// The saved counters of one kind.
struct Counters {
  // References into the save: writing through a Counters, even a const one, changes the saved
  // number itself.
  int& balance;
  int& run;
  int& wave;
};

std::size_t IndexOf(Token token) { return static_cast<std::size_t>(token); }
// A negative value turns into a huge unsigned index, so this one comparison rejects both ends.
bool IsKind(Token token) { return IndexOf(token) < kAllTokens.size(); }

// Does no range check. Callers test IsKind first or loop over kAllTokens.
Counters CountersOf(Token token) {
  auto& save = Progress();
  const Counters all[] = {{save.tokenDamage, save.tokenDamage_CurrentRun, save.tokenDamage_CurrentWave},
                          {save.tokenFireRate, save.tokenFireRate_CurrentRun, save.tokenFireRate_CurrentWave},
                          {save.tokenHealth, save.tokenHealth_CurrentRun, save.tokenHealth_CurrentWave}};
  return all[IndexOf(token)];
}

void Add(int& counter, int amount) { counter = engine::SaturatingAdd(counter, amount); }

/// Slides the token over the ground to a random point within `radius` of `center`.
void Scatter(engine::Object& token, engine::Vec3 center, float radius, float seconds, bool unscaled) {
  const float angle = Random::Value() * 2 * std::numbers::pi_v<float>;
  // The square root spreads tokens evenly over the disc. A draw of 0.25 gives half the radius, so
  // a quarter of the tokens land in the inner half, which holds a quarter of the area; without it
  // they would crowd the center.
  const float distance = radius * std::sqrt(Random::Value());
  // Only x and z are animated here, which leaves the height to the caller's own MoveY.
  tween::MoveX(token, center.x + distance * std::cos(angle), seconds).Unscaled(unscaled);
  tween::MoveZ(token, center.z + distance * std::sin(angle), seconds).Unscaled(unscaled);
}

void Release(engine::Object& token) {
  // Running tweens must end first, or they would go on moving an object that already belongs to
  // the pool.
  tween::Kill(token);
  sdk::PelkoPool::Release(token);
}

void FlyToTurrets(engine::Object& token) {
  // The token may still be falling or sliding, and those tweens would pull against the flight.
  tween::Kill(token);
  tween::Move(token, References().turretManager->GetObject().Position(), kGatherSeconds)
      .SetEase(Ease::InBack)
      .Unscaled()
      .OnComplete(&token, [&token] { Release(token); });
}

}  // namespace

void TokenManager::Describe(engine::Type<TokenManager>& type) {
  type.Field("tokenDamage", &TokenManager::tokenDamage);
  type.Field("tokenFireRate", &TokenManager::tokenFireRate);
  type.Field("tokenHealth", &TokenManager::tokenHealth);
  type.Field("minTokenRespawnPoint", &TokenManager::minTokenRespawnPoint);
  type.Field("maxTokenRespawnPoint", &TokenManager::maxTokenRespawnPoint);
  type.Operation("ClearAllTokens", &TokenManager::ClearAllTokens);
}

void TokenManager::OnStart() {
  // Lets listeners that have subscribed by now show the loaded balances.
  for (const Token token : kAllTokens) onTokenChanged.Raise(token);
}

// The sign of the amount alone decides whether the balance rises or falls, and the flow only
// labels the report: -30 with Sink takes 30 away and reports 30. An amount of 0 still commits and
// raises the event.
void TokenManager::OnTokenChanged(int changeAmount, sdk::ResourceFlowType flow, std::string_view itemType,
                                  std::string_view itemID, Token token) {
  if (!IsKind(token)) return;
  AddTokens(changeAmount, token);
  SaveManager::Commit();
  if (changeAmount != 0) {
    sdk::PelkoKorvel::Analytics().TrackResourceEvent(flow, fmt::format("Token{}", engine::EnumName(token)),
                                                     std::abs(static_cast<float>(changeAmount)), itemType, itemID);
  }
  onTokenChanged.Raise(token);
}

void TokenManager::AddTokens(int amount, Token token) {
  if (IsKind(token)) Add(CountersOf(token).balance, amount);
}

// Changes the balance and refreshes listeners, with neither a commit nor a report.
void TokenManager::CHEAT_OnTokenChanged(int changeAmount, bool isCheat, Token token) {
  if (!isCheat) return;
  AddTokens(changeAmount, token);
  onTokenChanged.Raise(token);
}

int TokenManager::TokenCount(Token token) const {
  if (IsKind(token)) return CountersOf(token).balance;
  engine::Log::Error("Invalid token type");
  return 0;
}

// Leaves the balances alone and does not commit; that is up to the caller.
void TokenManager::ResetRunGains() {
  for (const Token token : kAllTokens) {
    const Counters counters = CountersOf(token);
    counters.run = counters.wave = 0;
  }
}

void TokenManager::AddRunGains(int each) {
  for (const Token token : kAllTokens) Add(CountersOf(token).run, each);
}

void TokenManager::EndOfWaveEarnTokens() {
  for (const Token token : kAllTokens) {
    const Counters counters = CountersOf(token);
    // Reading the wave's gain also empties it, so a repeated call adds nothing. With run 30 and
    // wave 12, the first call leaves 42 and 0, and so does the second.
    Add(counters.run, std::exchange(counters.wave, 0));
  }
  SaveManager::Commit();
}

void TokenManager::AddTokenToWaveReward(Token token, engine::Vec3 position, int count) {
  if (!IsKind(token) || count <= 0) return;
  // Counted before anything is shown, so the early return below loses no gain.
  Add(CountersOf(token).wave, count);

  // With a density of 20, a drop of 50 counts 50 but takes 20 rounds; further rounds would only
  // move the same objects again.
  for (int left = std::min(count, PlayerSettings().tokenDensity); left > 0; --left) {
    engine::Object* object = PlaceToken(token, position + engine::kUp * kDropHeight);
    if (!object) return;
    Scatter(*object, position, kDropRadius, kDropSeconds, false);
    tween::MoveY(object, 0, kDropSeconds).SetEase(Ease::OutBounce);
  }
}

void TokenManager::SpawnTokenByChest(Token token, engine::Vec3 position) {
  if (!IsKind(token)) return;
  engine::Object* object = PlaceToken(token, position);
  if (!object) return;
  // One random height sets all the timings. At 4 the slide takes 2 s, the rise 0.5 s and the fall
  // 1.5 s, so the token lands just as it stops sliding. A change to one divisor must keep rise
  // plus fall equal to the slide.
  const float height = Random::Range(2.0f, 4.0f);
  Scatter(*object, position, kBurstRadius, height / 2, true);
  tween::MoveY(object, height, height / 8).SetEase(Ease::OutCirc).Unscaled().OnComplete(object, [object, height] {
    tween::MoveY(object, 0, 3 * height / 8).SetEase(Ease::OutBounce).Unscaled();
  });
}

void TokenManager::RespawnCurrentRunTokens() {
  for (const Token token : kAllTokens) {
    const int wanted = std::min(PlayerSettings().tokenDensity, CountersOf(token).wave);
    // A wave that restarts after a revive still has its tokens on the field.
    for (auto shown = std::ssize(drops[IndexOf(token)].shown); shown < wanted; ++shown) {
      const float x = Random::Range(minTokenRespawnPoint.x, maxTokenRespawnPoint.x);
      const float z = Random::Range(minTokenRespawnPoint.y, maxTokenRespawnPoint.y);
      // A failed spawn ends this kind only; the loop goes on with the next.
      if (!SpawnToken(token, {x, 0, z})) break;
    }
  }
  References().PauseUIManager->UpdateTokenDisplay();
}

engine::Routine TokenManager::GatherTokens() {
  for (Drops& kind : drops) {
    for (engine::Object* token : kind.shown) {
      tween::DelayedCall(token, Random::Range(0.0f, kGatherSeconds), [token] { FlyToTurrets(*token); });
    }
    // Tokens in flight release themselves on arrival. Taking them off the list now keeps
    // ClearAllTokens from releasing them a second time and new drops from reusing them. The
    // delayed calls hold their own pointers, so clearing does not affect them.
    kind.shown.clear();
  }
  // Covers the slowest token: up to 0.5 s of delay and then 0.5 s of flight.
  co_await engine::Seconds(2 * kGatherSeconds);
}

void TokenManager::ClearAllTokens() {
  for (Drops& kind : drops) {
    for (engine::Object* token : kind.shown) Release(*token);
    kind.shown.clear();
  }
}

engine::Object* TokenManager::PlaceToken(Token token, engine::Vec3 position) {
  const int density = PlayerSettings().tokenDensity;
  // Also protects ReuseToken, which divides by the number shown: past this check the density is at
  // least 1, so reuse starts only with at least one object.
  if (density <= 0) return nullptr;
  if (std::ssize(drops[IndexOf(token)].shown) < density) return SpawnToken(token, position);

  engine::Object* object = ReuseToken(token);
  // An object taken from the field may still be in motion, and its old tweens would drag it away
  // from the new position.
  tween::Kill(object);
  object->SetPosition(position);
  return object;
}

engine::Object* TokenManager::SpawnToken(Token token, engine::Vec3 position) {
  const engine::Prefab* const prefabs[] = {tokenDamage, tokenFireRate, tokenHealth};
  engine::Object* object = sdk::PelkoPool::Spawn(prefabs[IndexOf(token)], position, engine::kNoRotation, &GetObject());
  // Only real objects enter the list, so its length is the number on the field.
  if (object) drops[IndexOf(token)].shown.emplace_back(object);
  return object;
}

engine::Object* TokenManager::ReuseToken(Token token) {
  auto& [shown, reuseIndex] = drops[IndexOf(token)];
  const int count = static_cast<int>(shown.size());
  // Clearing the list keeps the index. If it stood at 15 and the list has since regrown to only
  // 10, it is reported and set to 9, the last valid one.
  if (reuseIndex >= count) {
    sdk::PelkoKorvel::Analytics().TrackErrorEvent(
        sdk::ErrorSeverity::Warning,
        fmt::format("token{}Index out of bound : {} out of {}", engine::EnumName(token), reuseIndex, count - 1));
    reuseIndex = count - 1;
  }
  // Hands out the current object and steps on, wrapping at the end: with 3 shown, index 2 is used
  // and 0 comes next.
  return shown[std::exchange(reuseIndex, (reuseIndex + 1) % count)];
}

}  // namespace game
