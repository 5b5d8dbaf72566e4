#pragma once

#include <filesystem>
#include <optional>
#include <utility>

#include "engine/core/global.h"

namespace engine {

/// Lets the simulation ask whoever draws it for a picture of this frame. Main thread only.
class Screenshot {
 public:
  static void Request(std::filesystem::path pngFile) { State().requested = std::move(pngFile); }
  /// For the host, after each frame.
  static std::optional<std::filesystem::path> TakeRequest() { return std::exchange(State().requested, std::nullopt); }

 private:
  struct Requests {
    std::optional<std::filesystem::path> requested;
  };
  static Requests& State() { return Global<Requests>(); }
};

}  // namespace engine
