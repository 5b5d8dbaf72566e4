#include "sdk/services/variables/dynamic_variable.h"

#include "engine/core/global.h"

#include <utility>

#include "sdk/foundation/logging/logger_factory.h"
#include "sdk/services/variables/dvr_collection.h"
#include "sdk/services/variables/tarvik_config.h"

namespace sdk::Tarvik {
namespace {

/// Apart from the `DvrDatabase`, whose entries also hold the defaults of those who subscribe.
template <class T>
struct Values {
  DvrCollection<T> all;
};

template <class T>
DvrCollection<T>& ValuesOf() {
  return engine::Global<Values<T>>().all;
}

/// Once a key, since the game may go on reading every frame while a consent form holds up the boot.
void WarnOfEarlyRead(std::string_view key) {
  struct KeptWarned {
    DvrCollection<bool> warned;
  };
  DvrCollection<bool>& warned = engine::Global<KeptWarned>().warned;
  if (!warned.AddOrSet(key, true, /*allowNew=*/true)) return;
  LoggerFactory::Create("PelkoGames.Tarvik.DynamicVariable")
      ->LogWarning("You're trying to access {} LiveOps value before LiveOps is initialised.", key);
}

}  // namespace

template <RemoteValue T>
auto DynamicVariable<T>::Get(std::string_view key, View defaultValue) -> View {
  if (Config::IsExpected()) WarnOfEarlyRead(key);
  return TryGet(key).value_or(defaultValue);
}

template <RemoteValue T>
auto DynamicVariable<T>::TryGet(std::string_view key) -> std::optional<View> {
  const Observable<T>* entry = ValuesOf<T>().TryGet(key);
  if (!entry) return std::nullopt;
  return entry->Value();
}

template <RemoteValue T>
void DynamicVariable<T>::Set(std::string_view key, T value) {
  ValuesOf<T>().AddOrSet(key, std::move(value), /*allowNew=*/true);
}

template <RemoteValue T>
void DynamicVariable<T>::Clear() {
  ValuesOf<T>().Clear();
}

template class DynamicVariable<bool>;
template class DynamicVariable<int>;
template class DynamicVariable<double>;
template class DynamicVariable<std::string>;

}  // namespace sdk::Tarvik
