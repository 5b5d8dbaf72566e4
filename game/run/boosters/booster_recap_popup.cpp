/*
 * Turns a flat list of received boosters into a grid of icons with counts that pop in one after
 * another. Open has List tally the kinds and create the entries, and Init fills an entry and
 * starts its tween. Closing destroys the entries, so that the next Open doesn't add to old ones.
 */
#include "game/run/boosters/booster_recap_popup.h"

#include <fmt/format.h>

#include "engine/core/ordered_map.h"
#include "engine/motion/tween.h"
#include "engine/render/assets/sprite.h"
#include "engine/scene/prefab.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "game/game_references.h"
#include "game/run/boosters/booster_manager.h"
#include "game/run/boosters/booster_so.h"

namespace game {
namespace {

constexpr float kStaggerSeconds = 0.15f;
constexpr float kPopSeconds = 1;

}  // namespace

void BoosterRecap::Describe(engine::Type<BoosterRecap>& type) {
  type.Field("icon", &BoosterRecap::icon);
  type.Field("quantityText", &BoosterRecap::quantityText);
}

void BoosterRecap::Init(engine::Sprite* iconSprite, int quantity, int apparitionIndex) {
  icon->SetSprite(iconSprite);
  quantityText->SetText(fmt::format("x{}", quantity));
  // Starts at zero so that the entry stays invisible during its delay.
  GetObject().SetLocalScale(0);
  // The entry with index 2 waits 0.3 seconds. Unscaled keeps the tween independent of the game's
  // time scale.
  engine::tween::Scale(GetObject(), 1, kPopSeconds)
      .SetDelay(kStaggerSeconds * static_cast<float>(apparitionIndex))
      .SetEase(engine::Ease::OutElastic)
      .Unscaled();
}

void BoosterRecap::List(std::span<const BoosterType> boosters, const engine::Prefab& entry, engine::Object& parent) {
  engine::OrderedMap<BoosterType, int> counts;
  // A new kind starts from zero, so A, B, A gives A 2 and B 1.
  for (const BoosterType kind : boosters) ++counts[kind];

  int index = 0;
  for (const auto& [kind, count] : counts) {
    const BoosterSO* booster = References().BoosterManager->Definition(kind);
    // The index grows only for kinds with a definition, so a skipped kind leaves no gap in the
    // stagger.
    if (booster) entry.Instantiate<BoosterRecap>(&parent)->Init(booster->icon, count, index++);
  }
}

void BoosterRecapPopup::Describe(engine::Type<BoosterRecapPopup>& type) {
  type.Field("gridLayout", &BoosterRecapPopup::gridLayout);
  type.Field("boosterRecapPrefab", &BoosterRecapPopup::boosterRecapPrefab);
  type.Operation("OnClick_Close", &BoosterRecapPopup::OnClick_Close);
}

void BoosterRecapPopup::Open(std::span<const BoosterType> boostersObtained) {
  BoosterRecap::List(boostersObtained, *boosterRecapPrefab, *gridLayout);
  GetObject().SetActive(true);
}

void BoosterRecapPopup::OnClick_Close() {
  for (engine::Object* entry : gridLayout->Children()) entry->Destroy();
  GetObject().SetActive(false);
}

}  // namespace game
