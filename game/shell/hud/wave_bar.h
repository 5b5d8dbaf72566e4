#pragma once

#include "engine/scene/component.h"

namespace engine::ui {
class CanvasGroup;
class Rectangle;
class Text;
}  // namespace engine::ui

namespace game {

class WaveBarElement;

/// Shows where the run stands among the world's waves, on a strip of five markers that slides as a wave goes on.
class WaveBar final : public engine::Component {
 public:
  static void Describe(engine::Type<WaveBar>& type);

  /// From 0 at the start of the wave to 1 at its end.
  void SetBar(float percentageProgression);
  /// Numbers the markers around that wave and slides them in.
  void ResetBar(int currentWave);

  // The wave loop shows and fills these.
  engine::Ref<engine::Object> waveCountdownWindow;
  engine::Ref<engine::ui::CanvasGroup> waveCountdownCanvasGroup;
  engine::Ref<engine::ui::Text> waveCountdownText;
  engine::Ref<engine::Object> waveCompletedWindow;
  engine::Ref<engine::Object> waveBarWindow;

 private:
  engine::Ref<engine::ui::Rectangle> waveElements;
  engine::Ref<WaveBarElement> waveElement_previous_2;
  engine::Ref<WaveBarElement> waveElement_previous_1;
  engine::Ref<WaveBarElement> waveElement_current;
  engine::Ref<WaveBarElement> waveElement_next_1;
  engine::Ref<WaveBarElement> waveElement_next_2;
};

}  // namespace game
