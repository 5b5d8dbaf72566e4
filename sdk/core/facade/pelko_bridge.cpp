/*
 * Owns the boot's second phase from the game's request until shutdown, and the user attributes for
 * the bridge's whole life.
 */
#include "sdk/core/facade/pelko_bridge.h"

#include <utility>

#include "sdk/core/boot/second_phase.h"
#include "sdk/services/static_events.h"
#include "sdk/services/variables/user_attributes.h"

namespace sdk {

PelkoBridge::PelkoBridge() : _userAttributes(std::make_unique<Tarvik::UserAttributes>()) {}

PelkoBridge::~PelkoBridge() = default;

engine::Task<> PelkoBridge::InitializeAsync() {
  // Set before the phase starts, so a repeated call gets a finished task even while the first is
  // still running.
  if (std::exchange(_secondInitializationPhaseAttempted, true)) return engine::CompletedTask();
  secondPhase = std::make_unique<SecondPhase>();
  return secondPhase->Run();
}

void PelkoBridge::SetUserAttributes(const AnalyticsParameters& attributes) {
  _userAttributes->SetAttributes(attributes);
}

bool PelkoBridge::IsPrivacyFlowCompleted() const { return Events::IsPrivacyFlowCompleted(); }

void PelkoBridge::Shutdown() { secondPhase.reset(); }

}  // namespace sdk
