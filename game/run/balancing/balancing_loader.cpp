#include "game/run/balancing/balancing_loader.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "game/run/balancing/balancing_text.h"
#include "game/run/balancing/dvr.h"
#include "sdk/core/pelko_korvel.h"

namespace game {
namespace {

/// Empty after a fault, which is reported. The log keeps the whole of a text as long as a valid table can be.
std::vector<World> ParseOrReport(std::string_view text, Judged judged) {
  engine::Log::Info("TEST: Parsing:\n{}", engine::ForLog(text, kLongestTable));
  std::string error;
  if (auto worlds = ParseBalancing(text, error, judged)) return std::move(*worlds);
  engine::Log::Error(error);
  sdk::PelkoKorvel::Bridge().TrackErrorEvent(sdk::ErrorSeverity::Error, error);
  return {};
}

}  // namespace

void BalancingLoader::LoadWorldBalancing() { ParseBalancingString(DVR::BALANCING_WORLDS()); }

void BalancingLoader::ParseBalancingString(std::string_view dataStringToParse) {
  chapters = ParseOrReport(dataStringToParse, Judged::kAgainstShipped);
  if (chapters.empty()) SetDefaultChapters();
}

void BalancingLoader::SetDefaultChapters() {
  engine::Log::Info("TEST: SetDefaultChapters");
  chapters = ParseOrReport(ReadBalancingFile(kFallbackTableFile), Judged::kNot);
}

void BalancingLoader::OnCreateInstance() { GetObject().KeepAcrossScenes(); }

}  // namespace game
