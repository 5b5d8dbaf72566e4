/*
 * Builds analytics events and the requests that carry them, and turns requests into JSON text and
 * back. An event gets its id and time when it is created; a request adds the data that its events
 * share. There are two forms of text: the one for sending drops the type tag of the user ids,
 * while the one for storage keeps it, and Deserialize reads a stored line back. The field names
 * given in the Describe methods are therefore both the wire format and the format of lines already
 * on disk.
 */
#include "sdk/analytics/delivery/backend_request.h"

#include "engine/core/calendar.h"
#include "engine/core/number_text.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/data/json_mapping.h"
#include "sdk/foundation/app/application_info.h"
#include "sdk/services/identity/identifiers.h"
#include "sdk/services/tracking/analytics_event.h"

namespace sdk::analytics {

// The "Z" is fixed text in the pattern, not a conversion, so the argument has to be in UTC
// already.
std::string TimestampText(engine::DateTime utc) { return utc.Format("yyyy-MM-ddTHH:mm:ss.fffZ"); }

void BatchAnalyticsEvent::Describe(engine::Type<BatchAnalyticsEvent>& type) {
  type.Field("id", &BatchAnalyticsEvent::Id);
  type.Field("name", &BatchAnalyticsEvent::Name);
  type.Field("category", &BatchAnalyticsEvent::Category);
  type.Field("value", &BatchAnalyticsEvent::Values);
  type.Field("timestamp", &BatchAnalyticsEvent::Timestamp);
  type.Field("total_playtime", &BatchAnalyticsEvent::TotalPlayTime);
  type.Field("source", &BatchAnalyticsEvent::Source);
}

BatchAnalyticsEvent BatchAnalyticsEvent::Create(std::string name, std::string category, engine::Json values) {
  BatchAnalyticsEvent event{.Id = engine::NewGuid(), .Name = std::move(name), .Category = std::move(category)};
  event.Values = std::move(values);
  event.Timestamp = TimestampText(engine::Calendar::Now().Utc());
  return event;
}

BatchAnalyticsEvent BatchAnalyticsEvent::FromAnalyticsEvent(const AnalyticsEvent& coreEvent) {
  BatchAnalyticsEvent event = Create(coreEvent.EventName(), coreEvent.EventCategory(), coreEvent.GetData());
  // A blank id leaves the new one from Create in place, so the event still has an id of its own.
  if (!engine::IsBlank(coreEvent.EventId().Id)) event.Id = coreEvent.EventId().Id;
  return event;
}

// The first value stays: a later call with another playtime changes nothing. It is stored as text
// with two decimals.
void BatchAnalyticsEvent::SetTotalPlayTimeOnlyOnce(double totalPlaytime) {
  if (!TotalPlayTime) TotalPlayTime = engine::FixedText(totalPlaytime, 2);
}

void AndroidUserIds::Describe(engine::Type<AndroidUserIds>& type) {
  type.Field("gaid", &AndroidUserIds::GoogleAdId);
  type.Field("asid", &AndroidUserIds::AppSetId);
}

void IosUserIds::Describe(engine::Type<IosUserIds>& type) {
  type.Field("idfa", &IosUserIds::IdentifierForAdvertising);
  type.Field("idfv", &IosUserIds::IdentifierForVendor);
}

// Each call makes a new object. Shared data is compared by pointer here, so two results with equal
// ids still count as different, and SerializeForStorage then rebuilds its cached text.
std::shared_ptr<const UserIds> CurrentUserIds() {
  if (ApplicationInfo::TargetRuntimePlatform() == TargetRuntimePlatform::IOs) {
    const auto ids = std::make_shared<IosUserIds>();
    ids->IdentifierForAdvertising = Identifiers::Idfa();
    ids->IdentifierForVendor = Identifiers::Idfv();
    return ids;
  }
  const auto ids = std::make_shared<AndroidUserIds>();
  ids->GoogleAdId = Identifiers::Gaid();
  ids->AppSetId = Identifiers::Asid();
  return ids;
}

void Request::Describe(engine::Type<Request>& type) {
  type.Field("install_id", &Request::InstallId);
  type.Field("session_id", &Request::SessionId);
  type.Field("user_agent", &Request::UserAgent);
  type.Field("events", &Request::Events);
  type.Field("token_id", &Request::TokenId);
  type.Field("bundle_id", &Request::BundleId);
  type.Field("app_version", &Request::ApplicationVersion);
  type.Field("os_version", &Request::OsVersion);
  type.Field("user_id", &Request::UserId);
  type.Field("user_ids", &Request::UserIds);
  type.Field("user_properties", &Request::UserProperties);
  type.Field("variant_ids", &Request::VariantIds);
  type.Field("segment_bit_array", &Request::SegmentationBitArray);
  type.Field("segment_config_hash", &Request::SegmentationConfigHash);
  type.Field("debug_environment", &Request::DebugEnvironment);
  type.Field("manifest_version_id", &Request::ManifestVersionId);
}

std::string Request::SerializeForSend() const {
  engine::Json json = engine::ToJson(*this);
  // The tag names the concrete kind of the user ids, which a reader of stored lines needs but the
  // sent form leaves out. With no user ids the member is no object, and there is nothing to erase.
  if (engine::Json& ids = json["user_ids"]; ids.is_object()) ids.erase("$type");
  return engine::DumpJson(json);
}

std::string Request::SerializeForStorage() const {
  // The shared data is most of a line and the same from one batch to the next: its text is made once for each change,
  // and the events' text goes where the member "events" stands in it. The compact text of an object is that of its
  // members in turn, so the line is the one that the whole would give.
  struct Shared {
    SharedEventData data;
    std::string head, tail;
  };
  // One cache for each thread, so no lock is needed; it holds the text of the last shared data
  // that this thread stored.
  thread_local std::optional<Shared> shared;
  if (!shared || !(shared->data == static_cast<const SharedEventData&>(*this))) {
    // The copy takes the shared part of this request and an empty event list, so the text contains
    // "events":[] as a marker for the cut.
    const std::string whole = engine::DumpJson(engine::ToJson(Request{*this, {}}));
    // Within a string a quote is escaped, so only the member itself reads so.
    constexpr std::string_view kEvents = R"(,"events":)";
    const std::size_t at = whole.find(std::string(kEvents) + "[]");
    // The marker starts with a comma, so it is not found if the events come first in the object.
    // The whole request is then serialized without the cache.
    if (at == std::string::npos) return engine::DumpJson(engine::ToJson(*this));
    // For the text {"a":1,"events":[],"z":2} the head is {"a":1,"events": and the tail is ,"z":2}.
    // The 2 skips the empty brackets, which the real event array replaces.
    shared = Shared{*this, whole.substr(0, at + kEvents.size()), whole.substr(at + kEvents.size() + 2)};
  }
  return shared->head + engine::DumpJson(engine::ToJson(Events)) + shared->tail;
}

// A line can fail in two ways: it is not JSON, or its JSON does not fit the fields. A single
// mapping problem rejects the whole request, and the first one is what `error` reports.
std::optional<Request> Request::Deserialize(std::string_view line, std::string& error) {
  const std::optional<engine::Json> json = engine::ParseJson(line, &error);
  if (!json) return std::nullopt;
  Request request;
  engine::JsonReader reader;
  reader.Read(*json, request);
  if (reader.Problems().empty()) return request;
  error = reader.Problems().front();
  return std::nullopt;
}

}  // namespace sdk::analytics
