#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "sdk/core/scene/data_bank/accessors.h"
#include "sdk/core/scene/data_bank/scriptable_data.h"

namespace sdk {

/// Formats a value of the data bank whenever it changes, and when the link is enabled. Bind `onDataChanged` to a text.
class TextLinkBase : public engine::Component {
 public:
  static void Describe(engine::Type<TextLinkBase>& type);

  /// As `FormatData` takes it.
  std::string format = "{0}";
  engine::Event<std::string> onDataChanged;

 protected:
  void Show(const RawData& value) { onDataChanged.Raise(FormatData(format, {&value, 1})); }
};

class TextDataLink final : public TextLinkBase {
 public:
  static void Describe(engine::Type<TextDataLink>& type);

  /// Follows another asset from now on.
  void Set(ScriptableDataBase* newData);

 private:
  void OnEnable() override;
  void OnDisable() override;

  engine::Ref<ScriptableDataBase> data;
};

template <class T>
class TextAccessorLink final : public TextLinkBase {
 public:
  static void Describe(engine::Type<TextAccessorLink>& type) {
    type.template Base<TextLinkBase>();
    type.Field("data", &TextAccessorLink::data);
  }

 private:
  void OnEnable() override {
    data.OnValueChange().Subscribe(this, [this](const T& value) { Show({value}); });
    if (const auto value = data.TryGetValue()) Show({*value});
  }
  void OnDisable() override { data.OnValueChange().Unsubscribe(this); }

  DataAccessor<T> data;
};

using TextIntAccessorLink = TextAccessorLink<int>;

}  // namespace sdk
