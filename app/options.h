#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "platform/desktop/device_profile.h"

namespace CLI {
class App;
}

namespace app {

/// What the game and the test driver can both be told on the command line.
struct Options {
  std::filesystem::path dataFolder;
  /// Searched in this order; the last is the game's own data.
  std::vector<std::filesystem::path> assetFolders;
  platform::desktop::DeviceProfile device;
  engine::Vec2i size{540, 1170};
  std::optional<std::uint64_t> seed;
};

inline constexpr int kBadUsage = 2;

/// Fills `options`. `addOwn` adds the options of one program.
/// Returns an exit status when the program is to end here: after --help, --version, or one line about a mistake.
std::optional<int> ParseCommandLine(int argc, char** argv, const std::string& name, const std::string& purpose,
                                    Options& options, const std::function<void(CLI::App&)>& addOwn = {});

}  // namespace app
