/*
 * Picks one render scale at start from remote rules, the device model and the region, and hands it
 * to the renderer. The rules text is parsed into parallel lists, which are then tried from the
 * most specific to the most general: model, region, fallback. Broken rules act like empty ones, so
 * a usable scale always comes out as long as the built-in default is one.
 */
#include "game/run/device/performance_optimization_manager.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/number_text.h"
#include "engine/core/text.h"
#include "engine/data/json.h"
#include "engine/render/render_settings.h"
#include "game/run/balancing/dvr.h"
#include "platform/device.h"

namespace game {
namespace {

struct OptimizationData {
  std::vector<std::string> devices_white_listed;
  std::vector<std::string> region_code;
  /// The ratio of the region at the same index.
  std::vector<std::string> region_code_ratio;
};

/// A missing list is empty. Every item keeps its index, whatever its type.
std::vector<std::string> ReadTexts(const engine::Json& json, std::string_view name) {
  std::vector<std::string> texts;
  if (const engine::Json* list = engine::FindMember(json, name); list && list->is_array()) {
    for (const engine::Json& item : *list) {
      // Other types are kept as their JSON text, so a ratio may be written as 0.75 or as "0.75".
      // Leaving an item out would shift later ratios to the wrong regions.
      texts.push_back(item.is_string() ? item.get<std::string>() : engine::DumpJson(item));
    }
  }
  return texts;
}

/// The one parse of the rules; nothing for a text that is not a JSON object, such as the default, an empty JSON string.
std::optional<OptimizationData> ReadRules(std::string_view text) {
  // Stands for text that parses but holds something else, such as a list, where the parser has no
  // error to report.
  std::string error = "it is not an object";
  const std::optional<engine::Json> json = engine::ParseJson(text, &error);
  if (!json || !json->is_object()) {
    engine::Log::Info("JSON is not serializable: {}", engine::ForLog(error));
    return std::nullopt;
  }
  engine::Log::Info("JSON is serializable");
  return OptimizationData{ReadTexts(*json, "devices_white_listed"), ReadTexts(*json, "region_code"),
                          ReadTexts(*json, "region_code_ratio")};
}

std::optional<double> RegionRatio(const OptimizationData& data, std::string_view region) {
  // For a region that is not listed, the index equals the size of the list, which the check below
  // rejects.
  const std::size_t index = std::ranges::find(data.region_code, region) - data.region_code.begin();
  // The shorter list sets the limit: with three regions and two ratios, the third region has no
  // ratio. An empty region is turned away even if the list contains an empty text.
  if (region.empty() || index >= std::min(data.region_code.size(), data.region_code_ratio.size())) return std::nullopt;
  return engine::ParseNumber<double>(engine::Trim(data.region_code_ratio[index]));
}

// Both comparisons are false for NaN, so it is rejected as well.
bool IsUsable(double scale) { return scale >= 0.1 && scale <= 2; }

}  // namespace

float PerformanceOptimizationManager::ChooseRenderScale(const RemoteVariable<std::string>& rules, double fallback,
                                                        std::string_view deviceModel, std::string_view region) {
  const OptimizationData data =
      rules.Parsed(ReadRules, "a JSON object of render-scale rules").value_or(OptimizationData{});
  // Comes before the region, so a listed model renders at full scale even where its region asks
  // for 0.7.
  if (std::ranges::find(data.devices_white_listed, deviceModel) != data.devices_white_listed.end()) return 1;
  // An unusable ratio falls through instead of being clamped: a ratio of 3 leads to the fallback,
  // not to 2.
  if (const auto ratio = RegionRatio(data, region); ratio && IsUsable(*ratio)) return static_cast<float>(*ratio);
  // The fallback is checked too, because the caller passes a remote value: 0 would be replaced by
  // the built-in default.
  return static_cast<float>(IsUsable(fallback) ? fallback : DVR::RENDER_SCALE.defaultValue);
}

void PerformanceOptimizationManager::OnStart() {
  const platform::DeviceFacts& device = platform::GetDevice().Facts();
  engine::RenderSettings::SetRenderScale(
      ChooseRenderScale(DVR::PERFORMANCE_OPTIMIZATION, DVR::RENDER_SCALE(), device.model, device.region));
}

}  // namespace game
