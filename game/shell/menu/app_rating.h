#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "platform/review.h"

namespace game {

/// Asks for a store rating through the platform's review prompt, and falls back on the app's store page.
/// Its object must stay active while it asks.
class AppRating final : public engine::Component {
 public:
  static void Describe(engine::Type<AppRating>& type);

  /// Starts `LaunchReview`.
  void RateAndReview() { StartRoutine(LaunchReview()); }

  /// The one created last.
  static inline engine::Ref<AppRating> Instance;

 private:
  void OnCreate() override { Instance = this; }
  /// Asks in advance, so that the prompt opens without a delay.
  void OnStart() override { _initRoutine = StartRoutine(InitReview(false)); }

  /// With `force`, a failure opens the store page.
  engine::Routine InitReview(bool force);
  engine::Routine LaunchReview();
  static void DirectlyOpen();

  std::optional<platform::ReviewInfo> _playReviewInfo;
  engine::RoutineHandle _initRoutine;
};

}  // namespace game
