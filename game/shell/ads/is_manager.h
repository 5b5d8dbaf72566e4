#pragma once

#include "engine/scene/component.h"

namespace game {

/// The two moments at which the game asks for an interstitial: after a wave, and on returning to the menu.
class ISManager final : public engine::Component {
 public:
  static void Describe(engine::Type<ISManager>& type);

  static bool ShouldShowInterstitialAfterWave();

  void OnWaveCompleted();
  void OnMenuScreen();

 private:
  void OnStart() override;
};

}  // namespace game
