#pragma once

#include <functional>
#include <string>

#include "sdk/core/scene/data_bank/accessors.h"
#include "sdk/core/scene/data_bank/scriptable_data.h"

// Two ways to keep data-bank values in the preference store. Main thread only.
namespace sdk {

/// Keeps all registered keys of one type, `int` or `bool`, as one JSON object, which is written when the app loses the
/// focus or quits. Stored text that cannot be read is logged and counts as empty.
template <class T>
class DataBankSaver {
 public:
  /// Restores the key's saved value, if it has one, and follows its changes from now on.
  static void RegisterKeyForPersistence(const std::string& key);
};

template <class T>
void RegisterForPersistence(const ScriptableData<T>& data) {
  DataBankSaver<T>::RegisterKeyForPersistence(data.KeyName());
}
template <class T>
void RegisterForPersistence(const DataAccessor<T>& accessor) {
  DataBankSaver<T>::RegisterKeyForPersistence(accessor.KeyName());
}

/// Keeps each value under a preference key of its own name, set at every change.
class SaveData {
 public:
  /// These load the value at once, so it can be read from then on.
  static void RegisterSavedDataBank(const BoolDataAccessor& accessor, bool defaultValue);
  static void RegisterSavedDataBank(const IntDataAccessor& accessor, int defaultValue);
  /// A stored number outside `lowest` to `highest`, which the game does not write, is read as the nearer end.
  static void RegisterSavedDataBank(const IntDataAccessor& accessor, int defaultValue, int lowest, int highest);
  static void RegisterSavedDataBank(ScriptableData<int>& data, int defaultValue);

  /// Calls `save` at every change of `data`, an asset or an accessor, and sets it to what `load` gives.
  template <class Data, class Save, class Load>
  static void RegisterData(Data& data, Save save, Load load) {
    data.OnValueChange().Subscribe(engine::Process(), std::move(save));
    data.SetValue(load());
  }
};

}  // namespace sdk
