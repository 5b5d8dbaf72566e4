/*
 * Turns the player's monetization profile into JSON text in the persistent folder and back.
 * Loading reads the text, parses it and fills a struct whose defaults stand for whatever is
 * absent. A file that is unusable as a whole makes `Parse` throw, which the load turns into a log
 * entry and an empty profile, while a single bad value costs just that value. Saves pass one at a
 * time through a semaphore.
 */
#include "sdk/core/monetization/player_monetization_data_storage.h"

#include <algorithm>
#include <exception>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/data/json_mapping.h"
#include "sdk/foundation/files/file_system.h"

namespace sdk {
namespace {

PlayerMonetizationProfileData Parse(const std::string& text) {
  PlayerMonetizationProfileData data;
  // A missing file arrives here as empty text, so a first launch gets the defaults without a
  // warning.
  if (engine::IsBlank(text)) return data;
  std::string problem;
  const std::optional<engine::Json> json = engine::ParseJson(text, &problem);
  if (!json) throw std::runtime_error(problem);
  engine::JsonReader reader;
  if (!reader.Read(*json, data)) throw std::runtime_error("it holds no monetization profile");
  // Each value that cannot be read keeps its default alone; the first is told, and how many more there are.
  if (const std::vector<std::string>& problems = reader.Problems(); !problems.empty()) {
    // The part before the first colon is taken as the value's name and the rest as the reason: "A:
    // b" gives "A" and "b". Without a colon `find` returns `npos`, which is cut to the length, so
    // the whole text is the name and the reason is empty.
    const std::string_view first = problems.front();
    const std::size_t colon = std::min(first.find(':'), first.size());
    engine::Log::Warning("{} in {} cannot be read ({}), nor can {} more values: they keep their defaults.",
                         first.substr(0, colon), PlayerMonetizationDataStorage::PlayerMonetizationDataFilename,
                         engine::Trim(first.substr(std::min(colon + 1, first.size()))), problems.size() - 1);
  }
  return data;
}

}  // namespace

// These names are the keys in the stored JSON; after a renaming, the value in an existing file
// would no longer be found.
void PlayerMonetizationProfileData::Describe(engine::Type<PlayerMonetizationProfileData>& type) {
  type.Field("IsPurchaser", &PlayerMonetizationProfileData::IsPurchaser);
  type.Field("IsSubscriber", &PlayerMonetizationProfileData::IsSubscriber);
  type.Field("RevenueRecords", &PlayerMonetizationProfileData::RevenueRecords);
  type.Field("AbpImpressionRecords", &PlayerMonetizationProfileData::AbpImpressionRecords);
}

engine::Task<PlayerMonetizationProfileData> PlayerMonetizationDataStorage::LoadPersistedData() {
  // Declared outside the `try` so that the handler can tell the two failures apart: it has a value
  // if the text was read but not understood, and none if the reading itself failed.
  std::optional<std::string> text;
  try {
    const auto read = _fileSystem->TryReadTextFileAsync(PlayerMonetizationDataFilename, TargetDirectory::Persistent);
    text = co_await read;
    co_return Parse(text.value_or(""));
  } catch (const std::exception& failure) {
    engine::Log::Error("Could not load {}: {}", PlayerMonetizationDataFilename, failure.what());
    // An empty profile is written in its place; this one is kept for a version that can read it.
    if (text) _fileSystem->SetAside(PlayerMonetizationDataFilename, TargetDirectory::Persistent);
  }
  co_return PlayerMonetizationProfileData();
}

// Takes the profile by value, so a save that waits for its turn writes the state at the time of
// its call.
engine::Task<> PlayerMonetizationDataStorage::SavePersistedData(PlayerMonetizationProfileData data) {
  const auto turn = _saveLock.Acquire();
  // The permit lives until the coroutine ends and so covers the write, which keeps two saves from
  // writing the file at once.
  const auto permit = co_await turn;
  try {
    const auto write = _fileSystem->WriteTextFileAsync(PlayerMonetizationDataFilename, TargetDirectory::Persistent,
                                                       engine::DumpJson(engine::ToJson(data)), /*useTwoStepSave=*/true);
    co_await write;
  } catch (const std::exception& failure) {
    engine::Log::Error("Could not save {}: {}", PlayerMonetizationDataFilename, failure.what());
  }
}

}  // namespace sdk
