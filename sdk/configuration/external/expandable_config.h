/*
 * Holds the two retention limits, in days and in sessions, from which `ConfigService` builds the
 * options of the external content cache. They are read once per initialization, after the patches,
 * so a later catalog update does not alter a cache that already exists.
 */
#pragma once

#include <string_view>

#include "engine/core/date_time.h"
#include "engine/data/type.h"
#include "sdk/configuration/serialization/config_range.h"

namespace sdk {

/// How long downloaded configuration content stays on the device without being read.
struct ExpandableConfig {
  static constexpr std::string_view kConfigId = "sdk-config-expandable";
  static void Describe(engine::Type<ExpandableConfig>& type) {
    type.Field("ExternCacheRetentionDays", &ExpandableConfig::ExternCacheRetentionDays).Mark(ConfigRange{0, 365});
    type.Field("ExternCacheRetentionSessions", &ExpandableConfig::ExternCacheRetentionSessions)
        .Mark(ConfigRange{0, 1000});
  }

  /// Saturates.
  engine::TimeSpan ExternCacheRetentionDuration() const { return engine::TimeSpan::FromDays(ExternCacheRetentionDays); }

  // Stands when the catalog's entry does not set the member.
  int ExternCacheRetentionDays = 7;
  int ExternCacheRetentionSessions = 30;
};

}  // namespace sdk
