/*
 * Sends an analytics event that holds a digest for each reported configuration group, once when
 * the monitor starts and again on each update. `Main` waits for the SDK's first phase, then builds
 * the monitor in the app's global state and starts it. `RegisterNewConfig` reads the groups,
 * hashes their variables, sorts and caps the list and hands it to the event.
 */
#include "game/run/startup/config_hash_monitor.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "engine/core/encoding.h"
#include "engine/core/global.h"
#include "engine/core/text.h"
#include "sdk/core/pelko_korvel.h"
#include "sdk/foundation/md5.h"
#include "sdk/services/tracking/analytics_event_tracker.h"

namespace game {

namespace {

// The cap applies after sorting by id, so of 25 groups the same alphabetically first 20 are
// reported, in whatever order the service lists them.
constexpr std::size_t kMaxGroups = 20;

struct HashedGroup {
  std::string Id;
  std::string Hash;
};

class ConfigHashEvent final : public sdk::AnalyticsEvent {
 public:
  explicit ConfigHashEvent(std::vector<HashedGroup> groups)
      : AnalyticsEvent(sdk::EventCategory::config_change_event, "config_hash_computed"),
        GroupHashes(std::move(groups)) {}

  engine::Json GetData() const override {
    engine::Json object = {{"group_hashes", engine::Json::array()}};
    for (const HashedGroup& group : GroupHashes)
      object["group_hashes"].push_back({{"Id", group.Id}, {"Hash", group.Hash}});
    // Merged last, so the base event's members win over one of the same name set above.
    object.update(AnalyticsEvent::GetData());
    return object;
  }

  std::vector<HashedGroup> GroupHashes;
};

/// Case only settles ties.
struct Alphabetical {
  // The tie-break keeps "Key" and "key" distinct, with "key" first. Without it the map in `Hash`
  // would take them for one key and drop the second.
  bool operator()(const std::string& a, const std::string& b) const {
    return engine::EqualsIgnoreCase(a, b) ? b < a : engine::ToLower(a) < engine::ToLower(b);
  }
};

/// The app's monitor, and its wait for the SDK's first phase. Both end with the app.
struct MonitorState {
  engine::Tracked subscriptions;
  std::optional<ConfigHashMonitor> monitor;
};

}  // namespace

void ConfigHashMonitor::Main() {
  MonitorState& state = engine::Global<MonitorState>();
  sdk::PelkoKorvel::Initialization().PreInitializationCompleted().Subscribe(&state.subscriptions, [&state] {
    // Without a service no monitor is made. It is built in place because `Initialize` subscribes
    // with its address, which must not change afterwards.
    if (auto service = sdk::liveops::ILiveOpsService::Instance())
      state.monitor.emplace(std::move(service)).Initialize();
  });
}

void ConfigHashMonitor::Initialize() {
  if (const auto service = _liveOpsService.lock())
    service->ConfigUpdated.Subscribe(this, &ConfigHashMonitor::RegisterNewConfig);
  // Reports the configuration already in force, which the subscription alone would not.
  RegisterNewConfig();
}

void ConfigHashMonitor::RegisterNewConfig() const {
  const auto service = _liveOpsService.lock();
  if (!service) return;
  std::vector<HashedGroup> groups;
  for (const auto& group : service->ConfigGroups()) groups.push_back({group.Id(), Hash(group.Variables())});
  if (groups.empty()) return;
  std::ranges::stable_sort(groups, Alphabetical(), &HashedGroup::Id);
  groups.resize(std::min(groups.size(), kMaxGroups));
  sdk::AnalyticsEventTracker::TrackEvent(ConfigHashEvent(std::move(groups)));
}

std::string ConfigHashMonitor::Hash(const engine::Json& variables) {
  std::map<std::string, const engine::Json*, Alphabetical> byKey;
  for (const auto& member : variables.items()) byKey.emplace(member.key(), &member.value());
  engine::Json sorted = engine::Json::object();
  // Only the top-level members are put in order; nested values are copied as they are.
  for (const auto& [key, value] : byKey) sorted[key] = *value;
  return engine::ToBase64(sdk::Md5(engine::DumpJson(sorted)));
}

}  // namespace game
