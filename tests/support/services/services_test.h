#pragma once

#include <memory>
#include <string_view>

#include "tests/support/sdk/config_test.h"
#include "tests/support/services/fake_live_ops.h"
#include "tests/support/services/fake_privacy.h"
#include "tests/support/services/recording_services.h"

namespace tests {

/// The SDK's shared services without a boot: live-ops is a fake, and what is tracked is recorded.
class ServicesTest : public ConfigTest {
 protected:
  ServicesTest();
  ~ServicesTest() override;

  /// Makes the configuration service anew, with `catalogJson` as its built-in catalog.
  void UseCatalog(std::string_view catalogJson);
  /// Publishes `privacy` with its policies ready, as the boot would have.
  void PublishPrivacy();

  std::shared_ptr<FakeLiveOps> liveOps = std::make_shared<FakeLiveOps>();
  std::shared_ptr<FakePrivacy> privacy = std::make_shared<FakePrivacy>();
  std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
  std::shared_ptr<RecordingAttribution> attribution = std::make_shared<RecordingAttribution>();
};

}  // namespace tests
