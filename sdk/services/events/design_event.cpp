/*
 * Turns an event named by the game, its keys and an optional score into data and a colon-joined
 * legacy text.
 */
#include "sdk/services/events/design_event.h"

#include <nlohmann/json.hpp>

namespace sdk {

DesignEvent::DesignEvent(std::string_view eventName, const DesignDimensions& dimensions)
    : AnalyticsEvent(EventCategory::design_event, eventName), legacyText(eventName) {
  AddKey("key1", dimensions.Key1);
  AddKey("key2", dimensions.Key2);
  AddKey("key3", dimensions.Key3);
  AddKey("key4", dimensions.Key4);
  AddKey("key5", dimensions.Key5);
  if (dimensions.Score) {
    AddData("score", *dimensions.Score);
    SetLegacyValue(*dimensions.Score);
  }
}

void DesignEvent::AddKey(const char* name, const std::string& text) {
  // An empty key leaves no gap: `Shop` with `a`, an empty key and `b` gives `Shop:a:b`, while the
  // data still say `key1` and `key3`.
  if (text.empty()) return;
  AddData(name, text);
  legacyText += ":" + text;
}

engine::Json DesignEvent::GetData() const {
  engine::Json object = engine::Json::object();
  AddParameters(object, OwnData());
  return object;
}

}  // namespace sdk
