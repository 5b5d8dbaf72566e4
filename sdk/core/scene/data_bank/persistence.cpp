/*
 * Copies data-bank values to the preference store and back in two ways. `DataBankSaver` gathers
 * all keys of one type in a `SavedMap`, which is read once when first needed, updated by change
 * handlers and written as a whole on loss of focus or on quitting. `SaveData` has no map: it
 * subscribes a handler that sets one preference per change, then loads the value into the bank.
 */
#include "sdk/core/scene/data_bank/persistence.h"

#include <nlohmann/json.hpp>

#include "engine/core/application.h"
#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/core/ordered_map.h"
#include "engine/data/json_mapping.h"
#include "platform/preferences.h"
#include "sdk/services/stored_numbers.h"

namespace sdk {
namespace {

// Any type but `int` gets the boolean key, which holds up because only `int` and `bool` are
// instantiated below.
template <class T>
constexpr std::string_view kPreferenceKey = std::same_as<T, int> ? "DB_System.Int32_List" : "DB_System.Boolean_List";

/// Far more keys than the game registers for keeping (a few dozen): the rest of a longer list was not saved here.
constexpr std::size_t kMostKeys = 1000;

/// The saved values of one type, from their first use until the app quits.
template <class T>
class SavedMap final : public engine::Tracked {
 public:
  /// The app's map of this type, if it has used one.
  static std::unique_ptr<SavedMap>& Current() {
    // A local struct is a distinct type for each `T`, so `int` and `bool` get separate maps.
    struct Kept {
      std::unique_ptr<SavedMap> map;
    };
    return engine::Global<Kept>().map;
  }

  SavedMap() {
    Read();
    engine::Application::OnFocus().Subscribe(this, [this](bool hasFocus) {
      if (!hasFocus) Write();
    });
    engine::Application::OnQuit().Subscribe(this, [this] {
      Write();
      // Must come last, as it destroys this object. A registration after this builds a new map,
      // which reads the preference again.
      Current().reset();
    });
  }

  void Follow(const std::string& key) {
    // Restores before the handler is attached. On a repeated call the map already holds the latest
    // change, so the bank keeps its value.
    if (const auto saved = values.find(key); saved != values.end()) DataProvider<T>::SetValue(key, saved->second);
    // `HandlerSet` does not recognise equal lambdas, so this check is what prevents a second
    // handler for the key.
    if (!followed.insert(key).second) return;
    DataProvider<T>::RegisterOnValueChange(key, this, [this, key](T value) { values[key] = value; });
  }

 private:
  void Read() {
    if (!platform::GetPreferences().HasKey(kPreferenceKey<T>)) return;
    const auto json = engine::ParseJson(platform::GetPreferences().GetString(kPreferenceKey<T>));
    // A stored null counts as empty without an error, unlike text that does not parse or is not an
    // object.
    if (json && json->is_null()) return;
    if (!json || !json->is_object()) {
      engine::Log::Error("The preference {} is damaged: its values start afresh.", kPreferenceKey<T>);
      return;
    }
    std::size_t faulty = 0;
    std::size_t surplus = 0;
    for (const auto& [key, value] : json->items()) {
      // Only accepted values count towards the limit. With 1003 good entries, 1000 are kept and
      // `surplus` ends at 3.
      if (values.size() >= kMostKeys) {
        ++surplus;
      } else if constexpr (std::same_as<T, bool>) {
        // Numbers are not converted: a stored 1 is faulty here, not true.
        if (value.is_boolean()) {
          values[key] = value.template get<bool>();
        } else {
          ++faulty;
        }
      } else if (int number = 0; value.is_number_integer() && engine::FromJson(value, number)) {
        // Reached only by JSON integers that `FromJson` accepts as an `int`; 2.5 is counted as
        // faulty.
        values[key] = number;
      } else {
        ++faulty;
      }
    }
    if (faulty > 0) {
      engine::Log::Warning("The preference {} holds {} values of another kind or range: they are left out.",
                           kPreferenceKey<T>, faulty);
    }
    if (surplus > 0) {
      engine::Log::Warning("The preference {} holds {} values beyond the first {} that are read: they are left out.",
                           kPreferenceKey<T>, surplus, kMostKeys);
    }
  }

  void Write() const {
    // Replaces the whole stored text. Saved keys that nobody registered in this run survive,
    // because `Read` took them into `values`; entries that it left out are gone after this.
    platform::GetPreferences().SetString(kPreferenceKey<T>, engine::DumpJson(engine::ToJson(values)));
    platform::GetPreferences().Flush();
  }

  engine::OrderedMap<std::string, T> values;
  engine::OrderedSet<std::string> followed;
};

template <class Data>
void RegisterInteger(Data& data, int defaultValue) {
  // The save handler outlives this call and so captures a copy of the key. The load lambda may
  // capture by reference, because `RegisterData` runs it before returning.
  const std::string key = data.KeyName();
  SaveData::RegisterData(
      data, [key](int value) { platform::GetPreferences().SetInt(key, value); },
      [&] { return platform::GetPreferences().GetInt(key, defaultValue); });
}

}  // namespace

template <class T>
void DataBankSaver<T>::RegisterKeyForPersistence(const std::string& key) {
  std::unique_ptr<SavedMap<T>>& current = SavedMap<T>::Current();
  if (!current) current = std::make_unique<SavedMap<T>>();
  current->Follow(key);
}

// The method is defined in this source file, so another value type needs its own line here to
// link.
template class DataBankSaver<int>;
template class DataBankSaver<bool>;

// Stored as 1 or 0. Only 1 reads as true, so a stored 2 gives false; a default of true is passed
// as 1.
void SaveData::RegisterSavedDataBank(const BoolDataAccessor& accessor, bool defaultValue) {
  const std::string key = accessor.KeyName();
  RegisterData(
      accessor, [key](bool value) { platform::GetPreferences().SetInt(key, value); },
      [&] { return platform::GetPreferences().GetInt(key, defaultValue) == 1; });
}

void SaveData::RegisterSavedDataBank(const IntDataAccessor& accessor, int defaultValue) {
  RegisterInteger(accessor, defaultValue);
}

void SaveData::RegisterSavedDataBank(const IntDataAccessor& accessor, int defaultValue, int lowest, int highest) {
  const std::string key = accessor.KeyName();
  // Only loading is held to the range; later changes are saved as they come. With 0 to 10 and a
  // stored 42, the bank is set to 10, and as the handler is already subscribed, that change also
  // overwrites the 42.
  RegisterData(
      accessor, [key](int value) { platform::GetPreferences().SetInt(key, value); },
      [&] { return HeldTo(key, platform::GetPreferences().GetInt(key, defaultValue), lowest, highest); });
}

void SaveData::RegisterSavedDataBank(ScriptableData<int>& data, int defaultValue) {
  RegisterInteger(data, defaultValue);
}

}  // namespace sdk
