#pragma once

#include "engine/scene/component.h"
#include "sdk/core/scene/loading/loading_settings.h"

namespace sdk {

/// Covers the screen during a loading. A subclass supplies the two animations.
class LoadingScreen : public engine::Component {
 public:
  static void Describe(engine::Type<LoadingScreen>& type);

  virtual engine::Routine OpenAndFadeIn(Loading loading);
  engine::Routine CloseAndFadeOut();
  bool FullyOpened() const { return fullyOpened; }

 protected:
  /// For a screen that shows the progress or the level.
  const Loading& CurrentLoading() const { return m_loading; }

 private:
  virtual engine::Routine FadeIn() = 0;
  virtual engine::Routine FadeOut() = 0;

  bool m_skipFadeIn = false;
  Loading m_loading;
  bool fullyOpened = false;
};

}  // namespace sdk
