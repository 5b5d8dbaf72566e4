/*
 * Adds the telemetry types to the configuration fixture, whose constructor runs first.
 */
#pragma once

#include "sdk/telemetry/module.h"
#include "tests/support/sdk/config_test.h"

namespace tests {

class TelemetryTest : public ConfigTest {
 protected:
  TelemetryTest() { sdk::RegisterTelemetryTypes(); }
};

}  // namespace tests
