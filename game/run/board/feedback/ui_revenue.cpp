/*
 * Shows an amount at a given position, lifts it at a steady speed and returns it to the pool when
 * its time runs out.
 */
#include "game/run/board/feedback/ui_revenue.h"

#include "engine/core/clock.h"
#include "engine/core/number_text.h"
#include "engine/ui/text/text.h"
#include "sdk/core/scene/pool/pelko_pool.h"

namespace game {

void UIRevenue::Describe(engine::Type<UIRevenue>& type) {
  type.Base<sdk::PoolableGameObject>();
  type.Field("damageText", &UIRevenue::damageText).Default("*");
  type.Field("textSpeed", &UIRevenue::textSpeed);
  type.Field("revenue", &UIRevenue::revenue);
}

void UIRevenue::Spawn(engine::Vec3 position, float value) {
  GetObject().SetPosition(position);
  damageText->SetText((revenue ? "+$" : "+") + engine::NumberText(value));
  // Must be set on each reuse: a timer left at 0 or below would release the object on its next
  // update.
  _timer = WaitUntilUnspawn;
}

void UIRevenue::OnUpdate() {
  const float seconds = engine::Clock::DeltaTime();
  GetObject().SetPosition(GetObject().Position() + textSpeed * seconds * engine::kUp);
  _timer -= seconds;
  if (_timer <= 0) sdk::PelkoPool::Release(GetObject());
}

}  // namespace game
