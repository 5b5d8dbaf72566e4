#include "game/run/save/save_xml.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>
#include <optional>
#include <pugixml.hpp>
#include <sstream>
#include <stdexcept>

#include "engine/core/clock.h"
#include "engine/core/number_text.h"
#include "engine/core/text.h"

namespace game {
namespace {

using engine::DateTime;
using engine::ValueType;
using Kind = ValueType::Kind;

constexpr float kInfinity = std::numeric_limits<float>::infinity();

/// The element of each item of a list or a map.
std::string ItemName(const ValueType& type) {
  switch (type.GetKind()) {
    case Kind::kBool:
      return "boolean";
    case Kind::kInteger:
      return "int";
    case Kind::kEnum:
      return std::string(type.As<engine::EnumType>().Info().Name());
    case Kind::kRecord:
      return type.As<engine::RecordType>().Info().name;
    default:
      throw std::logic_error("The save file has no name for such an item.");
  }
}

std::string PairName(const engine::MapType& map) { return "ValueTupleOf" + ItemName(map.Key()) + ItemName(map.Item()); }

std::string FloatText(float value) {
  if (std::isinf(value)) return value > 0 ? "INF" : "-INF";
  return engine::NumberText(value);
}

std::optional<float> ParseFloat(std::string_view text) {
  if (text == "INF") return kInfinity;
  if (text == "-INF") return -kInfinity;
  if (text == "NaN") return std::numeric_limits<float>::quiet_NaN();
  return engine::ParseNumber<float>(text);
}

std::string DateText(DateTime local) {
  if (local == DateTime::Min()) return local.ToIso();
  // The offset is a function of universal time, which the first look-up gives to within a change of season.
  return local.ToIso(engine::Clock::UtcOffset(local - engine::Clock::UtcOffset(local)));
}

std::optional<DateTime> ParseDate(std::string_view text) {
  const std::optional<DateTime> utc = DateTime::ParseIso(text);
  return utc ? DateTime::ParseIso(text, engine::Clock::UtcOffset(*utc)) : std::nullopt;
}

std::optional<bool> ParseBoolean(std::string_view text) {
  if (text == "true" || text == "1") return true;
  if (text == "false" || text == "0") return false;
  return std::nullopt;
}

std::string LeafText(const ValueType& type, const void* value) {
  if (type.Is<bool>()) return *static_cast<const bool*>(value) ? "true" : "false";
  if (type.Is<float>()) return FloatText(*static_cast<const float*>(value));
  if (type.Is<std::string>()) return *static_cast<const std::string*>(value);
  if (type.Is<DateTime>()) return DateText(*static_cast<const DateTime*>(value));
  if (type.GetKind() == Kind::kInteger) return engine::NumberText(type.As<engine::IntegerType>().Get(value));
  if (type.GetKind() != Kind::kEnum) throw std::logic_error("The save file has no form for such a value.");

  // A number that is no member would make the whole file unreadable.
  const auto& enumeration = type.As<engine::EnumType>();
  const std::string_view name = enumeration.Info().NameOf(enumeration.Get(value));
  if (name.empty()) throw std::runtime_error(fmt::format("A {} is out of range.", enumeration.Info().Name()));
  return std::string(name);
}

template <class T>
bool Assign(void* value, const std::optional<T>& parsed) {
  if (parsed) *static_cast<T*>(value) = *parsed;
  return parsed.has_value();
}

bool ReadLeaf(std::string_view rawText, const ValueType& type, void* value) {
  if (type.Is<std::string>()) return Assign<std::string>(value, std::string(rawText));
  const std::string_view text = engine::Trim(rawText);
  if (type.Is<bool>()) return Assign(value, ParseBoolean(text));
  if (type.Is<float>()) return Assign(value, ParseFloat(text));
  if (type.Is<DateTime>()) return Assign(value, ParseDate(text));

  std::optional<std::int64_t> number;
  if (type.GetKind() == Kind::kInteger) number = engine::ParseNumber<std::int64_t>(text);
  if (type.GetKind() == Kind::kEnum) number = type.As<engine::EnumType>().Info().ValueOf(text);
  return number && type.As<engine::IntegerType>().Set(value, *number);
}

void WriteElement(pugi::xml_node parent, const std::string& name, const ValueType& type, const void* value);

void WriteRecord(pugi::xml_node element, const engine::TypeInfo& type, const void* record) {
  for (const engine::FieldInfo& field : type.fields) {
    field.Read(record, [&](const void* value) { WriteElement(element, std::string(field.name), *field.type, value); });
  }
}

void WriteList(pugi::xml_node element, const engine::ListType& type, const void* list) {
  const std::string itemName = ItemName(type.Item());
  type.ForEach(list, [&](const void* item) { WriteElement(element, itemName, type.Item(), item); });
}

void WriteMap(pugi::xml_node element, const engine::MapType& type, const void* map) {
  const std::string pairName = PairName(type);
  type.ForEach(map, [&](const void* key, const void* item) {
    const pugi::xml_node pair = element.append_child(pairName.c_str());
    WriteElement(pair, "Item1", type.Key(), key);
    WriteElement(pair, "Item2", type.Item(), item);
  });
}

void WriteElement(pugi::xml_node parent, const std::string& name, const ValueType& type, const void* value) {
  if (type.GetKind() == Kind::kOptional) {
    const auto& optional = type.As<engine::OptionalType>();
    if (const void* item = optional.Get(value)) WriteElement(parent, name, optional.Item(), item);
    return;
  }
  const pugi::xml_node element = parent.append_child(name.c_str());
  switch (type.GetKind()) {
    case Kind::kRecord:
      return WriteRecord(element, type.As<engine::RecordType>().Info(), value);
    case Kind::kList:
      return WriteList(element, type.As<engine::ListType>(), value);
    case Kind::kMap:
      return WriteMap(element, type.As<engine::MapType>(), value);
    default:
      element.text().set(LeafText(type, value).c_str());
  }
}

void ReadElement(pugi::xml_node element, const ValueType& type, void* value);

/// A default value when `element` is missing.
std::shared_ptr<void> ReadNew(pugi::xml_node element, const ValueType& type) {
  std::shared_ptr<void> value = type.New();
  if (element) ReadElement(element, type, value.get());
  return value;
}

void ReadRecord(pugi::xml_node element, const engine::TypeInfo& type, void* record) {
  for (const engine::FieldInfo& field : type.fields) {
    const pugi::xml_node child = element.child(std::string(field.name).c_str());
    if (!child) continue;
    field.Change(record, [&](void* value) {
      ReadElement(child, *field.type, value);
      return true;
    });
  }
}

/// An array keeps its declared length, whatever the file holds.
void ReadList(pugi::xml_node element, const engine::ListType& type, void* list) {
  const std::string itemName = ItemName(type.Item());
  type.Clear(list);
  std::size_t index = 0;
  for (const pugi::xml_node child : element.children(itemName.c_str())) {
    type.Put(list, index++, ReadNew(child, type.Item()).get());
  }
}

void ReadMap(pugi::xml_node element, const engine::MapType& type, void* map) {
  const std::string pairName = PairName(type);
  type.Clear(map);
  int pairs = 0;
  for (const pugi::xml_node pair : element.children(pairName.c_str())) {
    type.Put(map, ReadNew(pair.child("Item1"), type.Key()).get(), ReadNew(pair.child("Item2"), type.Item()).get());
    ++pairs;
  }
  int entries = 0;
  type.ForEach(map, [&entries](const void*, const void*) { ++entries; });
  if (entries != pairs) throw std::runtime_error(element.path() + " holds a key twice.");
}

void ReadElement(pugi::xml_node element, const ValueType& type, void* value) {
  switch (type.GetKind()) {
    case Kind::kRecord:
      return ReadRecord(element, type.As<engine::RecordType>().Info(), value);
    case Kind::kList:
      return ReadList(element, type.As<engine::ListType>(), value);
    case Kind::kMap:
      return ReadMap(element, type.As<engine::MapType>(), value);
    case Kind::kOptional: {
      const auto& optional = type.As<engine::OptionalType>();
      return optional.Set(value, ReadNew(element, optional.Item()).get());
    }
    default:
      if (!ReadLeaf(element.child_value(), type, value)) throw std::runtime_error(element.path() + " is unreadable.");
  }
}

}  // namespace

std::string WriteXml(const engine::TypeInfo& type, const void* record) {
  pugi::xml_document document;
  pugi::xml_node declaration = document.append_child(pugi::node_declaration);
  declaration.append_attribute("version") = "1.0";
  declaration.append_attribute("encoding") = "utf-8";

  pugi::xml_node root = document.append_child(type.name.c_str());
  root.append_attribute("xmlns:xsd") = "http://www.w3.org/2001/XMLSchema";
  root.append_attribute("xmlns:xsi") = "http://www.w3.org/2001/XMLSchema-instance";
  WriteRecord(root, type, record);

  std::ostringstream text;
  document.save(text, "  ");
  return std::move(text).str();
}

void ReadXml(std::string_view text, const engine::TypeInfo& type, void* record) {
  pugi::xml_document document;
  const pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size());
  if (!parsed) throw std::runtime_error(fmt::format("{} at byte {}.", parsed.description(), parsed.offset));
  if (document.document_element().name() != type.name) throw std::runtime_error("Its root is not " + type.name + ".");
  ReadRecord(document.document_element(), type, record);
}

}  // namespace game
