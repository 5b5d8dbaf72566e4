/*
 * Holds the process's current logger factory and the loggers that work before another one is
 * installed. A fallback logger looks up the current factory on each message: it forwards to a
 * logger of that factory, or writes to the engine's log while the factory is still a fallback.
 */
#include "sdk/foundation/logging/logger_factory.h"

#include "engine/core/global.h"

#include "engine/core/log.h"
#include "sdk/foundation/sdk_exception.h"
#include "sdk/foundation/shared_slot.h"

namespace sdk {
namespace {

SharedSlot<ILoggerFactory>& FactorySlot() {
  struct KeptSlot {
    SharedSlot<ILoggerFactory> slot{std::make_shared<FallbackLoggerFactory>()};
  };
  auto* const slot = &engine::Global<KeptSlot>().slot;
  return *slot;
}

engine::LogLevel ConsoleLevel(LogLevel level) {
  if (level == LogLevel::Error) return engine::LogLevel::kError;
  return level == LogLevel::Warning ? engine::LogLevel::kWarning : engine::LogLevel::kInfo;
}

}  // namespace

void FallbackLogger::Log(LogLevel level, std::string_view message, const engine::Tracked* context,
                         std::exception_ptr exception) {
  if (const std::shared_ptr<ILogger> logger = Forward()) return logger->Log(level, message, context, exception);
  if (!exception) {
    if (!message.empty()) engine::Log::Write(ConsoleLevel(level), message);
  } else if (message.empty()) {
    // Without a message the level is not consulted: the exception is written as an error.
    engine::Log::Error(ExceptionInfo::Of(exception).FullText());
  } else {
    engine::Log::Write(ConsoleLevel(level), fmt::format("{}\n{}", message, ExceptionInfo::Of(exception).FullText()));
  }
}

std::shared_ptr<ILogger> FallbackLogger::Forward() {
  const std::shared_ptr<ILoggerFactory> factory = LoggerFactory::Instance();
  // A fallback factory would only make another fallback logger, which would forward again without
  // end.
  if (dynamic_cast<const FallbackLoggerFactory*>(factory.get())) return nullptr;
  const std::lock_guard lock(mutex);
  // The forward logger is kept until the factory changes, so Create is not called for each
  // message. The lock guards both fields, since threads may log at once.
  if (forwardFactory.lock() != factory) {
    forward = factory->Create(category);
    forwardFactory = factory;
  }
  return forward;
}

std::shared_ptr<ILogger> FallbackLoggerFactory::Create(std::string_view category) {
  return std::make_shared<FallbackLogger>(category);
}

std::shared_ptr<ILoggerFactory> LoggerFactory::Instance() { return FactorySlot().Get(); }

void LoggerFactory::SetInstance(std::shared_ptr<ILoggerFactory> factory) {
  FactorySlot().Set(factory ? std::move(factory) : std::make_shared<FallbackLoggerFactory>());
}

}  // namespace sdk
