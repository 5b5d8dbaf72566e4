#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace game {

/// One marker of the wave bar. Marker n stands before wave n, and so reads n - 1: the waves that lie behind it.
class WaveBarElement final : public engine::Component {
 public:
  static void Describe(engine::Type<WaveBarElement>& type);

  /// A number outside the world hides the marker. The number that it shows already changes nothing.
  void SetDisplay(int waveNumber, int currentWave);

 private:
  void ShowIcon(const engine::Object* shown, float textScale, float textLift);
  void Punch();

  engine::Ref<engine::Object> pivot;
  engine::Ref<engine::ui::Image> previousBar;
  engine::Ref<engine::ui::Text> textLevel;
  engine::Ref<engine::Object> Icon;
  engine::Ref<engine::Object> iconPrevious;
  engine::Ref<engine::Object> iconCurrent;
  engine::Ref<engine::Object> iconNext;
  engine::Ref<engine::Object> iconReward;
  engine::Ref<engine::Object> iconLast;
  /// Of `previousBar`, once its wave is over and before.
  engine::Color passedColor;
  engine::Color aheadColor;

  int lastKnownWave = 0;
};

}  // namespace game
