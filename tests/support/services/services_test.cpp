/*
 * Puts the fakes in the places where the SDK looks for its global services, and takes them out
 * again so that the next test does not meet them. Privacy stays unpublished until `PublishPrivacy`
 * is called.
 */
#include "tests/support/services/services_test.h"

#include "sdk/configuration/config.h"
#include "sdk/services/contracts/bridge_services.h"
#include "sdk/services/module.h"

namespace tests {

ServicesTest::ServicesTest() {
  sdk::RegisterServicesTypes();
  UseCatalog("{}");
  sdk::liveops::ILiveOpsService::SetInstance(liveOps);
  sdk::PelkoBridgeServices::Inject(analytics);
  sdk::PelkoBridgeServices::Inject(attribution);
}

ServicesTest::~ServicesTest() {
  sdk::PelkoBridgeServices::Reset();
  sdk::privacy::IPrivacyService::Instance = nullptr;
  sdk::liveops::ILiveOpsService::SetInstance(nullptr);
}

void ServicesTest::UseCatalog(std::string_view catalogJson) {
  // The constructor has already created a service with an empty catalog, so a test's own catalog
  // has to replace it.
  sdk::Configuration::Config::Deinitialize();
  CreateConfig(catalogJson);
}

void ServicesTest::PublishPrivacy() {
  privacy->isReady = true;
  sdk::privacy::IPrivacyService::Instance = privacy;
}

}  // namespace tests
