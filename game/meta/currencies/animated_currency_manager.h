#pragma once

#include <array>
#include <vector>

#include "engine/motion/curve.h"
#include "engine/scene/prefab.h"
#include "engine/scene/single_instance.h"
#include "game/meta/currencies/currency_type.h"

namespace engine::ui {
class Rectangle;
}  // namespace engine::ui

namespace game {

/// One flying icon. It is free while it is hidden.
class AnimatedCurrencyElement final : public engine::Component {
 public:
  static void Describe(engine::Type<AnimatedCurrencyElement>& type);

  /// Decides where it flies to.
  CurrencyType currency = CurrencyType::TokenDamage;
  engine::Vec3 StartPosition{0};
  float MoveDuration = 0;
  float DisplayDuration = 0;
};

/// Pops currency icons up at a reward and flies them to their balance. It only shows: no balance changes here.
class AnimatedCurrencyManager final : public engine::SingleInstance<AnimatedCurrencyManager> {
 public:
  static void Describe(engine::Type<AnimatedCurrencyManager>& type);

  /// A negative number of icons stands for the default. `origin` need not outlive the call.
  void StartCollectCoinAnimation(const engine::ui::Rectangle& origin, CurrencyType currency,
                                 int numberOfParticles = -1);
  /// A free icon, shown. The pool grows when it has none.
  AnimatedCurrencyElement& GetCurrencyElement(CurrencyType currency);

 private:
  void OnStart() override;
  void OnDisable() override;

  AnimatedCurrencyElement& AddIcon(CurrencyType currency);
  const engine::Object& DestinationOf(CurrencyType currency) const;
  engine::Routine Emit(engine::Vec3 origin, CurrencyType currency, int count);
  engine::Routine Animate(AnimatedCurrencyElement* icon, float rest);
  engine::Routine PopIn(AnimatedCurrencyElement* icon);
  engine::Routine Fly(AnimatedCurrencyElement* icon);

  engine::Ref<engine::Object> endPositionTokenDamage;
  engine::Ref<engine::Object> endPositionTokenFireRate;
  engine::Ref<engine::Object> endPositionTokenHealth;
  engine::Ref<engine::Object> endPositionGems;
  engine::Ref<engine::Object> endPositionTickets;
  engine::Ref<engine::Object> endPositionDailyXP;
  engine::Curve animCurveDisplay;
  engine::Curve animCurveMove;
  int defaultNumberOfParticles = 15;
  // Ranges of durations, in seconds.
  float minMoveDurationSpeed = 0.3f;
  float maxMoveDurationSpeed = 0.8f;
  float minDisplaySpeed = 0.25f;
  float maxDisplaySpeed = 0.5f;
  /// How far from the origin an icon may appear on each axis, in canvas units.
  float spread = 0.2f;
  engine::Ref<engine::Prefab> tokenDamagePrefab;
  engine::Ref<engine::Prefab> tokenFireRatePrefab;
  engine::Ref<engine::Prefab> tokenHealthPrefab;
  engine::Ref<engine::Prefab> gemPrefab;
  engine::Ref<engine::Prefab> ticketPrefab;
  engine::Ref<engine::Prefab> dailyXPPrefab;

  /// By `CurrencyType`.
  std::array<std::vector<engine::Ref<AnimatedCurrencyElement>>, 6> pools;
};

}  // namespace game
