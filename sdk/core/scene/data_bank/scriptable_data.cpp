/*
 * Registers the value assets' fields and operations with the engine's type system, and loads the
 * blackboards that list such assets. Each Describe names its base, so a derived type adds only its
 * own operations.
 */
#include "sdk/core/scene/data_bank/scriptable_data.h"

#include <string_view>

#include "engine/data/data_files.h"

namespace sdk {

void ScriptableDataBase::Describe(engine::Type<ScriptableDataBase>& type) {
  type.Base<ReferenceBase>();
  type.Field("Description", &ScriptableDataBase::Description);
}

void BoolScriptableData::Describe(engine::Type<BoolScriptableData>& type) {
  type.Base<ScriptableData<bool>>();
  type.Operation("Toggle", &BoolScriptableData::Toggle);
}

void IntScriptableData::Describe(engine::Type<IntScriptableData>& type) {
  type.Base<ScriptableData<int>>();
  type.Operation("Add", &IntScriptableData::Add);
  type.Operation("Multiply", &IntScriptableData::Multiply);
}

void StringScriptableData::Describe(engine::Type<StringScriptableData>& type) {
  type.Base<ScriptableData<std::string>>();
  type.Operation("FromObject", &StringScriptableData::FromObject);
  type.Operation("Concatenate", &StringScriptableData::Concatenate);
}

void Blackboard::Describe(engine::Type<Blackboard>& type) { type.Field("dataKeys", &Blackboard::dataKeys); }

void Blackboard::LoadAll() {
  constexpr std::string_view kExtension = ".json";
  for (const std::string& file : engine::DataFiles::List("tables/blackboards", kExtension)) {
    // The extension is cut off, as assets are loaded by their path without it.
    engine::Assets::Load<Blackboard>(file.substr(0, file.size() - kExtension.size()));
  }
  // A second pass, once all files are read, so that it also covers blackboards loaded from
  // elsewhere. Empty entries are skipped.
  for (const Blackboard* blackboard : engine::Assets::Loaded<Blackboard>()) {
    for (ScriptableDataBase* data : blackboard->dataKeys) {
      if (data) data->Load();
    }
  }
}

}  // namespace sdk
