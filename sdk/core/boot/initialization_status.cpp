/*
 * Counts the services that report in and raises Completed once, at the last report or when the
 * grace period ends, whichever is first.
 */
#include "sdk/core/boot/initialization_status.h"

#include <exception>

#include "sdk/foundation/logging/logger_factory.h"

namespace sdk {
namespace {

std::shared_ptr<ILogger> Logger() { return LoggerFactory::Create("PelkoGames.PelkoKorvel.InitializationStatus"); }

}  // namespace

// Must come before the first report: the total starts at 0, so an earlier report would complete at
// once.
void InitializationStatus::SetComponentsToInitialize(int count) {
  totalComponentsToInitialize = count;
  Logger()->LogTrace("[InitializationStatus] Components to initialize: Total: {}", count);
}

void InitializationStatus::OnInnerComponentInitialized() {
  Logger()->LogTrace("[InitializationStatus] Component initialized. Total: {}", ++initializedComponents);
  // With a total of 3, the third report completes; a fourth, or one after the grace period, stops
  // here.
  if (initialized || initializedComponents < totalComponentsToInitialize) return;
  Logger()->LogTrace("[InitializationStatus] Initialization completed");
  Complete();
}

engine::Task<> InitializationStatus::StartInitializationGracePeriod() {
  co_await engine::Delay(engine::TimeSpan::FromMilliseconds(INITIALIZATION_GRACE_PERIOD_MS));
  if (initialized) co_return;
  Logger()->LogWarning(
      "[InitializationStatus] Forcing initialization completed after grace period. Initialized: {} Total: {}",
      initializedComponents, totalComponentsToInitialize);
  Complete();
}

void InitializationStatus::Complete() {
  // Set before the handlers run, so a report made from one cannot complete a second time.
  initialized = true;
  Completed.RaiseGuarded([](const std::exception&) { Logger()->LogError(std::current_exception()); });
}

}  // namespace sdk
