#include "platform/desktop/desktop_identity.h"

#include <fmt/format.h>

#include <cstdint>
#include <string_view>
#include <utility>

#include "engine/core/random.h"
#include "engine/core/stable_hash.h"
#include "engine/core/tasks/task.h"
#include "platform/desktop/device_profile.h"
#include "platform/desktop/journal.h"
#include "platform/device.h"

namespace platform::desktop {
namespace {

constexpr char kZeroId[] = "00000000-0000-0000-0000-000000000000";

/// Shaped like a GUID, and the same in every launch on this device.
std::string DeriveId(const std::string& purpose) {
  engine::RandomGenerator generator(engine::StableHash(purpose + GetDevice().Facts().uniqueIdentifier));
  const std::uint64_t high = generator.NextBits();
  const std::uint64_t low = generator.NextBits();
  return fmt::format("{:08x}-{:04x}-4{:03x}-8{:03x}-{:012x}", high >> 32, high >> 16 & 0xFFFF, high & 0xFFF,
                     low >> 48 & 0xFFF, low & 0xFFFF'FFFF'FFFF);
}

template <class Info>
void AnswerLater(std::function<void(const Info&)> callback, Info info) {
  engine::RunOnPool([callback = std::move(callback), info = std::move(info)] { callback(info); });
}

}  // namespace

bool DesktopAdvertisingIdClient::RequestAdvertisingId(std::function<void(const AdvertisingIdInfo&)> onAnswer) {
  journal.Record("advertisingId", "RequestAdvertisingId");
  const bool isEnabled = profile.trackingEnabled && !failure;
  AnswerLater(std::move(onAnswer), {isEnabled ? DeriveId("advertising") : kZeroId, isEnabled, failure});
  return true;
}

void DesktopAppSetIdClient::RequestAppSetId(std::function<void(const AppSetIdInfo&)> onComplete) {
  journal.Record("appSetId", "RequestAppSetId");
  AnswerLater(std::move(onComplete), {failure ? kZeroId : DeriveId("app set"), failure});
}

}  // namespace platform::desktop
