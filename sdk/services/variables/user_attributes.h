#pragma once

#include <optional>
#include <string>

#include "engine/core/date_time.h"
#include "engine/core/ordered_map.h"
#include "engine/core/ref.h"
#include "engine/core/tasks/task.h"
#include "sdk/services/tracking/analytics_value.h"

namespace sdk::Tarvik {

/// Gathers attributes, so that the live-ops server gets at most one request for them a minute. Main thread only.
class RequestBatcher final : public engine::Tracked {
 public:
  static constexpr engine::TimeSpan RequestCooldown = engine::TimeSpan::FromMinutes(1);
  /// Lets attributes that are set one after the other travel together.
  static constexpr engine::TimeSpan BufferBeforeAnyRequest = engine::TimeSpan::FromMilliseconds(20);

  /// A later value replaces a waiting one of the same name.
  void BatchSetAttributes(const AnalyticsParameters& attributes);

 private:
  engine::TimeSpan TimeUntilNextRequest() const;
  engine::Task<> SendLater();

  engine::OrderedMap<std::string, AnalyticsValue> pending;
  bool isScheduled = false;
  std::optional<double> lastRequestTime;
};

/// Facts about the player by which the live-ops server can choose a configuration.
class UserAttributes {
 public:
  void SetAttribute(std::string name, AnalyticsValue value) { SetAttributes({{std::move(name), std::move(value)}}); }
  void SetAttributes(const AnalyticsParameters& attributes) { batcher.BatchSetAttributes(attributes); }

 private:
  RequestBatcher batcher;
};

}  // namespace sdk::Tarvik
