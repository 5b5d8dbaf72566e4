/*
 * Keeps the registered packages by id and turns their progress into analytics events. Each static
 * call looks up its package, compares or updates a flag in the device's preferences, and may pass
 * an action to Report. Report puts the event in a shared queue that is sent at once when the
 * component has started, and otherwise by OnStart. Packages and queue live in global state, so
 * both work before an instance exists.
 */
#include "game/meta/packages/meta_services.h"

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "engine/core/global.h"
#include "engine/core/text.h"
#include "game/run/save/save_manager.h"
#include "platform/preferences.h"
#include "sdk/core/proxy/pelko_korvel_proxy.h"

namespace game {
namespace {

/// The packages that the app has registered, and the reports that wait for the service to start.
struct PackagesState {
  std::map<std::string, PackageInfo, std::less<>> packages;
  std::vector<std::string> waitingEvents;
};

std::map<std::string, PackageInfo, std::less<>>& Packages() { return engine::Global<PackagesState>().packages; }
std::vector<std::string>& WaitingEvents() { return engine::Global<PackagesState>().waitingEvents; }

const PackageInfo* Find(std::string_view id) {
  const auto found = Packages().find(id);
  return found == Packages().end() ? nullptr : &found->second;
}

std::string FlagKey(const PackageInfo& package, std::string_view suffix) {
  // For the id "Foo" and the suffix "_Enabled" this is PackageAnalytics_Foo_Enabled. The keys are
  // stored on devices, so a changed format would forget every flag and report installs again.
  return fmt::format("PackageAnalytics_{}{}", package.Id, suffix);
}

/// Returns what the flag was before.
bool ExchangeFlag(const PackageInfo& package, std::string_view suffix, bool value) {
  const std::string key = FlagKey(package, suffix);
  const bool before = platform::GetPreferences().GetInt(key) != 0;
  platform::GetPreferences().SetInt(key, value ? 1 : 0);
  return before;
}

void SendWaitingEvents() {
  // The exchange empties the queue before the first event goes out, so an event that is added
  // while sending does not disturb this loop.
  for (const std::string& name : std::exchange(WaitingEvents(), {})) {
    sdk::PelkoKorvelProxy::Instance().TrackDesignEvent(name, 0);
  }
}

}  // namespace

int WorldGameInfo::CurrentLevel() const { return Progress().currentChapterNumber; }

int WorldGameInfo::HighestLevel() const {
  // The best wave may lie in an earlier chapter than the current one: best 3 and current 4 give 4.
  return std::max(Progress().bestChapterWave.chapter, Progress().currentChapterNumber);
}

void MetaServices::Describe(engine::Type<MetaServices>& type) {
  type.Field("gameInfo", &MetaServices::gameInfo).Default("*");
}

void MetaServices::RegisterPackage(PackageInfo info) {
  // The id is copied out first because info is moved from in the next call. Registering an id
  // again replaces its entry.
  const std::string id = info.Id;
  Packages().insert_or_assign(id, std::move(info));
}

const IGameInfo* MetaServices::GameInfo() { return Instance() ? Instance()->gameInfo.Get() : nullptr; }

void MetaServices::PackageAnalyticsInstalled(std::string_view id) {
  const PackageInfo* package = Find(id);
  if (package && !ExchangeFlag(*package, "_Installed", true)) Report(*package, "Installed");
}

void MetaServices::PackageAnalyticsEnabled(std::string_view id, bool enabled) {
  const PackageInfo* package = Find(id);
  // The exchange stands before the test of enabled so that disabling is stored too. The calls on,
  // on, off, on give two reports.
  if (package && !ExchangeFlag(*package, "_Enabled", enabled) && enabled) Report(*package, "Enabled");
}

void MetaServices::PackageAnalyticsSuggested(std::string_view id, bool suggested) {
  const PackageInfo* package = Find(id);
  if (!package) return;
  ExchangeFlag(*package, "_Suggested", suggested);
  // Unlike the two above, this ignores the earlier value, so each suggestion is reported.
  if (suggested) Report(*package, "Suggested");
}

void MetaServices::PackageAnalyticsTriggered(std::string_view id) {
  const PackageInfo* package = Find(id);
  if (package && platform::GetPreferences().GetInt(FlagKey(*package, "_Suggested")) == 1) Report(*package, "Triggered");
}

void MetaServices::OnStart() {
  isInitialized = true;
  SendWaitingEvents();
}

void MetaServices::Report(const PackageInfo& package, std::string_view action) {
  const std::string name = fmt::format("InternalPackage:{}:{}:{}", package.AnalyticsName, package.Version, action);
  // The event always goes through the queue, which keeps the order. An example is
  // InternalPackage:EOLM:2:Installed; spaces in any part become underscores.
  WaitingEvents().push_back(engine::ReplaceAll(name, " ", "_"));
  if (Instance() && Instance()->isInitialized) SendWaitingEvents();
}

}  // namespace game
