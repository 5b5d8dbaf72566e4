/*
 * Plays the attribution, Firebase and Facebook SDKs by noting calls in the journal and answering
 * through `MainThread::Post` instead of inside the call. The profile's `vendorsAvailable` decides
 * whether the answers tell of success. The attribution id is made once and kept in the
 * preferences, so those must be installed before attribution is used.
 */
#include "platform/desktop/desktop_vendors.h"

#include <nlohmann/json.hpp>

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/core/tasks/main_thread.h"
#include "platform/preferences.h"

namespace platform::desktop {
namespace {

using engine::Json;
using engine::MainThread;

constexpr std::string_view kAdjust = "attribution";
constexpr std::string_view kFirebase = "firebase";
constexpr std::string_view kFacebook = "facebook";
// Under another key `InitSdk` would find no id, make a new one and report the attribution again.
constexpr std::string_view kAdidKey = "stand_in.attribution.adid";

// Starts from an explicit object, since a default `Json` is null: without parameters the journal
// shows {}.
Json ToObject(const TextParameters& parameters) {
  Json object = Json::object();
  for (const auto& [key, value] : parameters) object[key] = value;
  return object;
}

Attribution Organic(std::string adid) {
  return {.trackerToken = "organic", .trackerName = "Organic", .network = "Organic", .adid = std::move(adid)};
}

}  // namespace

void DesktopAttribution::InitSdk(AdjustConfig given) {
  // Kept because `TrackEvent` needs `onEventSent` later.
  config = std::move(given);
  journal.Record(kAdjust, "InitSdk", {{"sandbox", config.isSandbox}, {"externalDeviceId", config.externalDeviceId}});
  // An empty id means the first start with the vendors available. The id is stored first, because
  // the attribution is built by reading it back. Later launches find it and post no change.
  if (profile.vendorsAvailable && Adid().empty()) {
    GetPreferences().SetString(kAdidKey, engine::NewGuid());
    if (config.onAttributionChanged) MainThread::Post(std::bind_front(config.onAttributionChanged, Organic(Adid())));
  }
  SendReceipt(config.onSessionSent, "");
}

// Without the vendors the id is hidden and not erased, so the same one is back when they are
// available again.
std::string DesktopAttribution::Adid() const {
  return profile.vendorsAvailable ? GetPreferences().GetString(kAdidKey) : "";
}

// The receipt is filled in here and bound by value, so its time and id are those of the call and
// not of the delivery.
void DesktopAttribution::SendReceipt(const std::function<void(const AttributionReceipt&)>& listener,
                                     std::string eventToken) const {
  if (!listener) return;
  AttributionReceipt receipt{.succeeded = profile.vendorsAvailable,
                             .timestamp = engine::Clock::UtcNow().ToIso(),
                             .adid = Adid(),
                             .eventToken = std::move(eventToken)};
  if (!receipt.succeeded) receipt.willRetry = false;
  MainThread::Post(std::bind_front(listener, std::move(receipt)));
}

void DesktopAttribution::AddGlobalCallbackParameter(const std::string& key, const std::string& value) {
  journal.Record(kAdjust, "AddGlobalCallbackParameter", {{"key", key}, {"value", value}});
}

void DesktopAttribution::TrackEvent(const std::string& token, const TextParameters& callbackParameters,
                                    const TextParameters& partnerParameters) {
  // The two sets of parameters are nested as objects of their own, so a key that occurs in both
  // stays apart.
  journal.Record(
      kAdjust, "TrackEvent",
      {{"token", token}, {"callback", ToObject(callbackParameters)}, {"partner", ToObject(partnerParameters)}});
  SendReceipt(config.onEventSent, token);
}

void DesktopAttribution::TrackAdRevenue(const AttributedAdRevenue& revenue) {
  journal.Record(kAdjust, "TrackAdRevenue",
                 {{"source", revenue.source},
                  {"revenue", revenue.revenue},
                  {"currency", revenue.currency},
                  {"network", revenue.network},
                  {"unit", revenue.unit},
                  {"placement", revenue.placement},
                  {"partner", ToObject(revenue.partnerParameters)}});
}

void DesktopAttribution::TrackThirdPartySharing(const std::string& partner, const TextParameters& granularOptions) {
  journal.Record(kAdjust, "TrackThirdPartySharing", {{"partner", partner}, {"options", ToObject(granularOptions)}});
}

void DesktopAttribution::GetAdid(std::function<void(std::string)> onAnswer) {
  // The id is read now and not at delivery, so one that `InitSdk` makes in between is missed.
  MainThread::Post(std::bind_front(std::move(onAnswer), Adid()));
}

void DesktopAttribution::GetAttribution(std::function<void(std::optional<Attribution>)> onAnswer) {
  // Without an id there is no attribution: either `InitSdk` has not made one yet or the vendors
  // are unavailable.
  MainThread::Post(
      std::bind_front(std::move(onAnswer), Adid().empty() ? std::nullopt : std::optional(Organic(Adid()))));
}

void DesktopFirebase::CheckAndFixDependenciesAsync(std::function<void(std::optional<std::string>)> onAnswer) {
  journal.Record(kFirebase, "CheckAndFixDependenciesAsync");
  // Nothing means that Firebase is ready; a text names what is wrong.
  const auto problem = profile.vendorsAvailable ? std::nullopt : std::optional<std::string>("UnavailableOther");
  MainThread::Post(std::bind_front(std::move(onAnswer), problem));
}

void DesktopFirebase::SetDebugLogging(bool enabled) {
  journal.Record(kFirebase, "SetDebugLogging", {{"enabled", enabled}});
}

void DesktopFirebase::SetAnalyticsCollectionEnabled(bool enabled) {
  journal.Record(kFirebase, "SetAnalyticsCollectionEnabled", {{"enabled", enabled}});
}

void DesktopFirebase::LogEvent(std::string_view name, const Parameters& parameters) {
  // Leaves early so that no JSON is built for an event when the profile asks for no journal.
  if (!profile.journal) return;
  Json values = Json::object();
  // Converts whichever alternative the variant holds, so the entry keeps a JSON type that fits the
  // value.
  for (const auto& [key, value] : parameters) values[key] = std::visit([](const auto& v) { return Json(v); }, value);
  journal.Record(kFirebase, "LogEvent", {{"name", name}, {"parameters", values}});
}

void DesktopFirebase::SetCustomKey(std::string_view key, std::string_view value) {
  journal.Record(kFirebase, "SetCustomKey", {{"key", key}, {"value", value}});
}

void DesktopFacebook::Init(std::function<void()> onComplete) {
  journal.Record(kFacebook, "Init");
  // The flag is set before the callback, so `onComplete` can already ask `IsInitialized`. The
  // callback runs without the vendors too, and then finds false. The lambda holds `this`, so the
  // object must still exist when it runs, and `onComplete` must not be empty.
  MainThread::Post([this, onComplete = std::move(onComplete)] {
    initialized = profile.vendorsAvailable;
    onComplete();
  });
}

void DesktopFacebook::ActivateApp() { journal.Record(kFacebook, "ActivateApp"); }

void DesktopFacebook::SetAutoLogAppEventsEnabled(bool enabled) {
  journal.Record(kFacebook, "SetAutoLogAppEventsEnabled", {{"enabled", enabled}});
}

void DesktopFacebook::SetAdvertiserTrackingEnabled(bool enabled) {
  journal.Record(kFacebook, "SetAdvertiserTrackingEnabled", {{"enabled", enabled}});
}

void DesktopFacebook::SetAdvertiserIDCollectionEnabled(bool enabled) {
  journal.Record(kFacebook, "SetAdvertiserIDCollectionEnabled", {{"enabled", enabled}});
}

}  // namespace platform::desktop
