/*
 * Asks the platform for the advertising id and the app set id and keeps the answers for the
 * running app. Each request bridges a callback to a task through a completion source; `Keep` then
 * stores the id under the mutex that the getters also take. Before the first successful answer the
 * getters return `kEmptyId`.
 */
#include "sdk/services/identity/device_identifiers.h"

#include "engine/core/global.h"

#include <mutex>
#include <optional>

#include "platform/identity.h"
#include "sdk/foundation/logging/logger_factory.h"
#include "sdk/services/identity/identifiers.h"

namespace sdk {
namespace {

constexpr char kLogCategory[] = "PelkoGames.PelkoKorvel.DeviceIdentifiers";

/// The ids that the device gave the running app.
struct DeviceIds {
  std::mutex idsMutex;
  std::string advertisingId = kEmptyId;
  std::string appSetId = kEmptyId;
};

DeviceIds& Ids() { return engine::Global<DeviceIds>(); }

template <class Info>
void Keep(const Info& answer, const std::string& name, std::string& id) {
  if (answer.error) {
    // Leaves before the assignment, so a failed update keeps the id from an earlier one.
    return LoggerFactory::Create(kLogCategory)->LogError("Could not read the " + name + ": " + *answer.error);
  }
  const std::lock_guard lock(Ids().idsMutex);
  id = answer.id;
}

engine::Task<> UpdateAdvertisingId() {
  const engine::CompletionSource<platform::AdvertisingIdInfo> answer;
  // The callback completes its own copy of `answer` while the coroutine awaits the original, which
  // relies on copies sharing one result.
  const bool isSupported = platform::GetAdvertisingIdClient().RequestAdvertisingId(
      [answer](const auto& info) { answer.TrySetResult(info); });
  // Awaiting an unsupported request could suspend this task, and the `WhenAll` over it, for good.
  if (!isSupported) co_return;
  const platform::AdvertisingIdInfo info = co_await answer.GetTask();
  Keep(info, "advertising id", Ids().advertisingId);
}

engine::Task<> UpdateAppSetId() {
  const engine::CompletionSource<platform::AppSetIdInfo> answer;
  platform::GetAppSetIdClient().RequestAppSetId([answer](const auto& info) { answer.TrySetResult(info); });
  const platform::AppSetIdInfo info = co_await answer.GetTask();
  Keep(info, "app set id", Ids().appSetId);
}

}  // namespace

std::string DeviceIdentifiers::AdvertisingId() {
  const std::lock_guard lock(Ids().idsMutex);
  // Returns a copy made while the lock is held; a reference would let callers read during a write.
  return Ids().advertisingId;
}

std::string DeviceIdentifiers::AppSetId() {
  const std::lock_guard lock(Ids().idsMutex);
  return Ids().appSetId;
}

engine::Task<> DeviceIdentifiers::UpdateIdentifiersAsync() {
  return engine::WhenAll(UpdateAdvertisingId(), UpdateAppSetId());
}

}  // namespace sdk
