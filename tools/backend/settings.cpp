/*
 * Turns the text of the settings file into Settings. The Describe methods tie the keys of the file
 * to the members, and the reader that Parse runs goes by them. A fault ends in an exception, so a
 * caller never gets half-read settings.
 */
#include "tools/backend/settings.h"

#include <stdexcept>

#include "engine/core/text.h"
#include "engine/data/json_mapping.h"

namespace backend {

// The strings are the keys that existing files use; a member can be renamed freely, a key can't.
void Segment::Describe(engine::Type<Segment>& type) {
  type.Field("name", &Segment::name);
  type.Field("test", &Segment::test);
  type.Field("users", &Segment::users);
  type.Field("attributes", &Segment::attributes);
  type.Field("percent", &Segment::percent);
  type.Field("groups", &Segment::groups);
  type.Field("variants", &Segment::variants);
}

void Settings::Describe(engine::Type<Settings>& type) {
  type.Field("groups", &Settings::groups);
  type.Field("groupTypes", &Settings::groupTypes);
  type.Field("segments", &Settings::segments);
  type.Field("refreshEvents", &Settings::refreshEvents);
  type.Field("fault", &Settings::fault);
}

Settings Settings::Parse(std::string_view text) {
  std::string error;
  const std::optional<engine::Json> json = engine::ParseJson(text, &error);
  if (!json) throw std::runtime_error(error);
  Settings settings;
  engine::JsonReader reader({.strict = true});
  reader.Read(*json, settings);
  // Joined into one message, so a person can mend several mistakes at once.
  if (!reader.Problems().empty()) throw std::runtime_error(engine::Join(reader.Problems(), "; "));
  return settings;
}

std::string Settings::TypeOf(const std::string& groupId) const {
  // Without an entry in `groupTypes`, a group "ads" has the type "ads".
  const std::string* type = groupTypes.Find(groupId);
  return type ? *type : groupId;
}

}  // namespace backend
