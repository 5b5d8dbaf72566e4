/*
 * Builds the command line that the programs share, and turns it into Options. While the parser
 * runs, its callbacks write each value into the caller's Options, and the helpers report a bad
 * value by throwing a CLI error. Once parsing is done, the game's own assets and a default data
 * folder fill in the rest. ParseCommandLine catches every CLI error, so a helper called outside it
 * would need a handler of its own.
 */
#include "app/options.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <cstdlib>

#include "engine/core/number_text.h"
#include "engine/core/text.h"

namespace app {
namespace {

namespace fs = std::filesystem;

constexpr int kSmallestSide = 64;
constexpr int kLargestSide = 8192;

// A relative XDG_DATA_HOME is ignored and HOME is used instead; without HOME the folder lies below
// the current one.
fs::path DefaultDataFolder() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && fs::path(xdg).is_absolute()) return fs::path(xdg) / "boltrush";
  const char* home = std::getenv("HOME");
  return fs::path(home ? home : ".") / ".local/share/boltrush";
}

/// The nearest "data" folder above the program.
fs::path FindOwnAssets() {
  std::error_code error;
  // Climbs from the program's own path: /opt/game/bin/boltrush tries /opt/game/bin, /opt/game,
  // /opt and then /. A link that cannot be read gives an empty path, which skips the loop and ends
  // in the error below.
  for (fs::path folder = fs::read_symlink("/proc/self/exe", error); folder.has_relative_path();) {
    folder = folder.parent_path();
    if (fs::exists(folder / "data/layers.json", error)) return folder / "data";
  }
  throw CLI::ValidationError("the game's data folder is not beside the program or above it");
}

/// The data folder may not exist yet, but what exists of its path must be folders, or nothing could be saved in it.
void CheckDataFolder(const fs::path& folder, bool given) {
  std::error_code error;
  // Climbs to the nearest part of the path that exists. For /tmp/note/save, where /tmp/note is a
  // file, it stops at /tmp/note, and the message names both paths.
  fs::path existing = folder;
  while (!fs::exists(existing, error) && existing.has_relative_path()) existing = existing.parent_path();
  // Empty means that no part of a relative path exists yet, so nothing stands in the way of making
  // it.
  if (existing.empty() || fs::is_directory(existing, error)) return;
  const std::string problem = existing == folder ? fmt::format("{} is not a folder", folder.string())
                                                 : fmt::format("{} cannot be made, since {} is not a folder",
                                                               folder.string(), existing.string());
  if (given) throw CLI::ValidationError("--data-dir", problem);
  throw CLI::ValidationError("the data folder " + problem);
}

engine::Vec2i ParseSize(const std::string& text) {
  const std::vector<std::string> sides = engine::Split(text, 'x');
  engine::Vec2i size;
  for (int i = 0; i < 2; ++i) {
    // A text without exactly two sides counts as 0, as does a side that is no number. Since 0 is
    // below kSmallestSide, all these mistakes end in the same message as a size out of range.
    size[i] = sides.size() == 2 ? engine::ParseNumber<int>(sides[i]).value_or(0) : 0;
    if (size[i] < kSmallestSide || size[i] > kLargestSide) {
      throw CLI::ValidationError("--size",
                                 fmt::format("expected WxH, each from {} to {}", kSmallestSide, kLargestSide));
    }
  }
  return size;
}

std::uint64_t ParseSeed(const std::string& text) {
  const std::optional<std::uint64_t> seed = engine::ParseNumber<std::uint64_t>(text);
  if (!seed) throw CLI::ValidationError("--seed", "expected a whole number that is not negative");
  return *seed;
}

/// Each file changes what the ones before it say, so that a tool can give the defaults it needs before the user's own.
platform::desktop::DeviceProfile LoadProfiles(const std::vector<std::string>& files) {
  platform::desktop::DeviceProfile profile;
  for (const std::string& file : files) {
    std::string error;
    // The profile so far goes in as the base, and the result becomes the base for the next file.
    // The first file starts from a default profile, not from what options.device held.
    const auto changed = platform::desktop::DeviceProfile::Load(file, error, profile);
    if (!changed) throw CLI::ValidationError("--device", error);
    profile = *changed;
  }
  return profile;
}

void AddCommonOptions(CLI::App& cli, Options& options) {
  const auto add = [&](const char* name, const char* value, const char* meaning, auto set) {
    // The callbacks refer to the caller's options and run while cli.parse does. When an option is
    // repeated its last value wins, so arguments added at the end override earlier ones.
    cli.add_option_function<std::string>(name, set, meaning)
        ->type_name(value)
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
  };
  add("--data-dir", "DIR", "Where the save and the preferences are kept",
      [&](const std::string& folder) { options.dataFolder = folder; });
  // Without extra arguments each --assets takes one folder, so a word after it is not swallowed as
  // another.
  cli.add_option("--assets", options.assetFolders, "Searched before the game's own data; may be repeated")
      ->allow_extra_args(false)
      ->check(CLI::ExistingDirectory.description(""))
      ->type_name("DIR");
  cli.add_option_function<std::vector<std::string>>(
         "--device", [&](const std::vector<std::string>& files) { options.device = LoadProfiles(files); },
         "The device profile, a JSON file; a later one changes what it names")
      ->allow_extra_args(false)
      ->type_name("FILE");
  add("--size", "WxH", "The size of the window or frame (540x1170)",
      [&](const std::string& text) { options.size = ParseSize(text); });
  add("--seed", "N", "The seed of the game's random numbers",
      [&](const std::string& text) { options.seed = ParseSeed(text); });
}

}  // namespace

std::optional<int> ParseCommandLine(int argc, char** argv, const std::string& name, const std::string& purpose,
                                    Options& options, const std::function<void(CLI::App&)>& addOwn) {
  CLI::App cli(purpose, name);
  cli.set_version_flag("--version", name + " " APP_VERSION);
  AddCommonOptions(cli, options);
  if (addOwn) addOwn(cli);
  try {
    cli.parse(argc, argv);
    // Added after parsing, so that the game's own data comes behind every folder given with
    // --assets.
    options.assetFolders.push_back(FindOwnAssets());
    // Has to be read before the default is filled in, as it decides whether a faulty folder is
    // blamed on --data-dir.
    const bool given = !options.dataFolder.empty();
    if (!given) options.dataFolder = DefaultDataFolder();
    CheckDataFolder(options.dataFolder, given);
    return std::nullopt;
  } catch (const CLI::Success& answered) {
    // CLI::Success derives from CLI::Error, so this handler must stay ahead of the next, or --help
    // would be reported as a mistake.
    return cli.exit(answered);
  } catch (const CLI::Error& mistake) {
    fmt::print(stderr, "{}: {}\n", name, mistake.what());
    return kBadUsage;
  }
}

}  // namespace app
