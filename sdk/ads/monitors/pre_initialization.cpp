/*
 * Runs the registered pre-initialization services, at the start and before loads, and keeps one
 * service's exception from stopping the next. BeforeLoad serves all three formats: the wrappers in
 * the header pass it the service method to call.
 */
#include "sdk/ads/monitors/pre_initialization.h"

#include <functional>

#include "sdk/foundation/logging/logger_factory.h"

namespace sdk::ads {

void PreInitializationController::BeforeInitialization() const {
  for (const auto& service : _services) {
    try {
      service->BeforeInitialization();
    } catch (const std::exception&) {
      _logger->LogError("Exception while executing BeforeInitialization for service " + service->ServiceName(),
                        std::current_exception());
    }
  }
}

engine::Task<> PreInitializationController::BeforeLoad(Step step, const char* formatName, std::string adUnitId) {
  for (const auto& service : _services) {
    try {
      // Both the call and the await stand inside the try, so an exception thrown at once and one
      // from the awaited task are logged alike. std::invoke dereferences the shared pointer
      // itself.
      const engine::Task<> running = std::invoke(step, service, adUnitId);
      co_await running;
    } catch (const std::exception&) {
      _logger->LogError(fmt::format("Exception while executing preloading {} ad with pre-initialization service {}",
                                    formatName, service->ServiceName()),
                        std::current_exception());
    }
  }
}

// The controller keeps its own list, so services added to Subscribers later are not called.
PreInitializationAdMonitor::PreInitializationAdMonitor()
    : _controller(AppLovinPreInitializationService::Subscribers, LoggerFactory::Create("Pelko.Sdk.MediationMax")) {}

engine::Task<> PreInitializationAdMonitor::InitializeInterstitial() {
  _controller.BeforeInitialization();
  return engine::CompletedTask();
}

}  // namespace sdk::ads
