/*
 * Runs flights of pooled currency icons as coroutines. A request becomes an `Emit` routine, which
 * takes free icons one by one, gives each a random start and random durations, and starts a
 * separate `Animate` routine for it. That routine pops the icon in, lets it rest, flies it to its
 * destination and hides it, which returns it to the pool. The pools, the prefabs and the
 * destinations are all indexed by the number of the `CurrencyType`.
 */
#include "game/meta/currencies/animated_currency_manager.h"

#include <cstddef>

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/ui/canvas/canvas.h"

namespace game {
namespace {

using engine::Clock;
using engine::Random;

// With 15 icons the last one appears about 14 * 0.02 = 0.28 seconds after the first.
constexpr float kSecondsBetweenIcons = 0.02f;
/// Each icon of a flight makes all of them rest this much longer before they leave.
constexpr float kRestPerIcon = 0.01f;
constexpr float kArrivalScale = 0.5f;

// The result indexes `pools` and the local arrays in `AddIcon` and `DestinationOf`, so a change to
// the order of the enum must be made in those arrays too.
std::size_t IndexOf(CurrencyType currency) { return static_cast<std::size_t>(currency); }

}  // namespace

// `Emit` never sets the currency of an icon. It comes from the prefab, which must therefore hold
// the same currency as the pool it is used for.
void AnimatedCurrencyElement::Describe(engine::Type<AnimatedCurrencyElement>& type) {
  type.Field("currency", &AnimatedCurrencyElement::currency);
}

void AnimatedCurrencyManager::Describe(engine::Type<AnimatedCurrencyManager>& type) {
  using Self = AnimatedCurrencyManager;
  type.Field("endPositionTokenDamage", &Self::endPositionTokenDamage);
  type.Field("endPositionTokenFireRate", &Self::endPositionTokenFireRate);
  type.Field("endPositionTokenHealth", &Self::endPositionTokenHealth);
  type.Field("endPositionGems", &Self::endPositionGems);
  type.Field("endPositionTickets", &Self::endPositionTickets);
  type.Field("endPositionDailyXP", &Self::endPositionDailyXP);
  type.Field("animCurveDisplay", &Self::animCurveDisplay);
  type.Field("animCurveMove", &Self::animCurveMove);
  type.Field("defaultNumberOfParticles", &Self::defaultNumberOfParticles);
  type.Field("minMoveDurationSpeed", &Self::minMoveDurationSpeed);
  type.Field("maxMoveDurationSpeed", &Self::maxMoveDurationSpeed);
  type.Field("minDisplaySpeed", &Self::minDisplaySpeed);
  type.Field("maxDisplaySpeed", &Self::maxDisplaySpeed);
  type.Field("spread", &Self::spread);
  type.Field("tokenDamagePrefab", &Self::tokenDamagePrefab);
  type.Field("tokenFireRatePrefab", &Self::tokenFireRatePrefab);
  type.Field("tokenHealthPrefab", &Self::tokenHealthPrefab);
  type.Field("gemPrefab", &Self::gemPrefab);
  type.Field("ticketPrefab", &Self::ticketPrefab);
  type.Field("dailyXPPrefab", &Self::dailyXPPrefab);
}

// Fills the pools ahead of time, so that a first flight of the default size creates nothing.
// `std::ssize` is signed, so a negative default simply adds no icons.
void AnimatedCurrencyManager::OnStart() {
  for (std::size_t index = 0; index < pools.size(); ++index) {
    while (std::ssize(pools[index]) < defaultNumberOfParticles) AddIcon(static_cast<CurrencyType>(index));
  }
}

// Stopped routines never reach the line of `Animate` that hides their icon. Without the loop those
// icons would stay shown and count as taken for good.
void AnimatedCurrencyManager::OnDisable() {
  StopAllRoutines();
  for (const auto& pool : pools) {
    for (const auto& icon : pool) icon->GetObject().SetActive(false);
  }
}

void AnimatedCurrencyManager::StartCollectCoinAnimation(const engine::ui::Rectangle& origin, CurrencyType currency,
                                                        int numberOfParticles) {
  const int count = numberOfParticles < 0 ? defaultNumberOfParticles : numberOfParticles;
  // The centre is copied here, before the routine starts, so the routine holds no reference to
  // `origin`.
  StartRoutine(Emit(engine::Vec3(origin.ScreenRect().Center(), 0), currency, count));
}

AnimatedCurrencyElement& AnimatedCurrencyManager::GetCurrencyElement(CurrencyType currency) {
  const auto& pool = pools[IndexOf(currency)];
  const auto free = std::ranges::find_if(pool, [](const auto& icon) { return !icon->GetObject().IsActiveSelf(); });
  AnimatedCurrencyElement& icon = free == pool.end() ? AddIcon(currency) : **free;
  // Showing the icon is what marks it as taken; the next call would otherwise pick the same one.
  icon.GetObject().SetActive(true);
  return icon;
}

AnimatedCurrencyElement& AnimatedCurrencyManager::AddIcon(CurrencyType currency) {
  const engine::Prefab* const prefabs[] = {tokenDamagePrefab, tokenFireRatePrefab, tokenHealthPrefab,
                                           gemPrefab,         ticketPrefab,        dailyXPPrefab};
  engine::Object* copy = prefabs[IndexOf(currency)]->InstantiateHidden(&GetObject());
  // The reference returned is to the component and not to the pool's entry, so it stays good when
  // the vector grows.
  return *pools[IndexOf(currency)].emplace_back(copy->Get<AnimatedCurrencyElement>());
}

const engine::Object& AnimatedCurrencyManager::DestinationOf(CurrencyType currency) const {
  const engine::Object* const ends[] = {endPositionTokenDamage, endPositionTokenFireRate, endPositionTokenHealth,
                                        endPositionGems,        endPositionTickets,       endPositionDailyXP};
  return *ends[IndexOf(currency)];
}

// Takes its arguments by value, because they must last across the waits.
engine::Routine AnimatedCurrencyManager::Emit(engine::Vec3 origin, CurrencyType currency, int count) {
  // Turns canvas units into screen units: a spread of 0.2 at a scale factor of 2 gives a reach of
  // 0.4 on either side.
  const float reach = spread * engine::ui::Canvas::ScaleFactor();
  for (int emitted = 0; emitted < count; ++emitted) {
    AnimatedCurrencyElement& icon = GetCurrencyElement(currency);
    icon.StartPosition = origin + engine::Vec3{Random::Range(-reach, reach), Random::Range(-reach, reach), 0};
    icon.MoveDuration = Random::Range(minMoveDurationSpeed, maxMoveDurationSpeed);
    icon.DisplayDuration = Random::Range(minDisplaySpeed, maxDisplaySpeed);
    icon.GetObject().SetPosition(icon.StartPosition);
    // Not awaited, so flights overlap. All icons of one flight get the same rest: 15 icons rest 15
    // * 0.01 = 0.15 seconds.
    StartRoutine(Animate(&icon, static_cast<float>(count) * kRestPerIcon));
    co_await engine::Seconds(kSecondsBetweenIcons);
  }
}

engine::Routine AnimatedCurrencyManager::Animate(AnimatedCurrencyElement* icon, float rest) {
  co_await PopIn(icon);
  co_await engine::Seconds(rest);
  co_await Fly(icon);
  icon->GetObject().SetActive(false);
}

// A duration of 0 skips the loop, and with it the division, and goes straight to full size.
engine::Routine AnimatedCurrencyManager::PopIn(AnimatedCurrencyElement* icon) {
  for (float time = 0; time < icon->DisplayDuration; time += Clock::DeltaTime()) {
    icon->GetObject().SetLocalScale(animCurveDisplay.Evaluate(time / icon->DisplayDuration));
    co_await engine::NextFrame();
  }
  // The last frame seldom falls on the end of the curve, so the scale is set outright. `Fly` also
  // starts from 1.
  icon->GetObject().SetLocalScale(1);
}

// A quick icon waits at the balance until the slowest could have arrived.
engine::Routine AnimatedCurrencyManager::Fly(AnimatedCurrencyElement* icon) {
  for (float time = 0; time < maxMoveDurationSpeed; time += Clock::DeltaTime()) {
    // Past its own duration a quick icon's ratio exceeds 1: with 0.4 seconds against a maximum of
    // 0.8 it runs up to 2. The clamp keeps the icon from passing its destination, even if the
    // curve overshoots.
    const float progress = engine::Clamp01(animCurveMove.Evaluate(time / icon->MoveDuration));
    // Looked up each frame, so the icon follows a balance that moves during the flight.
    const engine::Vec3 destination = DestinationOf(icon->currency).Position();
    icon->GetObject().SetPosition(engine::Lerp(icon->StartPosition, destination, progress));
    icon->GetObject().SetLocalScale(engine::Lerp(1.0f, kArrivalScale, progress));
    co_await engine::NextFrame();
  }
}

}  // namespace game
