// What the app's files cost the disk over ten minutes of play: the syncs and the bytes written, for the analytics and
// for the whole app.

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <mutex>
#include <span>
#include <stdexcept>
#include <string>
#include <unordered_set>
#include <vector>

#include "bench/game/saved_games.h"
#include "bench/game/scenarios.h"
#include "bench/support/budget.h"
#include "engine/core/clock.h"
#include "engine/data/disk_spell.h"
#include "tools/backend/backend.h"
#include "tools/drive/autoplay/player.h"
#include "tools/drive/session.h"

namespace bench {
namespace {

namespace fs = std::filesystem;
using engine::DiskSpell;

constexpr double kMinutes = 10;
/// Where the SDK's analytics keep what they have not sent yet.
constexpr char kAnalyticsFolder[] = "Pelko/PelkoAnalytics";

/// A file's name within the data folder, its temporary counted with it.
std::string NameOf(const fs::path& file, const fs::path& folder) {
  std::string name = fs::absolute(file).lexically_normal().lexically_relative(folder).string();
  if (name.ends_with(".tmp")) name.resize(name.size() - 4);
  return name;
}

/// What the writes held: the bytes of the lines that the analytics have kept, each distinct line written to their files
/// counted once however often a rewrite or a compaction writes it again; and, file by file, how often a write put out
/// again the very bytes of the one before it.
class Writes {
 public:
  Writes(fs::path dataFolder, fs::path analyticsFolder)
      : dataFolder(std::move(dataFolder)), analyticsFolder(std::move(analyticsFolder)) {
    DiskSpell::Observe([this](const fs::path& file, std::string_view bytes) { See(file, bytes); });
  }
  Writes(const Writes&) = delete;
  ~Writes() { DiskSpell::Observe({}); }

  std::uint64_t KeptBytes() const {
    const std::lock_guard lock(mutex);
    return keptBytes;
  }
  std::map<std::string, int> Unchanged() const {
    const std::lock_guard lock(mutex);
    return unchanged;
  }

 private:
  void See(const fs::path& file, std::string_view written) {
    const std::lock_guard lock(mutex);
    const std::string name = NameOf(file, dataFolder);
    const std::size_t hash = std::hash<std::string_view>()(written);
    if (const auto last = lastWrite.find(name); last != lastWrite.end() && last->second == hash) ++unchanged[name];
    lastWrite[name] = hash;
    const fs::path relative = fs::absolute(file).lexically_normal().lexically_relative(analyticsFolder);
    if (relative.empty() || *relative.begin() == "..") return;
    while (!written.empty()) {
      const std::size_t end = std::min(written.find('\n'), written.size() - 1);
      const std::string_view line = written.substr(0, end + 1);
      if (lines.insert(std::hash<std::string_view>()(line)).second) keptBytes += line.size();
      written.remove_prefix(line.size());
    }
  }

