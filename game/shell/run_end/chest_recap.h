#pragma once

#include "engine/scene/component.h"

namespace engine {
class Sprite;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

class TurretSO;

/// Shows what the world's chest dropped, and leads on to the run-end screen.
class ChestRecap final : public engine::Component {
 public:
  static void Describe(engine::Type<ChestRecap>& type);

  /// One of these two comes before `Open`.
  void SetImageTokenTresor(int tokenGain);
  void SetTurretVisuals(const TurretSO& turretSO);

  void Open();
  void OnClick_ContinueToFailUI();

 private:
  engine::Routine RevealButton();
  engine::Sprite* BackgroundOf(const TurretSO& turret) const;
  void ShowVariant(bool turretDropped);

  engine::Ref<engine::Object> button;
  engine::Ref<engine::Object> turretSpecific;
  engine::Ref<engine::Object> tokenSpecific;
  engine::Ref<engine::ui::Text> tokenGains;
  engine::Ref<engine::ui::Image> background;
  engine::Ref<engine::ui::Image> icon;
  engine::Ref<engine::ui::Image> element;
  engine::Ref<engine::ui::Text> title;
  engine::Ref<engine::ui::Text> description;
  engine::Ref<engine::Sprite> commonBackground;
  engine::Ref<engine::Sprite> rareBackground;
  engine::Ref<engine::Sprite> epicBackground;
  engine::Ref<engine::Sprite> legendaryBackground;

  bool TurretDropped = false;
};

}  // namespace game
