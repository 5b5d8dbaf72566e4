#pragma once

#include "engine/core/global.h"

#include <map>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "sdk/core/scene/data_bank/data_key.h"
#include "sdk/core/scene/data_bank/handler_set.h"

// The data bank's stores: one of each for every value type, for the life of the process. Main thread only.
// Handlers run inside the call that sets or invokes, and may themselves subscribe, set and invoke.
namespace sdk {

/// Events by key. `EventProvider<>` holds those without a payload.
template <class... Payload>
class EventProvider {
 public:
  /// The set keeps its address for good.
  static HandlerSet<Payload...>& Handlers(const DataKey& key) { return Events()[key]; }

  template <class Owner, class Handler>
  static void RegisterEvent(const DataKey& key, Owner* owner, Handler handler) {
    Handlers(key).Subscribe(owner, std::move(handler));
  }
  static void UnregisterEvent(const DataKey& key, const engine::Tracked* owner) { Handlers(key).Unsubscribe(owner); }

  static void Invoke(const DataKey& key, const Payload&... payload) {
    if (const auto found = Events().find(key); found != Events().end()) found->second.Raise(payload...);
  }

  /// Removes every handler.
  static void Initialise() {
    for (auto& [key, handlers] : Events()) handlers.Clear();
  }

 private:
  static auto& Events() {
    struct Kept {
      std::map<DataKey, HandlerSet<Payload...>> events;
    };
    return engine::Global<Kept>().events;
  }
};

/// An asset that changes values on their way into the store, such as by clamping them.
template <class T>
class DataPreprocessor : public engine::Asset {
 public:
  virtual T Process(T value) const = 0;
};

template <class T>
class Preprocessors {
 public:
  using List = std::vector<engine::Ref<DataPreprocessor<T>>>;

  static void AddPreprocessor(const DataKey& key, DataPreprocessor<T>* preprocessor) {
    if (preprocessor) Values()[key].push_back(preprocessor);
  }
  static void RemovePreprocessor(const DataKey& key, DataPreprocessor<T>* preprocessor) {
    if (HasPreprocessor(key)) std::erase(Values()[key], preprocessor);
  }
  static bool HasPreprocessor(const DataKey& key) { return Values().contains(key); }
  static List GetPreprocessors(const DataKey& key) { return HasPreprocessor(key) ? Values()[key] : List(); }

 private:
  static auto& Values() {
    struct Kept {
      std::map<DataKey, List> values;
    };
    return engine::Global<Kept>().values;
  }
};

/// Values by key. A change is announced as the `EventProvider<T>` event of the same key.
template <class T>
class DataProvider {
 public:
  /// Throws `std::out_of_range` when the key holds no value.
  static T GetValue(const DataKey& key) { return Values().at(key); }
  static std::optional<T> TryGetValue(const DataKey& key) {
    const auto found = Values().find(key);
    return found == Values().end() ? std::nullopt : std::optional(found->second);
  }

  /// Passes the value through the key's preprocessors. Nobody hears of a result that equals the stored value.
  static void SetValue(const DataKey& key, T value) {
    for (DataPreprocessor<T>* preprocessor : Preprocessors<T>::GetPreprocessors(key)) {
      if (preprocessor) value = preprocessor->Process(std::move(value));
    }
    if (TryGetValue(key) == value) return;
    Values().insert_or_assign(key, value);
    EventProvider<T>::Invoke(key, value);
  }

  template <class Owner, class Handler>
  static void RegisterOnValueChange(const DataKey& key, Owner* owner, Handler handler) {
    EventProvider<T>::RegisterEvent(key, owner, std::move(handler));
  }
  static void UnregisterOnValueChange(const DataKey& key, const engine::Tracked* owner) {
    EventProvider<T>::UnregisterEvent(key, owner);
  }

 private:
  static auto& Values() {
    struct Kept {
      std::map<DataKey, T> values;
    };
    return engine::Global<Kept>().values;
  }
};

}  // namespace sdk
