#pragma once

#include <memory>
#include <span>
#include <string>

#include "engine/core/bounds.h"
#include "engine/core/clock.h"
#include "engine/host/offscreen_view.h"
#include "engine/render/assets/material.h"
#include "engine/scene/world.h"
#include "tools/preview/options.h"

namespace preview {

/// A world in which subjects are set up, framed and photographed.
class Studio {
 public:
  Studio(const Options& options, engine::OffscreenView& view);

  /// One picture of all of `subjects`. What cannot be loaded is logged and left out.
  engine::Bitmap Shoot(std::span<const std::string> subjects, bool withCaption);

 private:
  void Place(const std::string& subject, engine::Object& stage);
  void Run(float seconds);
  void AddCamera(const engine::Bounds& bounds, engine::Object& stage) const;
  void AddFloor(const engine::Bounds& bounds, engine::Object& stage);

  const Options& options;
  engine::OffscreenView& view;
  std::shared_ptr<engine::SimulatedTime> time;
  std::unique_ptr<engine::World> world;
  engine::Material tint, floor;
};

}  // namespace preview
