/*
 * Draws one marker of the wave bar from its own number and the wave being played. SetDisplay hides
 * a marker that lies outside the chapter, or else picks one of five icons with a text size and
 * height, which ShowIcon applies. The last number shown is remembered, so repeated calls neither
 * redraw the marker nor restart its punch.
 */
#include "game/shell/hud/wave_bar_element.h"

#include "engine/core/number_text.h"
#include "engine/motion/tween.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "game/game_references.h"
#include "game/run/combat/waves/enemy_generator.h"

namespace game {
namespace {

constexpr float kSmallText = 0.75f;
constexpr float kLargeText = 1.2f;
constexpr float kTextLift = 3.5f;

}  // namespace

void WaveBarElement::Describe(engine::Type<WaveBarElement>& type) {
  type.Field("pivot", &WaveBarElement::pivot);
  type.Field("previousBar", &WaveBarElement::previousBar);
  type.Field("textLevel", &WaveBarElement::textLevel);
  type.Field("Icon", &WaveBarElement::Icon);
  type.Field("iconPrevious", &WaveBarElement::iconPrevious);
  type.Field("iconCurrent", &WaveBarElement::iconCurrent);
  type.Field("iconNext", &WaveBarElement::iconNext);
  type.Field("iconReward", &WaveBarElement::iconReward);
  type.Field("iconLast", &WaveBarElement::iconLast);
  type.Field("passedColor", &WaveBarElement::passedColor);
  type.Field("aheadColor", &WaveBarElement::aheadColor);
}

void WaveBarElement::SetDisplay(int waveNumber, int currentWave) {
  // There is one marker more than the chapter has waves: with 10 waves the last is marker 11,
  // which reads 10.
  const int lastMarker = static_cast<int>(References().enemyGenerator->currentChapter->waves.size()) + 1;
  if (waveNumber <= 0 || waveNumber > lastMarker) {
    pivot->SetActive(false);
    // No visible marker has the number 0, so the next valid number is drawn even if it was shown
    // before hiding.
    lastKnownWave = 0;
    return;
  }
  if (waveNumber == lastKnownWave) return;

  lastKnownWave = waveNumber;
  pivot->SetActive(true);
  previousBar->GetObject().SetActive(waveNumber != 1);
  previousBar->SetColor(waveNumber <= currentWave ? passedColor : aheadColor);
  textLevel->SetText(engine::NumberText(waveNumber - 1));

  // With wave 4 of 10 being played, marker 3 gets iconPrevious, 4 iconCurrent, 5 iconReward, 6
  // iconNext and 11 iconLast.
  if (waveNumber < currentWave) {
    ShowIcon(iconPrevious, kSmallText, 0);
  } else if (waveNumber == lastMarker) {
    ShowIcon(iconLast, kLargeText, kTextLift);
  } else if (waveNumber == currentWave) {
    ShowIcon(iconCurrent, 1, kTextLift);
    Punch();
  } else if (waveNumber % 2 == 0) {
    ShowIcon(iconNext, kSmallText, 0);
  } else {
    // A power-up is offered before every odd wave.
    ShowIcon(iconReward, kLargeText, kTextLift);
  }
}

void WaveBarElement::ShowIcon(const engine::Object* shown, float textScale, float textLift) {
  for (engine::Object* icon : {iconPrevious, iconCurrent, iconNext, iconReward, iconLast}) {
    icon->SetActive(icon == shown);
  }
  textLevel->GetObject().SetLocalScale(textScale);
  textLevel->GetObject().SetLocalPosition({0, textLift, 0});
}

void WaveBarElement::Punch() {
  engine::tween::Kill(Icon);
  // Gives every punch the same resting size, even when it cuts off another one midway.
  Icon->SetLocalScale(1);
  engine::tween::PunchScale(Icon, engine::Vec3(0.4f), 0.8f, /*vibrato=*/6).Unscaled();
}

}  // namespace game
