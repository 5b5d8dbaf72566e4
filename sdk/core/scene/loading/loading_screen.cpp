#include "sdk/core/scene/loading/loading_screen.h"

namespace sdk {

void LoadingScreen::Describe(engine::Type<LoadingScreen>& type) {
  type.Field("m_skipFadeIn", &LoadingScreen::m_skipFadeIn);
}

// The manager runs these two, so the screen may be destroyed while they wait.

engine::Routine LoadingScreen::OpenAndFadeIn(Loading loading) {
  const engine::Ref<LoadingScreen> self = this;
  m_loading = std::move(loading);
  if (!m_skipFadeIn) co_await FadeIn();
  if (self) fullyOpened = true;
}

engine::Routine LoadingScreen::CloseAndFadeOut() {
  const engine::Ref<LoadingScreen> self = this;
  if (fullyOpened) co_await FadeOut();
  if (self) fullyOpened = false;
}

}  // namespace sdk
