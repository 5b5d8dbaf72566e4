#pragma once

#include <filesystem>
#include <optional>
#include <utility>

namespace engine {

/// Lets the simulation ask whoever draws it for a picture of this frame. Main thread only.
class Screenshot {
 public:
  static void Request(std::filesystem::path pngFile) { requested = std::move(pngFile); }
  /// For the host, after each frame.
  static std::optional<std::filesystem::path> TakeRequest() { return std::exchange(requested, std::nullopt); }

 private:
  static inline std::optional<std::filesystem::path> requested;
};

}  // namespace engine
