#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "sdk/liveops/live_ops_service_interface.h"

namespace tests {

/// Holds what the test puts in, as if it had been loaded from the cache, and notes the requests.
class FakeLiveOps final : public sdk::liveops::ILiveOpsService {
 public:
  /// Replaces the general group with the JSON object `variables`, and announces it.
  void Publish(const std::string& variables, const std::string& hash = "hash") {
    general.emplace("general", hash, "general", engine::Json::parse(variables));
    ConfigUpdated.Raise();
  }

  std::optional<sdk::liveops::ConfigGroup> GeneralConfigGroup() const override { return general; }
  std::vector<sdk::liveops::ConfigGroup> ConfigGroups() const override {
    return general ? std::vector{*general} : std::vector<sdk::liveops::ConfigGroup>();
  }
  sdk::liveops::SegmentationInfo SegmentationInfo() const override { return segmentation; }
  std::optional<sdk::liveops::LiveOpsApplication> LiveOpsApplication() const override { return application; }
  sdk::liveops::DebugOptions DebugOptions() const override { return {}; }

  engine::Task<> Initialize(std::string pelkoLabToken) override {
    token = pelkoLabToken;
    co_await engine::NextPump();
  }
  engine::Task<> FetchConfig(std::string userId) override {
    fetches.push_back(userId);
    co_await engine::NextPump();
    if (failsToFetch) throw std::runtime_error("The fetch broke.");
  }
  engine::Task<> PushAttributes(std::string, engine::Json attributes) override {
    pushes.push_back(attributes.dump());
    return engine::CompletedTask();
  }

  std::optional<sdk::liveops::ConfigGroup> general{std::in_place, "general", "hash", "general", engine::Json()};
  sdk::liveops::SegmentationInfo segmentation;
  std::optional<sdk::liveops::LiveOpsApplication> application;
  bool failsToFetch = false;

  std::string token;
  std::vector<std::string> fetches;  ///< The user id of each.
  std::vector<std::string> pushes;   ///< The attributes of each, as JSON.
};

}  // namespace tests