  const fs::path dataFolder;
  const fs::path analyticsFolder;
  mutable std::mutex mutex;
  std::unordered_set<std::size_t> lines;
  std::uint64_t keptBytes = 0;
  std::map<std::string, std::size_t> lastWrite;
  std::map<std::string, int> unchanged;
};

struct Costs {
  DiskSpell::Counts app;
  DiskSpell::Counts analytics;
  std::uint64_t keptBytes = 0;
  double minutes = 0;
  /// The whole app's, by file, a file's temporary counted with it.
  std::map<std::string, DiskSpell::Counts> byFile;
  std::map<std::string, int> unchanged;
};

DiskSpell::Counts Since(const DiskSpell::Counts& now, const DiskSpell::Counts& before) {
  return {.operations = now.operations - before.operations,
          .writes = now.writes - before.writes,
          .bytes = now.bytes - before.bytes,
          .syncs = now.syncs - before.syncs};
}

Costs Play(const app::Options& options) {
  SaveInMenu(options);
  const fs::path analytics = options.dataFolder / kAnalyticsFolder;
  const Writes writes(options.dataFolder, analytics);
  // The counts live outside the session, so that they outlast it and its last commit counts too.
  const DiskSpell::Counts appBefore = DiskSpell::Counted(options.dataFolder);
  const DiskSpell::Counts analyticsBefore = DiskSpell::Counted(analytics);
  std::map<std::string, DiskSpell::Counts> filesBefore;
  for (const auto& [file, counts] : DiskSpell::CountedByFile(options.dataFolder)) filesBefore[file.string()] = counts;

  Costs costs;
  {
    drive::Session session({options});
    const double start = engine::Clock::RealTime();
    drive::Player(session).Play(kMinutes * 60, [] { return false; });
    costs.minutes = (engine::Clock::RealTime() - start) / 60;
  }
  costs.app = Since(DiskSpell::Counted(options.dataFolder), appBefore);
  costs.analytics = Since(DiskSpell::Counted(analytics), analyticsBefore);
  costs.keptBytes = writes.KeptBytes();
  costs.unchanged = writes.Unchanged();
  for (const auto& [file, counts] : DiskSpell::CountedByFile(options.dataFolder)) {
    costs.byFile[NameOf(file, options.dataFolder)] += Since(counts, filesBefore[file.string()]);
  }
  return costs;
}

void ShowHeaviest(const Costs& costs) {
  std::vector<std::pair<std::string, DiskSpell::Counts>> files(costs.byFile.begin(), costs.byFile.end());
  std::ranges::sort(files, [](const auto& one, const auto& other) {
    return std::pair(one.second.syncs, one.second.bytes) > std::pair(other.second.syncs, other.second.bytes);
  });
  constexpr std::size_t kShown = 14;
  fmt::print("  {:>8} {:>8} {:>10} {:>10}  file, a minute\n", "syncs", "writes", "unchanged", "KB");
  for (const auto& [name, counts] : std::span(files).first(std::min(kShown, files.size()))) {
    const auto unchanged = costs.unchanged.find(name);
    fmt::print("  {:8.1f} {:8.1f} {:10.1f} {:10.1f}  {}\n", double(counts.syncs) / costs.minutes,
               double(counts.writes) / costs.minutes,
               unchanged == costs.unchanged.end() ? 0.0 : unchanged->second / costs.minutes,
               double(counts.bytes) / 1e3 / costs.minutes, name);
  }
}

/// The budgets. The player's two files change every second of play (its play time), and each commit of both is one
/// sync of the journal that holds them, and their bytes twice: about 27 KB. The rest is little. The analytics write
/// each event that they keep about once, and their housekeeping at most twice more.
bool Report(const std::string& how, const Costs& costs) {
  const double minutes = costs.minutes;
  fmt::print("{}: {:.1f} simulated minutes; the analytics kept {:.1f} KB of events a minute. Where the writes go:\n",
             how, minutes, double(costs.keptBytes) / 1e3 / minutes);
  ShowHeaviest(costs);
  const auto perMinute = [minutes](std::uint64_t figure) { return double(figure) / minutes; };
  bool fits = ReportAtMost(how + ": syncs a minute, whole app", perMinute(costs.app.syncs), 80);
  fits &= ReportAtMost(how + ": KB written a minute, whole app", perMinute(costs.app.bytes) / 1e3, 1800);
  fits &= ReportAtMost(how + ": syncs a minute, analytics", perMinute(costs.analytics.syncs), 5);
  fits &= ReportAtMost(how + ": KB written a minute, analytics", perMinute(costs.analytics.bytes) / 1e3, 150);
  if (costs.keptBytes == 0) throw std::runtime_error(how + ", the analytics kept no event");
  const double ratio = double(costs.analytics.bytes) / double(costs.keptBytes);
  fits &= ReportAtMost(how + ": bytes written per byte of events kept, analytics", ratio, 3);
  return fits;
}

}  // namespace

bool MeasureDisk(const app::Options& options) {
  app::Options offline = options;
  offline.dataFolder = options.dataFolder / "offline";
  offline.device.online = false;
  bool fits = Report("Offline", Play(offline));

  const fs::path backendFolder = options.dataFolder / "backend";
  fs::create_directories(backendFolder);
  std::ofstream(backendFolder / "settings.json") << R"({"groups": {"general": {}}})";
  const backend::Backend server(backendFolder / "settings.json", backendFolder / "uploads");
  app::Options online = options;
  online.dataFolder = options.dataFolder / "online";
  online.device.online = true;
  online.device.endpoints.liveOps = online.device.endpoints.analytics = online.device.endpoints.logs = server.Url();
  fits &= Report("Online", Play(online));
  return fits;
}

}  // namespace bench
