#pragma once

#include <string>

#include "platform/preferences.h"
#include "sdk/core/boot/core_initializer.h"
#include "sdk/core/module.h"
#include "sdk/core/pelko_korvel.h"
#include "sdk/injection/constructors.h"
#include "sdk/services/tracking/analytics.h"
#include "sdk/services/variables/tarvik_config.h"
#include "sdk/telemetry/module.h"
#include "tests/sdk/core/boot/fake_adverts.h"
#include "tests/support/services/services_test.h"

namespace tests {

/// Lets the boot's container hand out the fixture's own `FakePrivacy`.
inline std::shared_ptr<FakePrivacy> privacyForBoot;

/// The real boot, between fakes of live-ops, privacy and the ads core.
class BootFixture : public ServicesTest {
 protected:
  BootFixture() {
    sdk::RegisterTelemetryTypes();
    sdk::RegisterCoreTypes();
    sdk::Tarvik::Config::Expect();
    sdk::Analytics::Clock();
  }

  ~BootFixture() override { sdk::Shutdown(); }

  void RegisterPrivacy() {
    privacyForBoot = privacy;
    engine::RegisterType<FakePrivacy, sdk::privacy::IPrivacyService>("Test.FakePrivacy");
    sdk::ConstructorsOf(engine::TypeOf<FakePrivacy>()).push_back({{}, [](auto) -> std::shared_ptr<void> {
                                                                    return privacyForBoot;
                                                                  }});
  }

  static void RegisterAds() {
    engine::RegisterType<FakeAdverts, sdk::ads::IAdverts>("Test.FakeAdverts");
    sdk::RegisterConstructor<FakeAdverts, sdk::ads::IRewardedAdProvider>();
  }

  /// Starts the boot and gives it a second, which is ample unless something holds it up.
  void Boot() {
    RegisterPrivacy();
    RegisterAds();
    sdk::CoreAutomaticInitialize::Initialize();
    RunSeconds(1);
  }

  /// Boots, and forgets what the boot itself has reported.
  void BootQuietly() {
    Boot();
    analytics->Take();
    analytics->calls.clear();
    attribution->Take();
    attribution->calls.clear();
  }

  static FakeAdverts& Ads() { return static_cast<FakeAdverts&>(*sdk::PelkoKorvel::Ads()); }
  static std::string Key(const char* name) { return std::string("dar.urezuzivod.oreroruzari.") + name; }

  sdk::PelkoBridge& bridge = sdk::PelkoKorvel::Bridge();
  platform::Preferences& preferences = platform::GetPreferences();
  engine::Tracked owner;
};

}  // namespace tests
