#include "game/run/save/save_xml.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <pugixml.hpp>
#include <sstream>
#include <stdexcept>

#include "engine/core/calendar.h"
#include "engine/core/number_text.h"
#include "engine/core/text.h"
#include "game/run/save/save_range.h"

namespace game {
namespace {

using engine::LocalTime;
using engine::ValueType;
using Kind = ValueType::Kind;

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

std::optional<double> ParseReal(std::string_view text) {
  if (text == "INF") return std::numeric_limits<double>::infinity();
  if (text == "-INF") return -std::numeric_limits<double>::infinity();
  if (text == "NaN") return std::numeric_limits<double>::quiet_NaN();
  return engine::ParseNumber<double>(text);
}

/// A moment is written as the wall time of its own instant with that instant's offset, and read back to that instant;
/// one that an older file wrote without an offset is a wall time of the device's zone.
std::optional<LocalTime> ParseDate(std::string_view text) {
  return LocalTime::ParseIso(text, &engine::Calendar::OffsetOfWall);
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
  if (type.Is<LocalTime>()) return static_cast<const LocalTime*>(value)->ToIso();
  if (type.GetKind() == Kind::kInteger) return engine::NumberText(type.As<engine::IntegerType>().Get(value));
  if (type.GetKind() != Kind::kEnum) throw std::logic_error("The save file has no form for such a value.");

  // A number that is no member would make the whole file unreadable.
  const auto& enumeration = type.As<engine::EnumType>();
  const std::string_view name = enumeration.Info().NameOf(enumeration.Get(value));
  if (name.empty()) throw std::runtime_error(fmt::format("A {} is out of range.", enumeration.Info().Name()));
  return std::string(name);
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

/// The values of a key's leaves, as in "Sniper Rare".
void AppendLeaves(pugi::xml_node element, std::string& text) {
  if (!element.first_child() || element.first_child().type() == pugi::node_pcdata) {
    text += text.empty() ? "" : " ";
    text += element.child_value();
    return;
  }
  for (const pugi::xml_node child : element.children()) AppendLeaves(child, text);
}

std::string KeyText(const ValueType& type, const void* key) {
  pugi::xml_document scratch;
  WriteElement(scratch, "Item1", type, key);
  std::string text;
  AppendLeaves(scratch.first_child(), text);
  return text;
}

/// A stored text as the log may show it: short, and in plain characters.
std::string Shown(std::string_view text) {
  constexpr std::size_t kLongest = 40;
  std::string shown;
  for (const char c : text.substr(0, kLongest)) shown += c >= ' ' && c <= '~' ? c : '?';
  if (text.size() > kLongest) shown += "...";
  return shown;
}

/// The float nearest to a number that a text gives, as a field of that type takes it, so that the text that the game
/// writes of the largest float, "3.4028235E+38", reads back as that float rather than as a number beyond it. A number
/// that no float comes near, as an infinite one, stays as it is, for the range or the reader to refuse.
double AsFloat(double number) {
  constexpr double kMost = std::numeric_limits<float>::max();
  // Half the step between the largest floats: up to it, the nearest float is the largest.
  const double halfStep =
      std::ldexp(1.0, std::numeric_limits<float>::max_exponent - std::numeric_limits<float>::digits - 1);
  if (!std::isfinite(number) || std::abs(number) >= kMost + halfStep) return number;
  return std::abs(number) > kMost ? std::copysign(kMost, number) : static_cast<double>(static_cast<float>(number));
}

/// A number beyond `range`, as its field takes it instead; nothing when it is within. NaN takes `otherwise`, or the
/// lowest value.
///
/// A float is judged as the field holds it, against the range's ends as a float would hold them, so that what the game
/// writes of a float at an end, or of the largest float, reads back within.
std::optional<double> Mended(double number, const SaveRange& range, bool isFloat) {
  const auto held = [isFloat](double value) { return isFloat ? AsFloat(value) : value; };
  if (held(number) >= held(range.min) && held(number) <= held(range.max)) return std::nullopt;
  if (std::isnan(number)) return range.otherwise.value_or(range.min);
  return range.outside.value_or(std::clamp(number, range.min, range.max));
}

std::string BeyondText(double number, const SaveRange& range, double mended) {
  return fmt::format("is {}, beyond {} to {}: it is now {}", engine::NumberText(number), engine::NumberText(range.min),
                     engine::NumberText(range.max), engine::NumberText(mended));
}

/// Walks the live values of a record, and brings each number that a `SaveRange` marks back within it.
class RangeKeeper {
 public:
  explicit RangeKeeper(std::vector<std::string>& problems) : problems(problems) {}

  void Record(const engine::TypeInfo& type, void* record, std::string& path) {
    for (const engine::FieldInfo& field : type.fields) {
      const std::size_t length = path.size();
      path += path.empty() ? "" : ".";
      path += field.name;
      field.Change(record, [&](void* value) { return Element(*field.type, value, path, field.marks); });
      path.resize(length);
    }
  }

 private:
  /// Whether it changed anything.
  bool Element(const ValueType& type, void* value, std::string& path, const engine::Marks& marks) {
    switch (type.GetKind()) {
      case Kind::kRecord:
        Record(type.As<engine::RecordType>().Info(), value, path);
        return true;
      case Kind::kList:
        return Items(type.As<engine::ListType>(), value, path, marks);
      case Kind::kMap:
        return Pairs(type.As<engine::MapType>(), value, path);
      case Kind::kOptional: {
        const auto& optional = type.As<engine::OptionalType>();
        void* item = optional.Get(value);
        return item && Element(optional.Item(), item, path, marks);
      }
      case Kind::kFloat:
      case Kind::kInteger:
        if (const SaveRange* range = marks.Find<SaveRange>()) return Leaf(type, value, path, *range);
        return false;
      default:
        return false;
    }
  }

  bool Items(const engine::ListType& type, void* list, std::string& path, const engine::Marks& marks) {
    bool changed = false;
    std::size_t index = 0;
    type.ForEach(list, [&](const void* item) {
      const std::size_t length = path.size();
      path += fmt::format("[{}]", index++);
      changed |= Element(type.Item(), const_cast<void*>(item), path, marks);
      path.resize(length);
    });
    return changed;
  }

  bool Pairs(const engine::MapType& type, void* map, std::string& path) {
    bool changed = false;
    std::size_t index = 0;
    type.ForEach(map, [&](const void*, const void* item) {
      const std::size_t length = path.size();
      path += fmt::format("[{}].Item2", index++);
      changed |= Element(type.Item(), const_cast<void*>(item), path, {});
      path.resize(length);
    });
    return changed;
  }

  bool Leaf(const ValueType& type, void* value, const std::string& path, const SaveRange& range) {
    const bool isFloat = type.Is<float>();
    const double number =
        isFloat ? *static_cast<float*>(value) : static_cast<double>(type.As<engine::IntegerType>().Get(value));
    const std::optional<double> mended = Mended(number, range, isFloat);
    if (!mended) return false;
    if (isFloat) {
      *static_cast<float*>(value) = static_cast<float>(*mended);
    } else {
      type.As<engine::IntegerType>().Set(value, static_cast<std::int64_t>(*mended));
    }
    problems.push_back(path + " " + BeyondText(number, range, *mended));
    return true;
  }

  std::vector<std::string>& problems;
};

/// Reads what it can, and mends the rest: each value that it cannot read or that is out of its field's range, each
/// item beyond a list's bound and each key that comes again is one problem, and leaves the other values alone.
class Reader {
 public:
  explicit Reader(std::vector<std::string>& problems) : problems(problems) {}

  void ReadRecord(pugi::xml_node element, const engine::TypeInfo& type, void* record, const std::string& path) {
    for (const engine::FieldInfo& field : type.fields) {
      const pugi::xml_node child = element.child(std::string(field.name).c_str());
      if (!child) continue;
      const std::string fieldPath = path.empty() ? std::string(field.name) : path + "." + std::string(field.name);
      field.Change(record, [&](void* value) {
        ReadElement(child, *field.type, value, fieldPath, field.marks);
        return true;
      });
    }
  }

 private:
  void ReadElement(pugi::xml_node element, const ValueType& type, void* value, const std::string& path,
                   const engine::Marks& marks) {
    switch (type.GetKind()) {
      case Kind::kRecord:
        return ReadRecord(element, type.As<engine::RecordType>().Info(), value, path);
      case Kind::kList:
        return ReadList(element, type.As<engine::ListType>(), value, path, marks);
      case Kind::kMap:
        return ReadMap(element, type.As<engine::MapType>(), value, path, marks);
      case Kind::kOptional: {
        const auto& optional = type.As<engine::OptionalType>();
        return optional.Set(value, ReadNew(element, optional.Item(), path, marks).get());
      }
      default:
        return ReadLeaf(element.child_value(), type, value, path, marks.Find<SaveRange>());
    }
  }

  /// A default value when `element` is missing.
  std::shared_ptr<void> ReadNew(pugi::xml_node element, const ValueType& type, const std::string& path,
                                const engine::Marks& marks) {
    std::shared_ptr<void> value = type.New();
    if (element) ReadElement(element, type, value.get(), path, marks);
    return value;
  }

  /// An array keeps its declared length, whatever the file holds. The items of a list of numbers share its range.
  void ReadList(pugi::xml_node element, const engine::ListType& type, void* list, const std::string& path,
                const engine::Marks& marks) {
    const std::string itemName = ItemName(type.Item());
    type.Clear(list);
    const std::size_t most = Most(element, itemName, path, marks);
    std::size_t index = 0;
    for (const pugi::xml_node child : element.children(itemName.c_str())) {
      if (index == most) break;
      const std::string itemPath = fmt::format("{}[{}]", path, index);
      type.Put(list, index++, ReadNew(child, type.Item(), itemPath, marks).get());
    }
  }

  /// A key that comes again keeps its first item.
  void ReadMap(pugi::xml_node element, const engine::MapType& type, void* map, const std::string& path,
               const engine::Marks& marks) {
    const std::string pairName = PairName(type);
    type.Clear(map);
    const std::size_t most = Most(element, pairName, path, marks);
    std::vector<std::string> keys;
    for (const pugi::xml_node pair : element.children(pairName.c_str())) {
      if (keys.size() == most) break;
      const std::string pairPath = fmt::format("{}[{}]", path, keys.size());
      const std::shared_ptr<void> key = ReadNew(pair.child("Item1"), type.Key(), pairPath + ".Item1", {});
      std::string keyText = KeyText(type.Key(), key.get());
      if (std::ranges::find(keys, keyText) != keys.end()) {
        Problem(path, fmt::format("holds the key {} again: the first one is kept", keyText));
        continue;
      }
      keys.push_back(std::move(keyText));
      type.Put(map, key.get(), ReadNew(pair.child("Item2"), type.Item(), pairPath + ".Item2", {}).get());
    }
  }

  /// How many of the items named `itemName` to read.
  std::size_t Most(pugi::xml_node element, const std::string& itemName, const std::string& path,
                   const engine::Marks& marks) {
    const SaveBound* bound = marks.Find<SaveBound>();
    if (!bound) return std::numeric_limits<std::size_t>::max();
    std::size_t count = 0;
    for (const pugi::xml_node child : element.children(itemName.c_str())) {
      static_cast<void>(child);
      if (++count > bound->most) {
        Problem(path, fmt::format("holds more than {} items: the first {} are kept", bound->most, bound->most));
        break;
      }
    }
    return bound->most;
  }

  void ReadLeaf(std::string_view rawText, const ValueType& type, void* value, const std::string& path,
                const SaveRange* range) {
    const std::string_view text = engine::Trim(rawText);
    if (type.Is<std::string>()) {
      *static_cast<std::string*>(value) = std::string(rawText);
    } else if (type.Is<bool>()) {
      const std::optional<bool> parsed = ParseBoolean(text);
      if (!parsed) return Unreadable(text, type, value, path, range);
      *static_cast<bool*>(value) = *parsed;
    } else if (type.Is<float>()) {
      const std::optional<double> parsed = ParseReal(text);
      if (!parsed || std::isnan(*parsed)) return Unreadable(text, type, value, path, range);
      if (!range && std::isfinite(*parsed) && std::abs(AsFloat(*parsed)) > std::numeric_limits<float>::max()) {
        return Unreadable(text, type, value, path, range);
      }
      *static_cast<float*>(value) = static_cast<float>(AsFloat(Clamp(*parsed, path, range, /*isFloat=*/true)));
    } else if (type.Is<LocalTime>()) {
      const std::optional<LocalTime> parsed = ParseDate(text);
      if (!parsed) return Unreadable(text, type, value, path, range);
      *static_cast<LocalTime*>(value) = *parsed;
    } else if (type.GetKind() == Kind::kEnum) {
      const std::optional<std::int64_t> member = type.As<engine::EnumType>().Info().ValueOf(text);
      if (!member || !type.As<engine::IntegerType>().Set(value, *member)) {
        return Unreadable(text, type, value, path, range);
      }
    } else if (type.GetKind() == Kind::kInteger) {
      const auto& integer = type.As<engine::IntegerType>();
      const std::optional<std::int64_t> parsed = engine::ParseNumber<std::int64_t>(text);
      if (!parsed || !integer.Set(value, *parsed)) return Unreadable(text, type, value, path, range);
      if (range) {
        integer.Set(value, static_cast<std::int64_t>(Clamp(static_cast<double>(*parsed), path, range, false)));
      }
    } else {
      throw std::logic_error("The save file has no form for such a value.");
    }
  }

  /// Within the range, and the problem told when it was not.
  double Clamp(double number, const std::string& path, const SaveRange* range, bool isFloat) {
    const std::optional<double> mended = range ? Mended(number, *range, isFloat) : std::nullopt;
    if (!mended) return number;
    Problem(path, BeyondText(number, *range, *mended));
    return *mended;
  }

  void Unreadable(std::string_view text, const ValueType& type, void* value, const std::string& path,
                  const SaveRange* range) {
    if (range && range->otherwise) {
      if (type.Is<float>()) *static_cast<float*>(value) = static_cast<float>(*range->otherwise);
      if (type.GetKind() == Kind::kInteger) {
        type.As<engine::IntegerType>().Set(value, static_cast<std::int64_t>(*range->otherwise));
      }
    }
    Problem(path, fmt::format("holds \"{}\", which it cannot: it is now {}", Shown(text), LeafText(type, value)));
  }

  void Problem(const std::string& path, std::string what) { problems.push_back(path + " " + std::move(what)); }

  std::vector<std::string>& problems;
};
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

void ReadXml(std::string_view text, const engine::TypeInfo& type, void* record, std::vector<std::string>& problems) {
  pugi::xml_document document;
  const pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size());
  if (!parsed) throw std::runtime_error(fmt::format("{} at byte {}.", parsed.description(), parsed.offset));
  if (document.document_element().name() != type.name) throw std::runtime_error("Its root is not " + type.name + ".");
  Reader{problems}.ReadRecord(document.document_element(), type, record, "");
}

void KeepInRanges(const engine::TypeInfo& type, void* record, std::vector<std::string>& problems) {
  std::string path;
  RangeKeeper{problems}.Record(type, record, path);
}

}  // namespace game
