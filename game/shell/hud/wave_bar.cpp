/*
 * Positions a strip of five wave markers. ResetBar numbers them around the current wave and slides
 * the strip to its start, and SetBar then moves it left by up to one marker spacing as the wave
 * progresses.
 */
#include "game/shell/hud/wave_bar.h"

#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/rectangle.h"
#include "engine/ui/text/text.h"
#include "engine/ui/tweens.h"
#include "game/shell/hud/wave_bar_element.h"

namespace game {
namespace {

constexpr float kMarkerSpacing = 140;
constexpr float kStartX = -30;
constexpr float kSlideInX = 30;
constexpr float kSlideInSeconds = 0.8f;

}  // namespace

void WaveBar::Describe(engine::Type<WaveBar>& type) {
  type.Field("waveElements", &WaveBar::waveElements);
  type.Field("waveElement_previous_2", &WaveBar::waveElement_previous_2);
  type.Field("waveElement_previous_1", &WaveBar::waveElement_previous_1);
  type.Field("waveElement_current", &WaveBar::waveElement_current);
  type.Field("waveElement_next_1", &WaveBar::waveElement_next_1);
  type.Field("waveElement_next_2", &WaveBar::waveElement_next_2);
  type.Field("waveCountdownWindow", &WaveBar::waveCountdownWindow);
  type.Field("waveCountdownCanvasGroup", &WaveBar::waveCountdownCanvasGroup);
  type.Field("waveCountdownText", &WaveBar::waveCountdownText);
  type.Field("waveCompletedWindow", &WaveBar::waveCompletedWindow);
  type.Field("waveBarWindow", &WaveBar::waveBarWindow);
}

void WaveBar::SetBar(float percentageProgression) {
  // Halfway through, x is -30 - 140 * 0.5 = -100; at the end it is -170. Progress outside 0 to 1
  // is clamped.
  waveElements->SetAnchoredPosition({kStartX - kMarkerSpacing * engine::Clamp01(percentageProgression), 0});
}

void WaveBar::ResetBar(int currentWave) {
  // Wave 5 numbers the markers 3 to 7. Early waves give numbers below the first wave, which
  // SetDisplay must handle.
  int marker = currentWave - 2;
  for (WaveBarElement* element :
       {waveElement_previous_2, waveElement_previous_1, waveElement_current, waveElement_next_1, waveElement_next_2}) {
    element->SetDisplay(marker++, currentWave);
  }

  // Stops a slide still running, so that two never compete for the position. The new one ends
  // where SetBar(0) puts the strip.
  engine::tween::Kill(waveElements->GetObject());
  waveElements->SetAnchoredPosition({kSlideInX, 0});
  engine::tween::AnchoredMoveX(waveElements, kStartX, kSlideInSeconds).Unscaled();
}

}  // namespace game
