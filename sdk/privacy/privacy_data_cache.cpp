#include "sdk/privacy/privacy_data_cache.h"

#include <nlohmann/json.hpp>
#include <set>
#include <typeindex>
#include <typeinfo>

#include "engine/core/log.h"

#include "engine/core/text.h"
#include "engine/data/json.h"
#include "engine/data/json_mapping.h"
#include "sdk/foundation/sdk_exception.h"
#include "sdk/foundation/types/formerly_known_as.h"

namespace sdk::privacy {
namespace {

using Error = PrivacyDataPersistenceError;

constexpr char kCacheFilePath[] = "Privacy/privacy-data-cache.json";

class PolicyReader final : public engine::JsonReader {
  const engine::TypeInfo* ResolveType(std::string_view name) const override {
    return FormerlyKnownAsBinder::BindToType(name);
  }
};

class PolicyWriter final : public engine::JsonWriter {
  std::string TypeName(const engine::TypeInfo& type) const override {
    const std::string name = FormerlyKnownAsBinder::BindToName(type);
    // The policies of the facade belong to none of the SDK's numbered modules.
    return name == type.name ? name + ", PelkoGames.PelkoKorvel" : name;
  }
};

SerializedPrivacyData Deserialize(const std::string& text) {
  SerializedPrivacyData data;
  if (engine::IsBlank(text)) return data;
  std::string error;
  const std::optional<engine::Json> json = engine::ParseJson(text, &error);
  if (!json) throw SdkException("Pelko.Sdk.Privacy.PrivacyDataException", error);
  // No record, or one without its list of policies, is read as none was stored: nothing is wrong with the file.
  const engine::Json* policies = json->is_object() ? engine::FindMember(*json, "Policies") : nullptr;
  if (json->is_null() || (json->is_object() && (!policies || policies->is_null()))) return data;
  PolicyReader reader;
  if (!reader.Read(*json, data))
    throw SdkException("Pelko.Sdk.Privacy.PrivacyDataException", "it holds no privacy data");
  // The SDK stores one policy of each type, that of its resolver; a repeated one is left out, the first kept.
  std::set<std::type_index> types;
  const std::size_t count = data.Policies.size();
  std::erase_if(data.Policies, [&](const std::shared_ptr<const IPolicy>& policy) {
    if (!policy) return false;
    const IPolicy& read = *policy;
    return !types.insert(typeid(read)).second;
  });
  if (data.Policies.size() < count) {
    engine::Log::Warning("Policies in {} has {} policies of a type already read: they are left out.", kCacheFilePath,
                         count - data.Policies.size());
  }
  return data;
}

std::string Serialize(const SerializedPrivacyData& data) {
  engine::Json json;
  PolicyWriter().Write(data, json);
  return engine::DumpJson(json);
}

}  // namespace

void SerializedPrivacyData::Describe(engine::Type<SerializedPrivacyData>& type) {
  type.Field("Policies", &SerializedPrivacyData::Policies);
  type.Field("FirstRunCompleted", &SerializedPrivacyData::FirstRunCompleted);
}

PrivacyDataCache::PrivacyDataCache(std::shared_ptr<IFileSystem> fileSystem, std::shared_ptr<ILogger> logger,
                                   PrivacyServiceMetrics metrics)
    : _fileSystem(std::move(fileSystem)), _logger(std::move(logger)), _metrics(std::move(metrics)) {}

engine::Task<SerializedPrivacyData> PrivacyDataCache::GetPrivacyDataFromDisk() {
  std::optional<std::string> text;
  try {
    const auto reading = _fileSystem->TryReadTextFileAsync(kCacheFilePath, TargetDirectory::Persistent);
    text = co_await reading;
    co_return Deserialize(text.value_or(""));
  } catch (const std::exception&) {
    if (!text) {
      Report(Error::FileReadException, "Error reading privacy data from disk.");
    } else {
      Report(Error::DeserializationError, "Error deserializing privacy data.");
      // The default record is written in its place; this one is kept for a version that can read it.
      _fileSystem->SetAside(kCacheFilePath, TargetDirectory::Persistent);
    }
  }
  co_return SerializedPrivacyData();
}

engine::Task<> PrivacyDataCache::WritePrivacyDataToDisk(SerializedPrivacyData data) {
  const auto turn = writing.Acquire();
  const engine::AsyncSemaphore::Permit permit = co_await turn;
  std::optional<std::string> text;
  try {
    text = Serialize(data);
    // On this thread, at once: a policy that the player changed in the consent window is on the disk in the frame
    // that learns of it, so that a kill right after the choice cannot start the next launch on the policies before it.
    _fileSystem->WriteTextFile(kCacheFilePath, TargetDirectory::Persistent, *text);
  } catch (const std::exception&) {
    text ? Report(Error::FileWriteException, "Error writing privacy data to disk.")
         : Report(Error::SerializationError, "Error serializing privacy data.");
  }
}

void PrivacyDataCache::Report(Error error, std::string_view message) const {
  _metrics.RecordPersistenceError(error);
  _logger->LogError(message, std::current_exception());
}

}  // namespace sdk::privacy
