#pragma once

#include <functional>
#include <string>

#include "engine/core/ref.h"
#include "engine/core/tasks/task.h"
#include "platform/ads/ad_mediation.h"

namespace engine {
class Object;
}

// What a person sees of the mediation's stand-in. Both outlast scene loads.

namespace platform::desktop {

/// Covers the game and takes all input. The task ends when the page is closed, which it allows after three seconds.
engine::Task<> ShowTestAdPage(std::string caption, std::function<void()> onClicked);

/// A strip along the top or the bottom of the screen, for as long as this object exists.
class TestBanner final : public engine::Tracked {
 public:
  /// `height` is in canvas units.
  TestBanner(float height, std::function<void()> onClicked);
  TestBanner(const TestBanner&) = delete;
  ~TestBanner() override;

  void SetLook(BannerEdge edge, engine::Color background);

 private:
  engine::Ref<engine::Object> root;
  float height;
};

}  // namespace platform::desktop
