/*
 * Checks which id the app gives for its user as the privacy policy, the device and the stored
 * preferences change, and how manifest entries are looked up. A device's advertising id is used
 * only once it has been fetched and the policy allows it; otherwise another id takes its place.
 * Start brings these steps into order, and a test that needs a special device or stored id sets it
 * up before.
 */
#include "platform/desktop/desktop_identity.h"
#include "platform/device.h"
#include "platform/preferences.h"
#include "sdk/services/identity/device_identifiers.h"
#include "sdk/services/identity/identifiers.h"
#include "sdk/services/identity/manifest.h"
#include "tests/support/services/services_test.h"

namespace sdk {
namespace {

class Identity : public tests::ServicesTest {
 protected:
  void Start() {
    PublishPrivacy();
    Await(DeviceIdentifiers::UpdateIdentifiersAsync());
    Identifiers::Initialize();
    // Subscribed last, so the ids settled during Initialize are not counted and changes holds only
    // what a test causes afterwards.
    Identifiers::UserIdChanged.Subscribe(&owner, [this] { ++changes; });
  }

  engine::Tracked owner;
  int changes = 0;
};

TEST_F(Identity, HidesTheAdvertisingIdWhileTheUserMayNotBeIdentified) {
  // The id has been fetched here, but no policy is published yet, so it stays hidden.
  Await(DeviceIdentifiers::UpdateIdentifiersAsync());
  EXPECT_EQ(Identifiers::Gaid(), kEmptyId);
  Start();
  EXPECT_THAT(Identifiers::Gaid(), testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
  EXPECT_NE(Identifiers::Gaid(), kEmptyId);
  EXPECT_EQ(Identifiers::GetUserId(), Identifiers::Gaid());

  // The policy is changed in place, which nobody notices until PoliciesUpdated is raised.
  privacy->Policy<privacy::IdentifiersPolicy>().CanIdentifyUser = false;
  privacy->PoliciesUpdated.Raise();
  EXPECT_EQ(Identifiers::Gaid(), kEmptyId);
  EXPECT_EQ(Identifiers::GetUserId(), Identifiers::Asid());
  EXPECT_NE(Identifiers::Asid(), DeviceIdentifiers::AdvertisingId());
  EXPECT_EQ(changes, 1);
}

TEST_F(Identity, FallsBackToItsOwnIdWhenTheDeviceGivesNone) {
  // Tracking off and a failing app set client leave no id from the device, so the one in the
  // preferences is used.
  desktop->Profile().trackingEnabled = false;
  static_cast<platform::desktop::DesktopAppSetIdClient&>(platform::GetAppSetIdClient()).failure = "No service.";
  platform::GetPreferences().SetString("zq_pelko_id", "stored");
  platform::GetPreferences().SetString("pa_install_id", "install");
  Start();

  EXPECT_EQ(Identifiers::GetUserId(), "stored");
  EXPECT_EQ(Identifiers::InstallId(), "install");
  EXPECT_FALSE(Identifiers::IsFreshInstall());
  EXPECT_TRUE(log.Contains("No service."));
}

TEST_F(Identity, MakesANewInstallIdForABlankOneAndReportsACustomIdOnlyWhenItOverrides) {
  // A blank id counts as none: a new one is made, and it must already be in the file on disk.
  platform::GetPreferences().SetString("pa_install_id", " ");
  Start();
  EXPECT_TRUE(Identifiers::IsFreshInstall());
  EXPECT_THAT(*ReadDataFile("preferences.json"), testing::HasSubstr(Identifiers::InstallId()));

  // Without the flag the custom id leaves the user's id alone and raises no change. With it, the
  // same text takes over.
  Identifiers::SetPelkoGamesId("custom");
  EXPECT_EQ(changes, 0);
  Identifiers::SetPelkoGamesId("custom", true);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(Identifiers::GetUserId(), "custom");
}

TEST_F(Identity, TheDeviceIdIsTheDevicesAndClearingForgetsTheStoredIds) {
  Start();
  EXPECT_EQ(Identifiers::DeviceId(), platform::GetDevice().Facts().uniqueIdentifier);
  EXPECT_FALSE(Identifiers::DeviceId().empty());
  auto& preferences = platform::GetPreferences();
  // Makes sure that the keys exist, as their absence after clearing would otherwise prove nothing.
  ASSERT_TRUE(preferences.HasKey("zq_pelko_id"));
  ASSERT_TRUE(preferences.HasKey("pa_install_id"));
  Identifiers::ClearPersistentData();
  EXPECT_FALSE(preferences.HasKey("zq_pelko_id"));
  EXPECT_FALSE(preferences.HasKey("pa_install_id"));
}

TEST_F(Identity, ManifestAnswersByPathAndType) {
  using Manifest = PelkoKorvelManifestConfiguration;
  // The parts of a path are joined with dots, and the null entry is passed over. A value of the
  // wrong type, or a path that is only the beginning of an entry's, gives no result.
  files.Write("pelko_data.json", R"([{"path": "a.count", "value": "12"}, null, {"path": "a.on", "value": "True"}])");
  EXPECT_EQ(Manifest::TryGetInt({"a", "count"}), 12);
  EXPECT_EQ(Manifest::TryGetBool({"a", "on"}), true);
  EXPECT_FALSE(Manifest::TryGetInt({"a", "on"}));
  EXPECT_FALSE(Manifest::TryGetString({"a"}));
  Manifest::SetEntry("13", {"a", "count"});
  EXPECT_EQ(Manifest::TryGetString({"a", "count"}), "13");
}

}  // namespace
}  // namespace sdk
