#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "sdk/configuration/config_handle.h"

namespace sdk {

/// Remembers handles by configuration type without keeping them alive. It has no lock of its own.
class WeakHandleStore {
 public:
  using Handles = std::vector<std::weak_ptr<INotifyConfigChanged>>;

  void Add(const engine::TypeInfo& type, std::weak_ptr<INotifyConfigChanged> handle);
  /// Newest first, some perhaps expired; nothing when the type never had one.
  std::optional<Handles> TryGet(const engine::TypeInfo& type) const;

 private:
  std::map<const engine::TypeInfo*, Handles> handleReferences;
};

/// Makes handles and tells them of changes. Any thread may use it.
class ConfigHandleSource {
 public:
  using Getter = std::function<ConfigObject()>;

  /// A new handle that holds what `valueGetter` returns.
  template <class T>
  std::shared_ptr<ConfigHandle<T>> GetHandle(const Getter& valueGetter) {
    // Reading under the lock means that a change is either in the value or announced to the handle.
    const std::lock_guard lock(mutex);
    auto handle = std::make_shared<ConfigHandle<T>>(valueGetter().As<T>());
    handleStore.Add(engine::TypeOf<T>(), handle);
    return handle;
  }

  /// Gives one object from `getNewConfig` to all handles of `type`.
  void NotifyConfigChanged(const engine::TypeInfo& type, const Getter& getNewConfig);

 private:
  std::recursive_mutex mutex;
  WeakHandleStore handleStore;
};

}  // namespace sdk
