/*
 * Turns calls and automatic observations into `BatchAnalyticsEvent`s and feeds them to the sink.
 * They all pass through `Track`, which counts the event and hands it on. `Initialize` starts the
 * life cycle and scene tools at once, but the sink only when the remote config is ready; what is
 * tracked meanwhile waits there as early events. `OnFrame` drives the frame rate and play time
 * tools.
 */
#include "sdk/analytics/pelko_analytics_adapter.h"

#include <cmath>

#include "engine/core/clock.h"
#include "engine/core/number_text.h"
#include "engine/scene/world.h"
#include "platform/endpoints.h"
#include "sdk/configuration/config.h"
#include "sdk/foundation/app/application_info.h"
#include "sdk/foundation/logging/logger_factory.h"
#include "sdk/services/tracking/analytics_event.h"
#include "sdk/services/variables/tarvik_config.h"

namespace sdk::analytics {

std::string RevenueText(double revenue) {
  constexpr int kMostDecimals = 28;
  if (std::isnan(revenue)) {
    LoggerFactory::Create("PelkoGames.PelkoKorvel.PelkoAnalyticsAdapter")
        ->LogError("Error converting double to decimal value: {0} {1}", "NaN", "It is not a number.");
    return "0";
  }
  // Values from 2^96 on, infinities included, become 2^96 - 1 with their sign.
  if (std::abs(revenue) >= 0x1p96) return std::string(revenue < 0 ? "-" : "") + "79228162514264337593543950335";
  // Rounding to 15 digits drops the noise of binary fractions: 0.1 + 0.2, held as
  // 0.30000000000000004, becomes 0.3. The text is parsed again because `g` may write an exponent,
  // as in 1e-05. The parse is not checked, since a finite number was just printed.
  return engine::TrimmedText(*engine::ParseNumber<double>(fmt::format("{:.15g}", revenue)), kMostDecimals);
}

// Members are built in the order of their declaration: the sink needs the factory, which must also
// outlive it, and the scene tool needs the sink's `PlaytimeTool`. `Track` is bound here but can
// work only once `_sink` exists.
PelkoAnalyticsAdapter::PelkoAnalyticsAdapter()
    : _eventCreatedMetricRecorder(IMetricRecorderFactory::Default()->CreateGauge("sdk.analytics.event.created")),
      _appLifeCycleTool(std::bind_front(&PelkoAnalyticsAdapter::Track, this)),
      sharedEventDataFactory([this] { return _appLifeCycleTool.SessionId(); }),
      _sink(platform::GetEndpoints().analytics, Configuration::Config::GetHandle<EventBatchingConfig>(),
            sharedEventDataFactory),
      _analyticsFpsTool(std::bind_front(&PelkoAnalyticsAdapter::Track, this)),
      _sceneChangeTool(std::bind_front(&PelkoAnalyticsAdapter::Track, this), _sink.PlaytimeTool) {}

void PelkoAnalyticsAdapter::Initialize(OnInitializedCallback onInitialized) {
  _appLifeCycleTool.Start();
  _sceneChangeTool.Start();
  engine::World::On(engine::Phase::kEffects).Subscribe(this, &PelkoAnalyticsAdapter::OnFrame);

  const auto finish = [this, onInitialized = std::move(onInitialized)] {
    _sink.Initialize(true);
    if (onInitialized) onInitialized();
  };
  // If the config is ready, `onInitialized` is called before `Initialize` returns. Otherwise the
  // storage size event below is tracked first and waits as an early one.
  Tarvik::Config::Initialized() ? finish() : Tarvik::Config::OnInitialized(this, finish);
  TrackLegacyStorageSize();
}

void PelkoAnalyticsAdapter::OnFrame() {
  _analyticsFpsTool.OnFrame(engine::Clock::UnscaledDeltaTime());
  _sink.PlaytimeTool.CountTime(engine::Clock::UnscaledDeltaTime());
}

// An empty list of files is reported too, with both values 0.
void PelkoAnalyticsAdapter::TrackLegacyStorageSize() {
  const std::string folder = ApplicationInfo::PersistentDataPath() + "/EventStorage";
  const std::vector<FileInfo> files = IFileSystem::Default()->EnumerateFileInfos(folder, TargetDirectory::None);
  std::int64_t size = 0;
  for (const FileInfo& file : files) size += file.Length;
  Track(BatchAnalyticsEvent::Create("legacy_storage_size_tracked", EventCategory::system_event,
                                    {{"size", size}, {"file_count", files.size()}}));
}

void PelkoAnalyticsAdapter::TrackEvent(const AnalyticsEvent& analyticsEvent) {
  Track(BatchAnalyticsEvent::FromAnalyticsEvent(analyticsEvent));
}

// The severity goes out as its number, so reordering the enum would change what is reported.
void PelkoAnalyticsAdapter::TrackErrorEvent(ErrorSeverity severity, std::string_view message) {
  Track(BatchAnalyticsEvent::Create("error_event", EventCategory::system_event,
                                    {{"severity", static_cast<int>(severity)}, {"message", message}}));
}

void PelkoAnalyticsAdapter::TrackAdRevenue(const AdRevenueData& data) {
  Track(BatchAnalyticsEvent::Create("ad_revenue", "revenue_event",
                                    {{"ad_platform", data.AdPlatform},
                                     {"currency", data.Currency},
                                     {"revenue", RevenueText(data.Revenue)},
                                     {"network_name", data.NetworkName},
                                     {"ad_type", data.AdType},
                                     {"ad_group_type", data.AdGroupType},
                                     {"impression_id", data.ImpressionId},
                                     {"ad_placement_name", data.AdPlacamentName},
                                     {"ad_unit_id", data.AdUnitId},
                                     {"ad_unit_name", data.AdUnitName},
                                     {"ad_group_id", data.AdGroupId},
                                     {"ad_group_name", data.AdGroupName},
                                     {"ad_group_priority", data.AdGroupPriority},
                                     {"precision", data.Precision},
                                     {"placement_id", data.PlacementId}}));
}

void PelkoAnalyticsAdapter::Track(BatchAnalyticsEvent event) {
  // Recorded before the move, which may leave the name and category empty. An event without a
  // category gets an empty label.
  _eventCreatedMetricRecorder->Record(1, {{"event_name", event.Name}, {"event_category", event.Category.value_or("")}});
  _sink.TrackEvent(std::move(event));
}

}  // namespace sdk::analytics
