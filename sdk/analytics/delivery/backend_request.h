#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/data/type.h"

namespace sdk {
class AnalyticsEvent;
}

namespace sdk::analytics {

using OptionalText = std::optional<std::string>;

/// "2026-01-05T10:00:00.000Z"
std::string TimestampText(engine::DateTime utc);

/// One event as it is sent.
struct BatchAnalyticsEvent {
  static void Describe(engine::Type<BatchAnalyticsEvent>& type);
  /// With a new id, and the present time.
  static BatchAnalyticsEvent Create(std::string name, std::string category, engine::Json values);
  /// The event keeps the id that the other services know it by.
  static BatchAnalyticsEvent FromAnalyticsEvent(const AnalyticsEvent& coreEvent);

  void SetTotalPlayTimeOnlyOnce(double totalPlaytime);

  std::string Id;
  std::string Name;
  OptionalText Category;
  engine::Json Values{};
  OptionalText Timestamp{};
  OptionalText TotalPlayTime{};
  /// "offline" once it has been stored, and "old" for an event of an older version of the SDK.
  std::string Source = "primary";
};

/// The device's advertising identifiers.
struct UserIds {
  virtual ~UserIds() = default;
};

struct AndroidUserIds final : UserIds {
  static void Describe(engine::Type<AndroidUserIds>& type);
  OptionalText GoogleAdId;
  OptionalText AppSetId;
};

struct IosUserIds final : UserIds {
  static void Describe(engine::Type<IosUserIds>& type);
  OptionalText IdentifierForAdvertising;
  OptionalText IdentifierForVendor;
};

/// The ids of the platform that the app runs on, as they are now.
std::shared_ptr<const UserIds> CurrentUserIds();

/// What all events of a request have in common.
struct SharedEventData {
  std::string InstallId;
  std::string SessionId;
  std::string UserAgent;
  OptionalText TokenId, BundleId, ApplicationVersion, OsVersion, UserId;
  std::shared_ptr<const analytics::UserIds> UserIds;
  engine::Json UserProperties{};
  std::optional<std::vector<std::string>> VariantIds{};
  OptionalText SegmentationBitArray{}, SegmentationConfigHash{}, DebugEnvironment{}, ManifestVersionId{};

  /// The same user ids are the same object.
  bool operator==(const SharedEventData&) const = default;
};

/// One batch of events.
struct PelkoAnalyticsBackendRequest : SharedEventData {
  static void Describe(engine::Type<PelkoAnalyticsBackendRequest>& type);

  std::string SerializeForSend() const;
  /// One line, which also names the kind of the user ids.
  std::string SerializeForStorage() const;
  /// Nothing, and the reason in `error`, for a line that is not a stored request.
  static std::optional<PelkoAnalyticsBackendRequest> Deserialize(std::string_view line, std::string& error);

  /// That of the first event.
  std::string Source() const { return Events.empty() ? "primary" : Events.front().Source; }

  std::vector<BatchAnalyticsEvent> Events{};
};

using Request = PelkoAnalyticsBackendRequest;

}  // namespace sdk::analytics
