/*
 * Reads and writes values of types known only at run time, by walking a `ValueType` description
 * and the JSON side by side. `ReadValue` and `WriteValue` switch on the kind and call themselves
 * again, through the helpers, for whatever a container holds. While reading, a `Step` extends the
 * path for each member or item, and `Fail` stores its message under that path. A bad member of a
 * record, list or map is noted and its neighbours are still read, so one pass can gather several
 * problems.
 */
#include "engine/data/json_mapping.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <unordered_map>

#include "engine/core/number_text.h"
#include "engine/core/text.h"

namespace engine {
namespace {

using Kind = ValueType::Kind;

/// Also of a number such as 3.0.
std::optional<std::int64_t> WholeNumber(const Json& json) {
  // This check has to come first, because the library counts unsigned numbers as integers too:
  // 9223372036854775808 would pass the next line and wrap to a negative value.
  if (json.is_number_unsigned() && !std::in_range<std::int64_t>(json.get<std::uint64_t>())) return std::nullopt;
  if (json.is_number_integer()) return json.get<std::int64_t>();
  if (!json.is_number_float()) return std::nullopt;
  const double number = json.get<double>();
  // 3.0 passes and 3.5 does not. NaN differs from its own truncation, and infinity fails the
  // bound, which keeps the cast below defined.
  if (number != std::trunc(number) || std::abs(number) >= 0x1p63) return std::nullopt;
  return static_cast<std::int64_t>(number);
}

/// The name of a member, as the JSON that a key of `type` is read from.
Json KeyAsJson(const std::string& name, const ValueType& type) {
  // JSON names are always text, so "12" becomes the number 12 for an integer or enum key. A name
  // that is no number stays text, and the reader of the key then accepts or reports it.
  const bool isNumeric = type.GetKind() == Kind::kInteger || type.GetKind() == Kind::kEnum;
  const std::optional<std::int64_t> number = isNumeric ? ParseNumber<std::int64_t>(name) : std::nullopt;
  return number ? Json(*number) : Json(name);
}

}  // namespace

// Keeps the length from before the name is added. The first name gets no dot, so nested steps give
// paths such as "items.3.name".
JsonReader::Step::Step(JsonReader& reader, std::string_view name) : reader(reader), length(reader.path.size()) {
  if (length > 0) reader.path += '.';
  reader.path += name;
}

// Always returns false, so that a caller can report and give up in one `return`.
bool JsonReader::Fail(std::string_view problem) {
  problems.push_back(path.empty() ? std::string(problem) : path + ": " + std::string(problem));
  return false;
}

bool JsonReader::Expected(std::string_view form, const Json& json) {
  // Only the kind is named: the value may be a secret, and problems get logged.
  return Fail("expected " + std::string(form) + ", not this " + json.type_name());
}

// `value` must point at an object of the very type that `type` describes, since the casts check
// nothing. True does not mean free of problems: a record, list or map returns it even if some of
// its members failed.
bool JsonReader::ReadValue(const Json& json, const ValueType& type, void* value) {
  switch (type.GetKind()) {
    case Kind::kBool:
      if (!json.is_boolean()) return Expected("true or false", json);
      *static_cast<bool*>(value) = json.get<bool>();
      return true;
    case Kind::kFloat: {
      if (!json.is_number()) return Expected("a number", json);
      // Casting a double beyond the range of float is undefined, so 1e300 is first brought down to
      // the largest float.
      constexpr double kLargest = std::numeric_limits<float>::max();
      *static_cast<float*>(value) = static_cast<float>(std::clamp(json.get<double>(), -kLargest, kLargest));
      return true;
    }
    case Kind::kDouble:
      if (!json.is_number()) return Expected("a number", json);
      *static_cast<double*>(value) = json.get<double>();
      return true;
    case Kind::kString:
      if (!json.is_string()) return Expected("a text", json);
      *static_cast<std::string*>(value) = json.get_ref<const std::string&>();
      return true;
    case Kind::kInteger:
      return ReadInteger(json, type.As<IntegerType>(), value);
    case Kind::kEnum:
      return ReadEnum(json, type.As<EnumType>(), value);
    case Kind::kCustom:
      return type.As<CustomType>().Read(json, value) || Expected("another value", json);
    case Kind::kRecord:
      return ReadRecord(json, type.As<RecordType>().Info(), value);
    case Kind::kList:
      return ReadList(json, type.As<ListType>(), value);
    case Kind::kMap:
      return ReadMap(json, type.As<MapType>(), value);
    case Kind::kOptional:
      return ReadOptional(json, type.As<OptionalType>(), value);
    case Kind::kOwned:
      return ReadOwned(json, type.As<OwnedType>(), value);
    case Kind::kReference:
    case Kind::kEvent:
      break;
  }
  return Fail("only scene data can set this");
}

bool JsonReader::ReadInteger(const Json& json, const IntegerType& type, void* value) {
  const std::optional<std::int64_t> number = WholeNumber(json);
  // `Set` is not called without a whole number, and its refusal is reported with the same message.
  return (number && type.Set(value, *number)) || Expected("a whole number in range", json);
}

bool JsonReader::ReadEnum(const Json& json, const EnumType& type, void* value) {
  // Numbers are accepted for enums only when the rules are not strict; they then take the same way
  // as plain integers.
  if (!json.is_string()) return rules.strict ? Expected("a name", json) : ReadInteger(json, type, value);
  const auto& name = json.get_ref<const std::string&>();
  // The exact name is tried before the loop, so where two members differ only in case, the one
  // spelled alike wins over the one listed first.
  if (const auto exact = type.Info().ValueOf(name)) return type.Set(value, *exact);

  std::vector<std::string_view> names;
  for (const EnumInfo::Member& member : type.Info().Members()) {
    if (!rules.strict && EqualsIgnoreCase(member.name, name)) return type.Set(value, member.value);
    names.push_back(member.name);
  }
  return Fail("\"" + name + "\" is none of " + Join(names, ", "));
}

const FieldInfo* JsonReader::MatchField(const TypeInfo& type, std::string_view name) const {
  const FieldInfo* exact = type.FindField(name);
  if (exact || rules.strict) return exact;
  const auto loose = std::ranges::find_if(type.fields, [&](const auto& f) { return EqualsIgnoreCase(f.name, name); });
  return loose == type.fields.end() ? nullptr : &*loose;
}

// Goes by the members of the JSON, not by the fields, so a field that the JSON does not mention
// keeps its value. `afterRead` runs once they have all been visited, even if some failed.
bool JsonReader::ReadRecord(const Json& json, const TypeInfo& type, void* record) {
  if (!json.is_object()) return Expected("an object", json);
  for (const auto& [name, member] : json.get_ref<const Json::object_t&>()) {
    const Step step(*this, name);
    if (const FieldInfo* field = MatchField(type, name)) {
      field->Change(record, [&, &member = member](void* value) { return ReadField(member, *field, value); });
    } else if (rules.strict && name != rules.typeKey && !IsOwnMember(type, name)) {
      Fail("no such field");
    }
  }
  if (type.afterRead) type.afterRead(record);
  return true;
}

bool JsonReader::ReadList(const Json& json, const ListType& type, void* value) {
  if (!json.is_array()) return Expected("a list", json);
  // Old items survive only in a vector and only with the append rule. The shape was checked
  // before, so JSON that is no list leaves the old content alone.
  if (!rules.appendToVectors || !type.IsVector()) type.Clear(value);
  for (std::size_t index = 0; index < json.size(); ++index) {
    const Step step(*this, std::to_string(index));
    const std::shared_ptr<void> item = type.Item().New();
    // Each item is read into a fresh object and put into the list only on success. A failed item
    // has reported its own problem and never reaches "one too many".
    if (ReadValue(json[index], type.Item(), item.get()) && !type.Put(value, index, item.get())) Fail("one too many");
  }
  return true;
}

bool JsonReader::ReadMap(const Json& json, const MapType& type, void* value) {
  if (!json.is_object()) return Expected("an object", json);
  type.Clear(value);
  for (const auto& [name, member] : json.get_ref<const Json::object_t&>()) {
    const Step step(*this, name);
    const std::shared_ptr<void> key = type.Key().New();
    const std::shared_ptr<void> item = type.Item().New();
    // An entry needs both halves: if the key fails, the item is not even read, and the entry is
    // left out while the others go in.
    if (ReadValue(KeyAsJson(name, type.Key()), type.Key(), key.get()) && ReadValue(member, type.Item(), item.get())) {
      type.Put(value, key.get(), item.get());
    }
  }
  return true;
}

bool JsonReader::ReadOptional(const Json& json, const OptionalType& type, void* value) {
  if (json.is_null()) {
    type.Set(value, nullptr);
    return true;
  }
  // A present item is read in place, so a record in it keeps the fields that the JSON leaves out.
  // Otherwise a new item is read apart and set only on success, so a failure leaves the optional
  // empty.
  if (void* present = type.Get(value)) return ReadValue(json, type.Item(), present);
  const std::shared_ptr<void> item = type.Item().New();
  if (!ReadValue(json, type.Item(), item.get())) return false;
  type.Set(value, item.get());
  return true;
}

bool JsonReader::ReadOwned(const Json& json, const OwnedType& type, void* value) {
  if (json.is_null()) {
    type.Adopt(value, nullptr);
    return true;
  }
  if (!json.is_object()) return Expected("an object", json);
  const TypeInfo* chosen = ChooseType(json, type.Declared());
  if (!chosen) return false;

  const OwnedType::Target present = type.Get(value);
  // With the type unchanged, the object is updated where it is and unmentioned fields survive;
  // another type needs a new object.
  if (present.address && *present.type == *chosen->id) return ReadRecord(json, *chosen, present.address);
  if (!chosen->create) return Fail("needs a \"" + std::string(rules.typeKey) + "\" that can be made");
  void* record = chosen->create();
  // The owner gets the object before it is read, so it keeps it even when members fail. It is
  // handed over as the declared type, whose address may differ from that of the whole object,
  // while `ReadRecord` needs the address that fits `chosen`.
  type.Adopt(value, chosen->Cast(record, type.Declared()));
  return ReadRecord(json, *chosen, record);
}

const TypeInfo* JsonReader::ResolveType(std::string_view name) const {
  // Keeps what stands before the first comma: "Enemy, Game" looks up "Enemy".
  return FindType(Trim(name.substr(0, name.find(','))));
}

const TypeInfo* JsonReader::ChooseType(const Json& json, const TypeInfo& declared) {
  const Json* name = FindMember(json, rules.typeKey);
  // If the declared type has a field named like the type key, the member is ordinary data and
  // chooses nothing.
  if (!name || declared.FindField(rules.typeKey)) return &declared;
  const TypeInfo* named = name->is_string() ? ResolveType(name->get_ref<const std::string&>()) : nullptr;
  if (named && named->IsA(declared)) return named;
  Fail("the type " + DumpJson(*name) + " is unknown or does not fit");
  return nullptr;
}

void JsonWriter::WriteValue(const ValueType& type, const void* value, Json& json) const {
  switch (type.GetKind()) {
    case Kind::kBool:
      json = *static_cast<const bool*>(value);
      break;
    case Kind::kFloat:
      json = JsonFromFloat(*static_cast<const float*>(value));
      break;
    case Kind::kDouble:
      json = *static_cast<const double*>(value);
      break;
    case Kind::kString:
      json = *static_cast<const std::string*>(value);
      break;
    case Kind::kInteger:
      json = type.As<IntegerType>().Get(value);
      break;
    case Kind::kEnum: {
      const std::int64_t number = type.As<EnumType>().Get(value);
      // An empty name makes the number be written instead, which `ReadEnum` takes back only when
      // its rules are not strict.
      const std::string_view name = rules.enumsByName ? type.As<EnumType>().Info().NameOf(number) : "";
      json = name.empty() ? Json(number) : Json(name);
      break;
    }
    case Kind::kCustom:
      type.As<CustomType>().Write(value, json);
      break;
    case Kind::kRecord:
      json = Json::object();
      WriteRecord(type.As<RecordType>().Info(), value, json);
      break;
    case Kind::kList: {
      const auto& list = type.As<ListType>();
      json = Json::array();
      // The new item is appended as null and filled in place, which spares a copy of nested
      // values.
      list.ForEach(value, [&](const void* item) { WriteValue(list.Item(), item, json.emplace_back()); });
      break;
    }
    case Kind::kMap:
      WriteMap(type.As<MapType>(), value, json);
      break;
    case Kind::kOptional: {
      const auto& optional = type.As<OptionalType>();
      json = nullptr;
      if (const void* item = optional.Get(value)) WriteValue(optional.Item(), item, json);
      break;
    }
    case Kind::kOwned:
      WriteOwned(type.As<OwnedType>(), value, json);
      break;
    case Kind::kReference:
    case Kind::kEvent:
      json = nullptr;
      break;
  }
}

void JsonWriter::WriteRecord(const TypeInfo& type, const void* record, Json& json) const {
  for (const FieldInfo& field : type.fields) {
    if (field.type->GetKind() == Kind::kReference || field.type->GetKind() == Kind::kEvent) continue;
    Json member;
    field.Read(record, [&](const void* value) { WriteValue(*field.type, value, member); });
    // With `omitNulls`, an empty optional leaves no trace, so reading the result into a record
    // that holds a value there will not clear it.
    if (!member.is_null() || !rules.omitNulls) json[std::string(field.name)] = std::move(member);
  }
}

void JsonWriter::WriteMap(const MapType& type, const void* value, Json& json) const {
  json = Json::object();
  // The object's own insertion looks through every member before the new one; a map read from a file may be large,
  // so the members are found through an index. Two keys of one text share a member, the later value winning.
  auto& members = static_cast<Json::object_t::Container&>(json.get_ref<Json::object_t&>());
  std::unordered_map<std::string, std::size_t> index;
  type.ForEach(value, [&](const void* key, const void* item) {
    Json name;
    // Keys are written with enum names whatever this writer's own rules say.
    JsonWriter(Rules{.enumsByName = true}).WriteValue(type.Key(), key, name);
    // Text serves as the name directly; other keys use their JSON text, so 7 becomes "7", which
    // `KeyAsJson` turns back into a number.
    std::string text = name.is_string() ? name.get<std::string>() : DumpJson(name);
    // The index stores places rather than pointers, because `members` may move its elements as it
    // grows. `text` is copied here and so can be moved from below.
    const auto [entry, isNew] = index.try_emplace(text, members.size());
    if (isNew) members.emplace_back(std::move(text), nullptr);
    WriteValue(type.Item(), item, members[entry->second].second);
  });
}

void JsonWriter::WriteOwned(const OwnedType& type, const void* value, Json& json) const {
  json = nullptr;
  const OwnedType::Target target = type.Get(value);
  if (!target.address) return;
  const bool isDeclared = *target.type == *type.Declared().id;
  const TypeInfo* actual = isDeclared ? &type.Declared() : FindType(*target.type);
  // An object of an unregistered subclass could not be read back.
  if (!actual) return;
  json = Json::object();
  // The type is named only if it differs from the declared one, which `ChooseType` assumes when
  // the name is missing.
  if (!isDeclared) json[std::string(rules.typeKey)] = TypeName(*actual);
  WriteRecord(*actual, target.address, json);
}

}  // namespace engine
