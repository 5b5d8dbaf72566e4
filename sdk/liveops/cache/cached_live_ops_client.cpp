/*
 * Answers with live-ops responses from the device or from the server and keeps the newest accepted
 * one in memory. GetLocalConfig tries the disk cache, then the shipped files, and passes either
 * through Validate. FetchConfig sends the hashes of the groups it holds, completes the answer from
 * those groups, fetches the overrides file if it must, and saves the result before using it. Both
 * paths end in TakeIntoUse, which replaces _lastConfigResponse under the mutex; the empty fallback
 * and an unchanged remote answer skip that step. The mutex is not recursive, so no method may hold
 * it while calling Last, GetPostPayload or TakeIntoUse.
 */
#include "sdk/liveops/cache/cached_live_ops_client.h"

#include <algorithm>

#include "engine/core/text.h"
#include "sdk/liveops/exceptions.h"
#include "sdk/liveops/segments/user_segmentation.h"

namespace sdk::liveops {
namespace {

constexpr char PathToDefaultConfig[] = "LiveOps/default-response-data.json";
constexpr char PathToDefaultCdnFile[] = "LiveOps/default-cdn-file.bin";

LiveOpsResponse MakeFallbackLiveOpsResponse() {
  const ConfigGroup general(ConfigGroup::kGeneralId, std::nullopt, std::nullopt, engine::Json::object());
  return {.LiveOpsData = {.ConfigGroups = std::vector{general}}};
}

/// Variants and segment bits are not compared.
bool WillProduceTheSameConfig(const ConfigResponseData& first, const ConfigResponseData& second) {
  // Equal sizes and this one-way search together mean the same groups in any order, provided no
  // group is listed twice. Both responses must have a group list, since it is dereferenced
  // unchecked.
  const auto isInSecond = [&](const ConfigGroup& group) { return std::ranges::count(*second.ConfigGroups, group) > 0; };
  return first.CdnFileUrl == second.CdnFileUrl && first.CdnFileMd5Hash == second.CdnFileMd5Hash &&
         first.ConfigGroups->size() == second.ConfigGroups->size() &&
         std::ranges::all_of(*first.ConfigGroups, isInSecond);
}

void CopyCachedSegmentParameters(const std::vector<ConfigGroup>& known, std::vector<ConfigurationGroup>& received) {
  for (ConfigurationGroup& group : received) {
    const auto earlier = std::ranges::find(known, group.Id, &ConfigGroup::Id);
    // A null config in the answer stands for values this client already has. If "general" arrives
    // with null and the earlier "general" held {"a":1}, it becomes {"a":1}; an id that is not
    // known keeps its null.
    if (group.Config.is_null() && earlier != known.end()) group.Config = earlier->Config();
  }
}

const char* TargetName(TargetRuntimePlatform platform) {
  if (platform == TargetRuntimePlatform::Android) return "ANDROID";
  return platform == TargetRuntimePlatform::IOs ? "IOS" : "OTHER";
}

}  // namespace

// Members are initialized in the order the class declares them, so _cache copies both pointers
// before they are moved into _logger and _fileSystem. Declaring _cache after those two would hand
// it null pointers.
CachedLiveOpsClient::CachedLiveOpsClient(LiveOpsClient liveOpsClient, std::shared_ptr<ILogger> logger,
                                         std::shared_ptr<IFileSystem> fileSystem,
                                         std::shared_ptr<const ApplicationFacts> applicationInfo)
    : _liveOpsClient(std::move(liveOpsClient)),
      _cache(fileSystem, logger),
      _logger(std::move(logger)),
      _fileSystem(std::move(fileSystem)),
      _applicationInfo(std::move(applicationInfo)) {}

void CachedLiveOpsClient::Initialize(std::string pelkoLabToken, std::optional<std::string> environmentName) {
  // A fetch on another thread may be copying the token and the environment in GetPostPayload, so
  // both change under one lock and a request never mixes old and new.
  const std::lock_guard lock(mutex);
  _pelkoLabToken = std::move(pelkoLabToken);
  environment = std::move(environmentName);
}

LiveOpsResponse CachedLiveOpsClient::GetLocalConfig() {
  if (auto cached = Validate(_cache.Load())) return TakeIntoUse(std::move(*cached), ConfigSource::LocalCache);
  if (auto shipped = Validate(LoadDefaultResponseData()))
    return TakeIntoUse(std::move(*shipped), ConfigSource::Embedded);
  // LoadDefaultResponseData gives the same empty pair for a missing file and for an unreadable
  // one, so the file is looked up again just to word the message.
  const bool exists = _fileSystem->FileExists(PathToDefaultConfig, TargetDirectory::StreamingAssets);
  _logger->LogError("Default response data {}, using empty response data instead.", exists ? "invalid" : "not found");
  // The fallback is not remembered, so it never becomes the base of a later request or comparison.
  return MakeFallbackLiveOpsResponse();
}

StoredPair CachedLiveOpsClient::LoadDefaultResponseData() const {
  constexpr TargetDirectory kShipped = TargetDirectory::StreamingAssets;
  try {
    StoredPair pair{ConfigResponseData::Parse(_fileSystem->ReadTextFile(PathToDefaultConfig, kShipped))};
    // The binary file is optional here. Validate decides afterwards whether the response needed
    // one.
    if (_fileSystem->FileExists(PathToDefaultCdnFile, kShipped)) {
      pair.overrides = _fileSystem->ReadBinaryFile(PathToDefaultCdnFile, kShipped);
    }
    return pair;
  } catch (const std::exception&) {
    // An empty pair has no data, so Validate turns it down and GetLocalConfig moves on to the
    // fallback.
    return {};
  }
}

std::optional<CachedLiveOpsClient::Accepted> CachedLiveOpsClient::Validate(StoredPair pair) {
  if (!pair.data || !pair.data->ConfigGroups) return std::nullopt;
  // The address and the bytes must both be there or both be missing. A response that names a file
  // without its bytes is refused, and so are bytes that no response names.
  if (pair.data->CdnFileUrl.has_value() != pair.overrides.has_value()) return std::nullopt;
  try {
    Accepted accepted{std::move(*pair.data)};
    // Decoded only for the exception that bad bit arrays raise; the result is dropped.
    UserSegmentation::Decode(accepted.data.Segmentation);
    // The digest goes in with the bytes, so bytes that do not belong to this response end in the
    // catch below and the pair counts as absent.
    if (pair.overrides) accepted.overrides.emplace(std::move(*pair.overrides), accepted.data.CdnFileMd5Hash);
    return accepted;
  } catch (const InvalidDataException&) {
    return std::nullopt;
  }
}

engine::Task<LiveOpsResponse> CachedLiveOpsClient::FetchConfig(std::string userId, engine::Json attributes) {
  // The answer leaves out what this response holds, so it is completed from the same one, whatever arrives meanwhile.
  const std::shared_ptr<const Accepted> asked = Last();
  PostConfigRequestBody payload = GetPostPayload(std::move(userId), std::move(attributes), asked.get());
  co_await engine::ToPool();
  const engine::Task<LiveOpsConfigResponse> request = _liveOpsClient.GetConfig(std::move(payload));
  LiveOpsConfigResponse response = co_await request.Taken();
  _logger->LogTrace("Remote config received from server");

  Accepted next{ProcessConfigResponse(std::move(response), asked.get())};
  // Read again because another call may have replaced the response while the request was under
  // way. The comparison is with what is in force now, whereas the completion above used what was
  // asked about.
  const std::shared_ptr<const Accepted> last = Last();
  if (last && WillProduceTheSameConfig(next.data, last->data)) {
    // Neither the disk nor _lastConfigResponse changes here, and no segment data is handed out;
    // the flag set to true tells the caller why.
    co_return LiveOpsResponse{std::move(next.data), nullptr, ConfigSource::Remote, true};
  }

  if (next.data.CdnFileUrl) {
    // When only groups have changed, the file in memory still serves: the address must be the same
    // and the bytes must match the new digest. A new digest under an old address therefore leads
    // to a download.
    if (last && last->overrides && last->data.CdnFileUrl == next.data.CdnFileUrl &&
        Md5Match(last->overrides->Bytes(), next.data.CdnFileMd5Hash)) {
      next.overrides = last->overrides;
    } else {
      const engine::Task<Overrides> download = DownloadOverrides(*next.data.CdnFileUrl, next.data.CdnFileMd5Hash);
      next.overrides = co_await download;
    }
  }
  co_return UpdateCache(std::move(next));
}

PostConfigRequestBody CachedLiveOpsClient::GetPostPayload(std::string userId, engine::Json attributes,
                                                          const Accepted* last) const {
  const std::lock_guard lock(mutex);
  PostConfigRequestBody payload{.UserAgent = TargetName(_applicationInfo->TargetRuntimePlatform),
                                .AppVersion = _applicationInfo->ApplicationVersion,
                                .TokenId = _pelkoLabToken,
                                .DebugParameter = {DebugOptions.ShowUserAttributesWarnings},
                                .UserId = std::move(userId),
                                .EnvironmentName = environment};
  // Anything but an object, such as null, leaves the payload's own default in place.
  if (attributes.is_object()) payload.Attributes = std::move(attributes);
  if (last) {
    for (const ConfigGroup& group : *last->data.ConfigGroups) {
      // Only a group with a hash can be named to the server. With "general" hashed "h1" and a
      // second group without a hash, the request lists one entry.
      if (group.Hash()) payload.CurrentConfigGroups.push_back({group.Id(), *group.Hash()});
    }
  }
  return payload;
}

ConfigResponseData CachedLiveOpsClient::ProcessConfigResponse(LiveOpsConfigResponse response,
                                                              const Accepted* last) const {
  if (_applicationInfo->IsEditor && response.Warnings && !response.Warnings->empty()) {
    _logger->LogWarning("Received the following warnings from Pelko Lab:\n{}", engine::Join(*response.Warnings, "\n"));
  }
  if (last && response.ConfigurationGroups) {
    // This has to come before the conversion below, because a ConfigGroup cannot be altered once
    // it is built.
    CopyCachedSegmentParameters(*last->data.ConfigGroups, *response.ConfigurationGroups);
  }
  ConfigResponseData data = ConfigResponseData::FromLiveOpsConfiguration(response);
  // Bits that do not decode must fail here, before they can reach the cache.
  UserSegmentation::Decode(data.Segmentation);
  return data;
}

// Both parameters are taken by value so that they live in the coroutine's frame; the digest is
// still needed after the download has suspended it.
engine::Task<Overrides> CachedLiveOpsClient::DownloadOverrides(std::string cdnFileUrl,
                                                               std::optional<std::string> cdnFileMd5Hash) const {
  const engine::Task<std::string> download = _liveOpsClient.GetRawCdnFile(std::move(cdnFileUrl));
  std::string bytes = co_await download.Taken();
  co_return Overrides(std::move(bytes), cdnFileMd5Hash);
}

LiveOpsResponse CachedLiveOpsClient::UpdateCache(Accepted accepted) {
  const auto bytes = accepted.overrides ? std::optional(accepted.overrides->Bytes()) : std::nullopt;
  // The disk comes first: if saving fails, the exception leaves _lastConfigResponse as it was, and
  // memory does not run ahead of the cache.
  if (!_cache.Save(accepted.data, bytes)) {
    throw SdkException("Pelko.Sdk.LiveOps.CacheException", "Cannot save liveops response to the cache");
  }
  return TakeIntoUse(std::move(accepted), ConfigSource::Remote);
}

LiveOpsResponse CachedLiveOpsClient::TakeIntoUse(Accepted accepted, ConfigSource source) {
  // Built before `accepted` is moved from below. The segments are null when the response has no
  // overrides file.
  LiveOpsResponse response{accepted.data, accepted.overrides ? accepted.overrides->Segments() : nullptr, source};
  const std::lock_guard lock(mutex);
  // A new object replaces the old one, which is never edited. A fetch that still holds the earlier
  // pointer goes on reading an unchanged response, so the lock need only cover the pointer.
  _lastConfigResponse = std::make_shared<const Accepted>(std::move(accepted));
  return response;
}

std::shared_ptr<const CachedLiveOpsClient::Accepted> CachedLiveOpsClient::Last() const {
  const std::lock_guard lock(mutex);
  return _lastConfigResponse;
}

}  // namespace sdk::liveops
