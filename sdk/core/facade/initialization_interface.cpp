/*
 * Gives the game a view of the boot's progress by handing out the shared flags and events
 * themselves, so it keeps no state of its own that could fall out of step.
 */
#include "sdk/core/facade/initialization_interface.h"

#include "sdk/services/boot_signals.h"
#include "sdk/services/contracts/bridge_services.h"
#include "sdk/services/static_events.h"

namespace sdk {

CallbackList<>& IPelkoKorvelInitialization::Initialized() { return Events::onInitialized; }

void IPelkoKorvelInitialization::ValidateIntegration() {
  for (ICollectedService* service : PelkoBridgeServices::AttributionsAndAnalytics()) service->ValidateIntegration();
}

bool IPelkoKorvelInitialization::IsInitialized() const { return BootSignals::IsInitialized; }

// Lets a late caller see that the phase is already over.
bool IPelkoKorvelInitialization::IsPreInitializationCompleted() const {
  return BootSignals::IsPreInitializationCompleted;
}

engine::Event<>& IPelkoKorvelInitialization::PreInitializationCompleted() {
  return BootSignals::PreInitializationCompleted;
}

}  // namespace sdk
