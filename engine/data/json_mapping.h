#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/data/json_form.h"
#include "engine/data/type.h"

// Between JSON and described types.
namespace engine {

/// Fills values from JSON. What cannot be read is skipped alone, keeps its value and is listed in `Problems`.
/// Null empties an optional or a pointer, and is unreadable elsewhere. Records are filled in place; lists and maps
/// are replaced. An object may name a registered type that fits its pointer, under `Rules::typeKey`.
class JsonReader {
 public:
  struct Rules {
    /// Unknown members are problems, names must match in case, and enumerations go by name. Otherwise unknown members
    /// are ignored, a name is matched exactly and then without case, and an enumeration may be a number.
    bool strict = false;
    /// A vector keeps its items and gets the JSON's after them.
    bool appendToVectors = false;
    std::string_view typeKey = "$type";
  };

  JsonReader() = default;
  explicit JsonReader(Rules rules) : rules(rules) {}
  virtual ~JsonReader() = default;

  /// False when the JSON as a whole has the wrong form for `value`.
  template <class T>
  bool Read(const Json& json, T& value) {
    return ReadValue(json, ValueTypeOf<T>(), &value);
  }
  /// Every value passes through here, so an override can give a type another form.
  virtual bool ReadValue(const Json& json, const ValueType& type, void* value);
  virtual bool ReadRecord(const Json& json, const TypeInfo& type, void* record);
  /// Every field of a record passes through here, so an override can apply what its marks ask.
  virtual bool ReadField(const Json& json, const FieldInfo& field, void* value) {
    return ReadValue(json, *field.type, value);
  }

  /// Each as "path: what is wrong".
  const std::vector<std::string>& Problems() const { return problems; }

 protected:
  /// Extends the path of problems while it lives.
  class Step {
   public:
    Step(JsonReader& reader, std::string_view name);
    ~Step() { reader.path.resize(length); }

   private:
    JsonReader& reader;
    std::size_t length;
  };

  /// The registered type that a `Rules::typeKey` member names. The default ignores a comma and what follows it.
  virtual const TypeInfo* ResolveType(std::string_view name) const;
  /// Whether a member that is no field is one that the subclass reads itself, and so no problem under strict rules.
  virtual bool IsOwnMember(const TypeInfo&, std::string_view) const { return false; }
  /// The type that `json` asks for in place of `declared`; null, and a problem, when it is unknown or does not fit.
  const TypeInfo* ChooseType(const Json& json, const TypeInfo& declared);
  /// Notes a problem at the current path and returns false.
  bool Fail(std::string_view problem);

  std::string path;

 private:
  bool ReadInteger(const Json& json, const IntegerType& type, void* value);
  bool ReadEnum(const Json& json, const EnumType& type, void* value);
  bool ReadList(const Json& json, const ListType& type, void* value);
  bool ReadMap(const Json& json, const MapType& type, void* value);
  bool ReadOptional(const Json& json, const OptionalType& type, void* value);
  bool ReadOwned(const Json& json, const OwnedType& type, void* value);
  const FieldInfo* MatchField(const TypeInfo& type, std::string_view name) const;
  bool Expected(std::string_view form, const Json& json);

  Rules rules;
  std::vector<std::string> problems;
};

/// Writes fields in the order of their description. References and events are left out.
class JsonWriter {
 public:
  struct Rules {
    bool enumsByName = false;
    /// Leaves out members that would be null.
    bool omitNulls = false;
    /// Comes first in an object whose type differs from that of its pointer.
    std::string_view typeKey = "$type";
  };

  JsonWriter() = default;
  explicit JsonWriter(Rules rules) : rules(rules) {}
  virtual ~JsonWriter() = default;

  template <class T>
  void Write(const T& value, Json& json) const {
    WriteValue(ValueTypeOf<T>(), &value, json);
  }
  /// Every value passes through here, so an override can give a type another form.
  virtual void WriteValue(const ValueType& type, const void* value, Json& json) const;
  /// Adds the record's fields to the object `json`.
  void WriteRecord(const TypeInfo& type, const void* record, Json& json) const;

 protected:
  virtual std::string TypeName(const TypeInfo& type) const { return type.name; }

 private:
  void WriteMap(const MapType& type, const void* value, Json& json) const;
  void WriteOwned(const OwnedType& type, const void* value, Json& json) const;

  Rules rules;
};

/// Reads with the tolerant default rules.
template <class T>
bool FromJson(const Json& json, T& value) {
  return JsonReader().Read(json, value);
}

template <class T, class Result = Json>
Result ToJson(const T& value, JsonWriter::Rules rules = {}) {
  Result json;
  JsonWriter(rules).Write(value, json);
  return json;
}

}  // namespace engine
