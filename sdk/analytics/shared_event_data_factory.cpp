/*
 * Builds the `SharedEventData` that the events of one batch have in common, and tells listeners
 * when it may have changed. The property providers are created with the factory but followed only
 * from `Initialize`, which funnels their changes, a new user id and live ops updates into one
 * event. That event carries no data: a listener calls `Create` again, which asks each source anew.
 */
#include "sdk/analytics/shared_event_data_factory.h"

#include "engine/data/json_mapping.h"
#include "sdk/foundation/app/application_info.h"
#include "sdk/foundation/logging/logger_factory.h"
#include "sdk/foundation/types/reflection_utility.h"
#include "sdk/liveops/live_ops_service_interface.h"
#include "sdk/services/identity/identifiers.h"
#include "sdk/services/identity/manifest.h"
#include "sdk/services/tracking/analytics.h"
#include "sdk/services/tracking/analytics_database.h"

namespace sdk::analytics {
namespace {

using liveops::ILiveOpsService;

std::vector<std::unique_ptr<IPropertiesProvider>> InstantiatePropertiesProviders() {
  const auto logger = LoggerFactory::Create("PelkoGames.PelkoKorvel.PelkoAnalyticsAdapter");
  std::vector<std::unique_ptr<IPropertiesProvider>> providers;
  for (const engine::TypeInfo* type : ReflectionUtility::GetImplementingTypes<IPropertiesProvider>()) {
    try {
      auto provider = type->Create<IPropertiesProvider>();
      // Thrown inside the `try` so that a null joins the other failures: the type is logged and
      // skipped, and the rest are still made.
      if (!provider) throw std::invalid_argument("It has no constructor without parameters.");
      providers.push_back(std::move(provider));
      logger->LogTrace("PropertiesProvider Instantiated: " + type->name);
    } catch (const std::exception& failure) {
      logger->LogError("PropertiesProvider Failed to instantiate {}: {}", type->name, failure.what());
    }
  }
  return providers;
}

// The editor wins over a development build; when the app is neither, there is no value.
OptionalText DebugEnvironmentOf(const ApplicationFacts& app) {
  if (app.IsEditor) return "editor";
  return app.IsDevelopmentBuild ? OptionalText("dev") : std::nullopt;
}

void AddSegmentation(const ILiveOpsService& liveOps, SharedEventData& data) {
  liveops::SegmentationInfo segmentation = liveOps.SegmentationInfo();
  // An empty list leaves `VariantIds` as it was, while the bit array is taken over in either case.
  if (!segmentation.VariantIds.empty()) data.VariantIds = std::move(segmentation.VariantIds);
  data.SegmentationBitArray = std::move(segmentation.SegmentBitArray);
  if (const auto general = liveOps.GeneralConfigGroup()) data.SegmentationConfigHash = general->Hash();
}

}  // namespace

UserPropertiesProvider::UserPropertiesProvider() {
  // Set before the subscription, so that the first update is compared with the properties at the
  // start.
  announced = Properties();
  Analytics::Database().AnalyticsDatabaseUpdated.Subscribe(this, [this] {
    // Remembers the new properties and compares them with the last ones; an update that changed
    // something else in the database raises nothing.
    if (std::exchange(announced, Properties()) != announced) PropertiesChanged.Raise();
  });
}

engine::Json UserPropertiesProvider::Properties() const {
  return engine::ToJson(Analytics::Database().UserProperties.Properties());
}

SharedEventDataFactory::SharedEventDataFactory(std::function<std::string()> sessionIdProvider)
    : _sessionIdProvider(std::move(sessionIdProvider)), _propertiesProviders(InstantiatePropertiesProviders()) {}

void SharedEventDataFactory::Initialize() {
  const auto announce = [this] { SharedEventDataChanged.Raise(); };
  Identifiers::UserIdChanged.Subscribe(this, announce);
  // Without a live ops service at this moment, only the user id and the providers are followed.
  if (const auto liveOps = ILiveOpsService::Instance()) {
    liveOps->SegmentationInfoUpdated.Subscribe(this, announce);
    liveOps->ConfigUpdated.Subscribe(this, announce);
  }
  for (const auto& provider : _propertiesProviders) provider->PropertiesChanged.Subscribe(this, announce);
}

SharedEventData SharedEventDataFactory::Create() const {
  // The session id is asked for here alone, so a batch keeps the one that was current when its
  // shared data was made.
  const auto app = ApplicationInfo::Active();
  SharedEventData data{.InstallId = Identifiers::InstallId(),
                       .SessionId = _sessionIdProvider(),
                       .UserAgent = app->UserAgent,
                       .TokenId = PelkoKorvelManifestConfiguration::TryGetString({"manifest", "token"}),
                       .BundleId = app->ApplicationIdentifier,
                       .ApplicationVersion = app->ApplicationVersion,
                       .OsVersion = app->DeviceOs,
                       .UserId = Identifiers::GetUserId(),
                       .UserIds = CurrentUserIds(),
                       .DebugEnvironment = DebugEnvironmentOf(*app),
                       .ManifestVersionId = PelkoKorvelManifestConfiguration::TryGetString({"manifest", "version_id"})};
  data.UserProperties = engine::Json::object();
  // Merged in order: where two providers give the same key, the later one wins.
  for (const auto& provider : _propertiesProviders) data.UserProperties.update(provider->Properties());
  if (const auto liveOps = ILiveOpsService::Instance()) AddSegmentation(*liveOps, data);
  return data;
}

}  // namespace sdk::analytics
