/*
 * Works out by which id the SDK knows the user, from the device's ids, the privacy policy and an
 * id of its own in the preferences. The state sits in one process-wide `IdentityState`, whose
 * flags are atomic and whose string has a mutex, so reads may come from any thread. `Initialize`
 * loads the stored ids and subscribes to policy updates. A change that may alter the answer
 * follows one order: read the old user id, change the state, then raise `UserIdChanged` if the
 * answer differs.
 */
#include "sdk/services/identity/identifiers.h"

#include "engine/core/global.h"

#include <atomic>
#include <exception>
#include <mutex>
#include <utility>

#include "engine/core/random.h"
#include "engine/core/text.h"
#include "platform/device.h"
#include "platform/preferences.h"
#include "sdk/foundation/logging/logger_factory.h"
#include "sdk/privacy/policies.h"
#include "sdk/privacy/privacy_service_interface.h"
#include "sdk/services/identity/device_identifiers.h"

namespace sdk {
namespace {

constexpr char kLogCategory[] = "PelkoGames.PelkoKorvel.Identifiers";
constexpr char kPelkoGamesIdKey[] = "zq_pelko_id";
// Changing this key makes existing installs look fresh, since their stored id is no longer found.
constexpr char kInstallIdKey[] = "pa_install_id";

/// What the running app knows of its user.
struct IdentityState {
  std::atomic<bool> initialized = false;
  // Starts false, so the advertising id stays hidden until a policy has been applied.
  std::atomic<bool> canIdentifyUser = false;
  std::atomic<bool> platformIdsOverridden = false;
  std::mutex pelkoGamesIdMutex;
  std::string pelkoGamesId = kEmptyId;
};

IdentityState& Identity() { return engine::Global<IdentityState>(); }

struct StoredId {
  std::string id;
  bool isNew = false;
};

void Store(std::string_view key, std::string_view id) {
  platform::GetPreferences().SetString(key, id);
  platform::GetPreferences().Flush();
}

// A blank stored value counts as missing and is overwritten with a new id.
StoredId LoadOrCreate(std::string_view key) {
  std::string id = platform::GetPreferences().GetString(key);
  if (!engine::IsBlank(id)) return {std::move(id)};
  id = engine::NewGuid();
  Store(key, id);
  return {std::move(id), true};
}

const StoredId& Install() {
  struct KeptInstall {
    // Runs when the kept object is built, so `isNew` stays true for the whole launch that made the
    // id, although the id is stored by then.
    StoredId install = LoadOrCreate(kInstallIdKey);
  };
  const StoredId& install = engine::Global<KeptInstall>().install;
  return install;
}

bool IsUsable(const std::string& id) { return !id.empty() && id != kEmptyId; }

void KeepPelkoGamesId(std::string id) {
  const std::lock_guard lock(Identity().pelkoGamesIdMutex);
  Identity().pelkoGamesId = std::move(id);
}

void AnnounceUserIdUnless(const std::string& previousUserId) {
  // `GetUserId` takes the id's mutex, so callers must have released it: a `std::mutex` cannot be
  // locked twice by one thread.
  if (Identifiers::GetUserId() == previousUserId) return;
  // A handler's `std::exception` is logged here, so that `ApplyPolicy` and `SetPelkoGamesId` still
  // return normally.
  try {
    Identifiers::UserIdChanged.Raise();
  } catch (const std::exception&) {
    LoggerFactory::Create(kLogCategory)->LogError("Error invoking UserIdChanged", std::current_exception());
  }
}

void ApplyPolicy() {
  // Read before the flag changes. If the flag turns true while an advertising id is known, the
  // answer moves from, say, the app-set id to that id, and the event is raised.
  const std::string previousUserId = Identifiers::GetUserId();
  Identity().canIdentifyUser = privacy::IPrivacyService::Instance->Get<privacy::IdentifiersPolicy>().CanIdentifyUser;
  AnnounceUserIdUnless(previousUserId);
}

}  // namespace

std::string Identifiers::GetUserId() {
  if (Identity().platformIdsOverridden) return PelkoGamesId();
  for (const std::string& id : {Gaid(), Asid()}) {
    if (IsUsable(id)) return id;
  }
  return PelkoGamesId();
}

std::string Identifiers::PelkoGamesId() {
  // The copy to return is made while the lock is still held.
  const std::lock_guard lock(Identity().pelkoGamesIdMutex);
  return Identity().pelkoGamesId;
}

std::string Identifiers::DeviceId() { return platform::GetDevice().Facts().uniqueIdentifier; }

std::string Identifiers::InstallId() { return Install().id; }

bool Identifiers::IsFreshInstall() { return Install().isNew; }

std::string Identifiers::Gaid() { return Identity().canIdentifyUser ? DeviceIdentifiers::AdvertisingId() : kEmptyId; }

std::string Identifiers::Asid() { return DeviceIdentifiers::AppSetId(); }

void Identifiers::Initialize() {
  if (Identity().initialized) return;
  Install();
  // An id given through `SetPelkoGamesId` before this call is kept and not replaced by the stored
  // one.
  if (PelkoGamesId() == kEmptyId) KeepPelkoGamesId(LoadOrCreate(kPelkoGamesIdKey).id);
  if (const auto& privacyService = privacy::IPrivacyService::Instance) {
    privacyService->PoliciesUpdated.Subscribe(engine::Process(), ApplyPolicy);
    // Policies that were ready before the subscription are applied at once, without waiting for
    // another update.
    if (privacyService->ArePoliciesReady()) ApplyPolicy();
  }
  Identity().initialized = true;
}

bool Identifiers::Initialized() { return Identity().initialized; }

void Identifiers::SetPelkoGamesId(std::string_view customId, bool overridePlatformIds) {
  const std::string previousUserId = GetUserId();
  KeepPelkoGamesId(std::string(customId));
  Store(kPelkoGamesIdKey, customId);
  // Never cleared here: a later call without `overridePlatformIds` leaves an earlier override in
  // force.
  if (overridePlatformIds) Identity().platformIdsOverridden = true;
  AnnounceUserIdUnless(previousUserId);
}

void Identifiers::ClearPersistentData() {
  // Only storage is cleared; the ids held in memory go on being reported until the process ends.
  platform::GetPreferences().DeleteKey(kPelkoGamesIdKey);
  platform::GetPreferences().DeleteKey(kInstallIdKey);
}

}  // namespace sdk
