#pragma once

#include <memory>

#include "engine/core/event.h"
#include "engine/core/tasks/task.h"
#include "sdk/configuration/config_handle.h"
#include "sdk/configuration/config_handle_source.h"

namespace sdk {

/// The owner of the configuration catalog. Any thread may take handles; the rest is for the main thread.
class IConfigService {
 public:
  virtual ~IConfigService() = default;

  /// True from the moment that `Initialize` is called.
  virtual bool IsInitialized() const = 0;
  /// Starts the patch sources and applies their patches for the first time.
  virtual engine::Task<> Initialize() = 0;
  virtual void Deinitialize() = 0;
  /// Applies the patches anew, in the background, if a source has another GUID than the last time. A request during an
  /// update is dropped. Failures are logged.
  virtual void RequestCatalogUpdate() = 0;
  /// Reads the built-in catalog. Throws when it is not a JSON object.
  virtual void LoadDefaultCatalog() = 0;

  /// A new handle with a fresh object. Throws `InvalidConfigTypeException` without `RegisterConfig<T>`.
  template <class T>
  std::shared_ptr<IConfigHandle<T>> GetHandle() {
    return HandleSource().GetHandle<T>([this] { return GetConfig(engine::TypeOf<T>()); });
  }

  /// The current value, for a reader that does not care about later changes.
  template <class T>
  std::shared_ptr<const T> GetConfig() const {
    return GetConfig(engine::TypeOf<T>()).template As<T>();
  }

 protected:
  virtual ConfigObject GetConfig(const engine::TypeInfo& type) const = 0;
  virtual ConfigHandleSource& HandleSource() = 0;
};

namespace Configuration {

/// The one configuration service of the process. Any thread may use `Service`, `IsInitialized` and `GetHandle`.
class Config {
 public:
  /// Null before `Create` and after `Deinitialize`.
  static std::shared_ptr<IConfigService> Service();
  static bool IsInitialized();
  /// Raised when `Initialize` has finished.
  static engine::Event<>& Initialized();

  /// Makes the service, with one of each registered `IPatchSource`, and loads the built-in catalog. Does nothing when
  /// there is a service. A catalog that cannot be read is logged and counts as empty.
  static void Create();
  /// Creates the service if need be and initializes it. It is torn down when the app quits.
  static engine::Task<> Initialize();
  static void Deinitialize();

  /// Until the first update the handle holds the built-in value. Throws `ConfigNotInitializedException` before
  /// `Create`.
  template <class T>
  static std::shared_ptr<IConfigHandle<T>> GetHandle() {
    return RequireService()->GetHandle<T>();
  }

  /// Does nothing before `Initialize`.
  static void RequestCatalogUpdate();

 private:
  static std::shared_ptr<IConfigService> RequireService();
};

}  // namespace Configuration
}  // namespace sdk
