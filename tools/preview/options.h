#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/math.h"

namespace preview {

struct Options {
  std::vector<std::string> subjects;
  std::filesystem::path output = "preview.png";
  std::vector<std::filesystem::path> dataFolders;

  /// Of one picture. Unset, UI and scenes get a phone's screen and the rest a square of `cell`.
  std::optional<engine::Vec2i> size;
  int cell = 256;
  int columns = 0;
  bool together = false;

  float yaw = 150, pitch = 28, fieldOfView = 25, zoom = 1;
  std::optional<engine::Vec3> eye;
  engine::Vec3 look{0};
  engine::Color background = engine::Color::Hex(0x8FA3D1);
  engine::Color tint;
  float time = 0.1f;
};

/// The exit status instead, when the command line was faulty or asked for help.
std::variant<Options, int> ParseOptions(int argc, char** argv);

}  // namespace preview
