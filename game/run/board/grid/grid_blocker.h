#pragma once

#include <optional>
#include <string>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer/handlers.h"

namespace engine {
class Animator;
class Collider;
namespace ui {
class CanvasGroup;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

class RVTicketButton;

/// Locks the tiles beneath it until the player pays dollars or watches a video. The unlock lasts for ever: it is a
/// preference under the object's name.
class GridBlocker final : public engine::Component, public engine::ui::PointerHandler {
 public:
  static void Describe(engine::Type<GridBlocker>& type);

  std::string PlacementName() const;
  /// In dollars; nothing for an area that a video unlocks.
  std::optional<float> Price() const { return unlockedWithRV ? std::nullopt : std::optional(price); }
  void TryUnlockWithMoney();
  /// Only the first call does anything.
  void Unlock();

  /// Also raised at the start, for an area that was unlocked earlier.
  engine::Event<> onRemoved;

 private:
  void OnStart() override;
  void OnPointerDown(const engine::ui::PointerEvent&) override;

  void OfferVideo();
  void UnlockWithRV();
  void SetOfferEnabled(bool enabled);
  engine::Routine ShowNoMoney();

  float price = 50;
  /// The area's item id in analytics.
  std::string objectName;
  engine::Ref<engine::ui::Text> priceText;
  engine::Ref<engine::Object> confetti;
  engine::Ref<engine::Animator> anim;
  engine::Ref<engine::Object> noMoney;
  engine::Ref<engine::Collider> collider;
  bool unlockedWithRV = false;
  engine::Ref<engine::ui::CanvasGroup> group;
  engine::Ref<RVTicketButton> ticketButton;

  bool unlocked = false;
};

}  // namespace game
