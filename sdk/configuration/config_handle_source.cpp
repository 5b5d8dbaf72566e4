#include "sdk/configuration/config_handle_source.h"

#include <utility>

namespace sdk {

void WeakHandleStore::Add(const engine::TypeInfo& type, std::weak_ptr<INotifyConfigChanged> handle) {
  Handles& handles = handleReferences[&type];
  // A type that never changes is never notified, and its list must not grow with every handle that was dropped.
  std::erase_if(handles, [](const auto& reference) { return reference.expired(); });
  handles.push_back(std::move(handle));
}

std::optional<WeakHandleStore::Handles> WeakHandleStore::TryGet(const engine::TypeInfo& type) const {
  const auto found = handleReferences.find(&type);
  if (found == handleReferences.end()) return std::nullopt;
  return Handles(found->second.rbegin(), found->second.rend());
}

void ConfigHandleSource::NotifyConfigChanged(const engine::TypeInfo& type, const Getter& getNewConfig) {
  std::unique_lock lock(mutex);
  const std::optional<WeakHandleStore::Handles> handles = handleStore.TryGet(type);
  lock.unlock();
  if (!handles) return;

  const ConfigObject config = getNewConfig();
  for (const auto& reference : *handles) {
    if (const auto handle = reference.lock()) handle->NotifyConfigChange(config);
  }
}

}  // namespace sdk
