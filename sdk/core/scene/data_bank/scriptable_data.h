#pragma once

#include <optional>
#include <span>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "sdk/core/scene/data_bank/providers.h"
#include "sdk/core/scene/data_bank/raw_data.h"

namespace sdk {

/// An asset that gives a value asset its first value.
template <class T>
class DataInitialisation : public engine::Asset {
 public:
  virtual T GetInitialValue() const = 0;
};

/// Registered as "DefaultIntInitialisation" and so on.
template <class T>
class SerialisedDataInitialisation final : public DataInitialisation<T> {
 public:
  static void Describe(engine::Type<SerialisedDataInitialisation>& type) {
    type.template Base<DataInitialisation<T>>();
    type.Field("m_initialValue", &SerialisedDataInitialisation::m_initialValue).Optional();
  }

  T GetInitialValue() const override { return m_initialValue; }

 private:
  T m_initialValue{};
};

/// A value asset, for those who do not know its type.
class ScriptableDataBase : public ReferenceBase {
 public:
  static void Describe(engine::Type<ScriptableDataBase>& type);

  virtual RawData RawValue() const = 0;
  virtual const std::type_info& GetValueType() const = 0;
  HandlerSet<RawData>& OnRawValueChange() const { return EventProvider<RawData>::Handlers(Key()); }
  std::string ToString() const { return ToText(RawValue()); }

  /// Puts the asset's preprocessors in place and sets its initial value, if it has one. Runs when the asset is read.
  virtual void Load() = 0;

  std::string Description;

 private:
  void OnLoad() override { Load(); }
};

/// An asset that stands for a value of the data bank. Assets and accessors of one name share that value.
template <class T>
class ScriptableData : public ScriptableDataBase {
 public:
  static void Describe(engine::Type<ScriptableData>& type) {
    type.template Base<ScriptableDataBase>();
    type.Field("_preprocessors", &ScriptableData::_preprocessors);
    type.Field("_initialisation", &ScriptableData::_initialisation).Optional();
    type.Operation("SetValue", &ScriptableData::SetValue);
  }

  /// Zero, false or empty until something was stored.
  T Value() const { return TryGetValue().value_or(T{}); }
  std::optional<T> TryGetValue() const { return DataProvider<T>::TryGetValue(Key()); }
  void SetValue(T value) { DataProvider<T>::SetValue(Key(), std::move(value)); }
  HandlerSet<T>& OnValueChange() const { return EventProvider<T>::Handlers(Key()); }

  RawData RawValue() const override { return {Value()}; }
  const std::type_info& GetValueType() const override { return typeid(T); }

  void Load() override {
    OnValueChange().Subscribe(this, &ScriptableData::MirrorAsRaw);
    LoadPreprocessors();
    if (_initialisation) SetValue(_initialisation->GetInitialValue());
  }

  void LoadPreprocessors() {
    for (DataPreprocessor<T>* own : _preprocessors) Preprocessors<T>::RemovePreprocessor(Key(), own);
    for (DataPreprocessor<T>* own : _preprocessors) Preprocessors<T>::AddPreprocessor(Key(), own);
  }

 private:
  void MirrorAsRaw(const T& value) { DataProvider<RawData>::SetValue(Key(), {value}); }

  typename Preprocessors<T>::List _preprocessors;
  engine::Ref<DataInitialisation<T>> _initialisation;
};

class BoolScriptableData : public ScriptableData<bool> {
 public:
  static void Describe(engine::Type<BoolScriptableData>& type);

  void Toggle() { SetValue(!Value()); }
};

/// Its arithmetic wraps round.
class IntScriptableData : public ScriptableData<int> {
 public:
  static void Describe(engine::Type<IntScriptableData>& type);

  void Add(int amount) { SetValue(static_cast<int>(std::int64_t{Value()} + amount)); }
  void Multiply(int factor) { SetValue(static_cast<int>(std::int64_t{Value()} * factor)); }
};

/// A real number or a vector, whose arithmetic goes axis by axis.
template <class T>
class ArithmeticScriptableData : public ScriptableData<T> {
 public:
  static constexpr bool kIsVector = !std::is_arithmetic_v<T>;

  static void Describe(engine::Type<ArithmeticScriptableData>& type) {
    type.template Base<ScriptableData<T>>();
    type.Operation("Add", &ArithmeticScriptableData::Add);
    type.Operation("Multiply", &ArithmeticScriptableData::Multiply);
    if constexpr (kIsVector) type.Operation("Set", &ArithmeticScriptableData::Set);
  }

  void Add(T amount) { this->SetValue(this->Value() + amount); }
  void Multiply(T factor) { this->SetValue(this->Value() * factor); }
  /// Takes the object's world position.
  void Set(engine::Object* object) requires kIsVector { this->SetValue(T(object->Position())); }
};

class StringScriptableData : public ScriptableData<std::string> {
 public:
  static void Describe(engine::Type<StringScriptableData>& type);

  void FromObject(const RawData& data) { SetValue(ToText(data)); }
  void Concatenate(const std::string& text) { SetValue(Value() + text); }
  /// Uses the value as a format for `FormatData`.
  std::string Format(std::span<const RawData> arguments) const { return FormatData(Value(), arguments); }
};

using FloatScriptableData = ArithmeticScriptableData<float>;
using Vector2ScriptableData = ArithmeticScriptableData<engine::Vec2>;
using Vector3ScriptableData = ArithmeticScriptableData<engine::Vec3>;
using QuaternionScriptableData = ScriptableData<engine::Quat>;
using TransformScriptableData = ScriptableData<engine::Ref<engine::Object>>;

/// A list of value assets that get their initial values before the first scene.
class Blackboard final : public engine::Asset {
 public:
  static void Describe(engine::Type<Blackboard>& type);

  /// Reads every file in "tables/blackboards", and loads the assets of all blackboards that are known by then.
  static void LoadAll();

 private:
  std::vector<engine::Ref<ScriptableDataBase>> dataKeys;
};

}  // namespace sdk
