#pragma once

#include "engine/scene/single_instance.h"

namespace game {

/// Measures the frame rate of each wave, in real time and leaving pauses out.
class FPS final : public engine::SingleInstance<FPS> {
 public:
  /// Of the last completed wave; 0 for one without a counted frame.
  float AverageFps() const { return _averageFps; }

  void OnWaveStarted();
  void OnWaveCompleted();

 private:
  void OnStart() override;
  void OnUpdate() override;

  float _averageFps = 0;
  float _timer = 0;
  int _frameCount = 0;
};

}  // namespace game
