/*
 * Keeps a text in step with a value asset by listening to its raw value while the link is enabled.
 */
#include "sdk/core/scene/data_bank/text_links.h"

namespace sdk {

void TextLinkBase::Describe(engine::Type<TextLinkBase>& type) {
  type.Field("format", &TextLinkBase::format);
  type.Field("onDataChanged", &TextLinkBase::onDataChanged);
}

void TextDataLink::Describe(engine::Type<TextDataLink>& type) {
  type.Base<TextLinkBase>();
  type.Field("data", &TextDataLink::data).Optional();
  type.Operation("Set", &TextDataLink::Set);
}

void TextDataLink::Set(ScriptableDataBase* newData) {
  // Must run while `data` is still the old asset, or the old subscription would stay.
  OnDisable();
  data = newData;
  OnEnable();
}

void TextDataLink::OnEnable() {
  if (!data) return;
  data->OnRawValueChange().Subscribe(this, &TextDataLink::Show);
  // The subscription reports only later changes.
  Show(data->RawValue());
}

void TextDataLink::OnDisable() {
  if (data) data->OnRawValueChange().Unsubscribe(this);
}

}  // namespace sdk
