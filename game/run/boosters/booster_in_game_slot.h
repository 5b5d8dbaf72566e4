#pragma once

#include "engine/scene/component.h"

namespace engine {
class Animator;
class Sprite;
class TweenAnimation;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

class BoosterSO;
class FreeBoosterRVPopup;
struct BoosterSaveData;

/// One of the run's two booster buttons: ready, then the buff of a timed booster, then the cool-down. Both run in real
/// time and stand still in a pause. Its object must stay active while they do.
class BoosterInGameSlot final : public engine::Component {
 public:
  static void Describe(engine::Type<BoosterInGameSlot>& type);

  /// Shows the equipped booster, and resumes its saved cool-down.
  void Init();
  /// Reads again what is equipped.
  void SetVisuals();
  void OnClick_TriggerBooster();
  void StartCooldown(float duration);
  /// Ends the buff and the cool-down.
  void OnExitInGameState();
  void FillBoardWarningMessage();

 private:
  BoosterSaveData& SaveData() const;
  /// The saved cool-down, no longer than the booster's whole one.
  float ResumedCooldown() const;
  void UpdateQuantity();
  void ShowSecondsLeft(float seconds);
  engine::Routine Buff(float duration);
  engine::Routine Cooldown(float duration);
  void FinishBuffDuration();
  void FinishCooldown();

  int slotIndex = 0;
  engine::Ref<engine::ui::Image> icon;
  engine::Ref<engine::Sprite> emptyIconSprite;
  engine::Ref<engine::Object> quantityBadge;
  engine::Ref<engine::ui::Text> quantity;
  engine::Ref<engine::ui::Button> button;
  engine::Ref<engine::ui::Image> cooldownMask;
  engine::Ref<engine::ui::Text> cooldownCount;
  engine::Ref<engine::Object> glow;
  engine::Ref<engine::TweenAnimation> buffTween;
  engine::Ref<engine::Object> outline;
  engine::Ref<engine::Animator> warning;
  engine::Ref<FreeBoosterRVPopup> freeBoosterRvPopup;

  engine::Ref<game::BoosterSO> BoosterSO;
  engine::RoutineHandle timer;
  int shownSeconds = -1;
};

}  // namespace game
