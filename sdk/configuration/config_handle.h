#pragma once

#include <memory>
#include <mutex>
#include <utility>

#include "engine/core/tasks/shared_event.h"
#include "sdk/configuration/config_info.h"

namespace sdk {

/// A module's view of its configuration. The module owns it; the service that gave it out does not keep it alive.
/// Any thread may use it.
template <class T>
class IConfigHandle {
 public:
  virtual ~IConfigHandle() = default;

  /// Raised, on the main thread, when the catalog has a newer value than `Config`.
  virtual engine::SharedEvent<>& UpdateAvailable() = 0;
  /// The value in use; never null. Keep the pointer for as long as references into it are used.
  virtual std::shared_ptr<const T> Config() const = 0;
  virtual bool IsUpToDate() const = 0;
  /// Makes the newest value the one in use.
  virtual void UpdateConfig() = 0;
};

/// Makes `handle` adopt every new value as it comes, before handlers that subscribe later run. Returns `handle`.
template <class T>
std::shared_ptr<IConfigHandle<T>> FollowUpdates(std::shared_ptr<IConfigHandle<T>> handle) {
  handle->UpdateAvailable().Subscribe(std::weak_ptr<const void>(handle),
                                      [self = handle.get()] { self->UpdateConfig(); });
  return handle;
}

/// The service's view of a handle.
class INotifyConfigChanged {
 public:
  virtual ~INotifyConfigChanged() = default;

  /// Never throws: an object of the wrong type and a failing subscriber are logged.
  virtual void NotifyConfigChange(const ConfigObject& config) = 0;

 protected:
  static void ReportWrongType(const ConfigObject& config, const engine::TypeInfo& expected);
  static void RaiseLoggingFailure(const engine::SharedEvent<>& updateAvailable);
};

/// A test can make one directly and call `NotifyConfigChange` itself.
template <class T>
class ConfigHandle final : public IConfigHandle<T>, public INotifyConfigChanged {
 public:
  explicit ConfigHandle(std::shared_ptr<const T> initial) : config(initial), latestConfig(std::move(initial)) {}

  engine::SharedEvent<>& UpdateAvailable() override { return updateAvailable; }

  std::shared_ptr<const T> Config() const override {
    const std::lock_guard lock(mutex);
    return config;
  }

  bool IsUpToDate() const override {
    const std::lock_guard lock(mutex);
    return isUpToDate;
  }

  void UpdateConfig() override {
    const std::lock_guard lock(mutex);
    config = latestConfig;
    isUpToDate = true;
  }

  void NotifyConfigChange(const ConfigObject& object) override {
    std::shared_ptr<const T> newest = object.As<T>();
    if (!newest) return ReportWrongType(object, engine::TypeOf<T>());
    {
      const std::lock_guard lock(mutex);
      latestConfig = std::move(newest);
      isUpToDate = false;
    }
    RaiseLoggingFailure(updateAvailable);
  }

 private:
  engine::SharedEvent<> updateAvailable;
  mutable std::mutex mutex;
  std::shared_ptr<const T> config;
  std::shared_ptr<const T> latestConfig;
  bool isUpToDate = true;
};

}  // namespace sdk
