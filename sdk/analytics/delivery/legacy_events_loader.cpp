/*
 * Turns old event files into stored requests: each line is read as one flat JSON record, converted
 * to a request that holds that single event, and handed to the storage with the others of its
 * file. A file is deleted only after the storage reports them all written, so a stop between the
 * two steps stores its events twice rather than losing them.
 */
#include "sdk/analytics/delivery/legacy_events_loader.h"

#include "engine/core/number_text.h"
#include "engine/data/json_mapping.h"
#include "sdk/foundation/app/application_info.h"
#include "sdk/foundation/logging/logger_factory.h"

namespace sdk::analytics::LegacyEventsLoader {
namespace {

/// One line of an old file: an event together with what a request now shares.
struct RuntimeAnalyticsEvent : SharedEventData, BatchAnalyticsEvent {
  static void Describe(engine::Type<RuntimeAnalyticsEvent>& type) {
    using Record = RuntimeAnalyticsEvent;
    type.Field("iid", &Record::InstallId);
    type.Field("sid", &Record::SessionId);
    type.Field("ti", &Record::TokenId);
    type.Field("ai", &Record::BundleId);
    type.Field("av", &Record::ApplicationVersion);
    type.Field("dos", &Record::OsVersion);
    type.Field("uid", &Record::UserId);
    type.Field("user_props", &Record::UserProperties);
    type.Field("zarvoing_id", &Record::variantIdsText);
    type.Field("sba", &Record::SegmentationBitArray);
    type.Field("sch", &Record::SegmentationConfigHash);
    type.Field("debug_environment", &Record::DebugEnvironment);
    type.Field("mvi", &Record::ManifestVersionId);
    type.Field("evid", &Record::Id);
    type.Field("evn", &Record::Name);
    type.Field("evc", &Record::Category);
    type.Field("evv", &Record::Values);
    type.Field("ct", &Record::createdAt);
    type.Field("tpt", &Record::playTime);
  }

  // Kept in the form the old line gives them, until `Convert` turns them into `VariantIds`,
  // `Timestamp` and `TotalPlayTime`.
  std::string variantIdsText;
  std::optional<engine::DateTime> createdAt;
  float playTime = 0;
};

std::optional<Request> Convert(const std::string& line) {
  RuntimeAnalyticsEvent record;
  // Text that is not JSON is read as a JSON null, so it ends here like a record without a name.
  if (!engine::FromJson(engine::ParseJson(line).value_or(nullptr), record) || record.Name.empty()) return std::nullopt;
  record.UserAgent = ApplicationInfo::UserAgent();
  record.UserIds = CurrentUserIds();
  // This field is JSON inside a JSON string, so it is parsed a second time. The record is kept
  // whether or not that succeeds.
  engine::FromJson(engine::ParseJson(record.variantIdsText).value_or(nullptr), record.VariantIds);
  if (!record.Values.is_object()) record.Values = nullptr;
  if (record.createdAt) record.Timestamp = TimestampText(*record.createdAt);
  record.TotalPlayTime = engine::NumberText(record.playTime);
  record.Source = "old";
  // The record serves twice: as the data that the request shares and as its one event.
  return Request{record, {record}};
}

}  // namespace

void MoveLegacyEvents(IFileSystem& fileSystem, FailedRequestStorage& storage) {
  try {
    for (const std::string& path :
         fileSystem.EnumerateFiles("PelkoAnalytics/FailedEvents", TargetDirectory::Persistent)) {
      // Gathered for each file, since a file is deleted or kept as a whole.
      std::vector<Request> requests;
      for (const std::string& line : fileSystem.ReadTextFileLines(path)) {
        if (std::optional<Request> request = Convert(line)) requests.push_back(std::move(*request));
      }
      // An old file goes only once its events are stored anew; one that holds none is no old file, and stays.
      if (!requests.empty() && storage.WriteMany(requests, /*keepRefused=*/false)) fileSystem.DeleteFile(path);
    }
  } catch (const std::exception&) {
    LoggerFactory::Create("PelkoGames.Analytics.PelkoAnalytics.LegacyEventsLoader")
        ->LogError("Exception while dispatching legacy events", std::current_exception());
  }
}

}  // namespace sdk::analytics::LegacyEventsLoader
