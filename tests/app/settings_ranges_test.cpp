/*
 * Checks that the app's settings groups refuse numbers, list sizes and map sizes outside the
 * ranges that their fields state. The fixture's constructor walks a default object of every group
 * and collects the fields to measure in `fields`. The tests go through that list, make hostile
 * values for each field and read them back through a real catalog built from JSON text. What is
 * compared is the group written as JSON again, and the warnings that reading it left in the log.
 */
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/modules.h"
#include "engine/core/number_text.h"
#include "engine/data/files.h"
#include "sdk/configuration/catalog_provider.h"
#include "sdk/configuration/config_catalog.h"
#include "sdk/configuration/config_info.h"
#include "sdk/configuration/external/expandable.h"
#include "sdk/configuration/serialization/config_range.h"
#include "sdk/configuration/serialization/config_serializer.h"
#include "tests/support/engine/engine_test.h"

namespace app {
namespace {

using engine::Json;
using sdk::ConfigRange;
using testing::HasSubstr;
using testing::IsEmpty;
using Kind = engine::ValueType::Kind;
using Pointer = Json::json_pointer;

// Gives a catalog its text from memory, so that each reading can have a text of its own without a
// file.
class TextCatalog final : public sdk::ICatalogProvider {
 public:
  explicit TextCatalog(std::string text) : text(std::move(text)) {}
  std::optional<std::string> GetCatalog() const override { return text; }

 private:
  std::string text;
};

/// A field of a settings group that holds a number, a list or a map.
struct Measured {
  const engine::TypeInfo* group;
  std::string id;
  /// Where the JSON sets it, and the name that a warning gives it.
  Pointer path;
  // The same place as `path` with dots: "/Overrides/0/Sampling" there is "Overrides.0.Sampling"
  // here.
  std::string key;
  const engine::FieldInfo* field;
  // Null where the field states no range: the first test reports that, and the others pass the
  // field over.
  const ConfigRange* range;
  double defaultMeasure;
  Json defaultJson;
  /// In an item of a list.
  bool inList;
};

/// A number, or the number of items that a list or a map is given.
struct Hostile {
  // For a vector this counts its default items too, so it can be larger than the number of items
  // in `json`.
  double measure;
  Json json;
};

/// Every settings group of the app, read through the catalog as the SDK reads it.
class SettingsRanges : public tests::EngineTest {
 protected:
  SettingsRanges() {
    // The types have to be registered before the list of groups is read.
    RegisterAllTypes();
    for (const engine::TypeInfo* group : sdk::Configuration::ConfigInfo::ConfigTypes()) {
      const sdk::ConfigAttribute attribute = sdk::Configuration::ConfigInfo::GetConfigAttribute(*group);
      // Lives for this turn of the loop alone. That is enough, because Walk keeps measures and
      // JSON and no pointer into the object.
      const std::shared_ptr<void> defaults = attribute.create();
      Walk({group, attribute.Id}, *group, defaults.get(), Pointer(), "", false);
    }
  }

  /// The group as the catalog `{id: entry}` makes it, written as JSON.
  Json Read(const Measured& measured, const Json& entry) {
    // A new catalog for each reading, so that no value of an earlier one is left. The group is
    // written back to JSON so that a field can be looked up by the same path that set it.
    const auto catalog =
        std::make_shared<sdk::ConfigCatalog>(std::make_shared<TextCatalog>(Json{{measured.id, entry}}.dump()),
                                             sdk::ConfigSerializerSettings::Create(provider));
    catalog->Load();
    const sdk::ConfigObject config = catalog->GetConfig(*measured.group);
    Json written = Json::object();
    Writer().WriteRecord(*config.Type(), config.Record(), written);
    return written;
  }

  /// Another number of the same group, which is set to an end of its range other than its default, to show that the
  /// rest of the group is read.
  std::optional<Measured> Sibling(const Measured& measured) const {
    for (const Measured& other : fields) {
      // Passes over lists and maps, fields without a range, and fields inside list items, which
      // could be set only by adding an item to the list.
      if (other.group == measured.group && other.path != measured.path && other.field->type->GetKind() != Kind::kList &&
          other.field->type->GetKind() != Kind::kMap && other.range && !other.inList) {
        return other;
      }
    }
    return std::nullopt;
  }

  /// Below zero, zero, the type's limits, both ends of the range and just past them.
  std::vector<Hostile> HostileValues(const Measured& measured) const {
    const engine::ValueType& type = *measured.field->type;
    const ConfigRange& range = *measured.range;
    std::vector<Hostile> values;
    switch (type.GetKind()) {
      case Kind::kInteger: {
        using Limits = std::numeric_limits<std::int32_t>;
        for (const double value : {-1.0, 0.0, range.min, range.max, range.min - 1, range.max + 1,
                                   static_cast<double>(Limits::min()), static_cast<double>(Limits::max())}) {
          // Sixty-four bits hold what the setting cannot: with a range that ends at 2147483647,
          // the value just past it is 2147483648 and must reach the JSON unchanged.
          values.push_back({value, static_cast<std::int64_t>(value)});
        }
        break;
      }
      case Kind::kFloat:
      case Kind::kDouble: {
        const double largest =
            type.GetKind() == Kind::kFloat ? std::numeric_limits<float>::max() : std::numeric_limits<double>::max();
        // The lowest value is -largest, because min() of a floating-point type is its smallest
        // positive number.
        for (const double value : {-1.0, 0.0, range.min, range.max, range.min - 1, range.max + 1, -largest, largest}) {
          values.push_back({value, value});
        }
        break;
      }
      default: {
        // The items that are there before the JSON adds any: the default ones for a vector, none
        // for what is replaced.
        const double kept = Appends(type) ? measured.defaultMeasure : 0;
        const bool isMap = type.GetKind() == Kind::kMap;
        const engine::ValueType& itemType =
            isMap ? type.As<engine::MapType>().Item() : type.As<engine::ListType>().Item();
        Json item;
        Writer().WriteValue(itemType, itemType.New().get(), item);
        for (const double total : {range.min - 1, range.max, range.max + 1}) {
          // Adding cannot bring the count below what is kept, so such a total is left out. That
          // also drops the -1 that a range from 0 gives.
          if (total < kept) continue;
          Json items = isMap ? Json::object() : Json::array();
          // For a vector with 2 default items and a total of 5, the JSON gets 3.
          for (int i = 0; i < total - kept; ++i) {
            if (isMap) {
              // The number as the key keeps the keys distinct, so the map ends up with as many
              // items as were written.
              items[std::to_string(i)] = item;
            } else {
              items.push_back(item);
            }
          }
          values.push_back({total, items});
        }
      }
    }
    return values;
  }

  /// A vector keeps its default items and gets those of the JSON after them; a map or a set is replaced.
  static bool Appends(const engine::ValueType& type) {
    return type.GetKind() == Kind::kList && type.As<engine::ListType>().IsVector();
  }

  sdk::ConfigWriter Writer() const { return sdk::ConfigWriter(sdk::ConfigSerializerSettings::Create(provider)); }

  std::vector<Measured> fields;
  std::shared_ptr<sdk::ExternalConfig::ExpandableDownloaderProvider> provider =
      std::make_shared<sdk::ExternalConfig::ExpandableDownloaderProvider>();

 private:
  // Handed down unchanged through the whole walk, so that a field deep inside a record still knows
  // which group it belongs to.
  struct Group {
    const engine::TypeInfo* type;
    std::string id;
  };

  void Walk(const Group& group, const engine::TypeInfo& type, const void* record, const Pointer& path,
            const std::string& key, bool inList) {
    for (const engine::FieldInfo& field : type.fields) {
      // The value is used inside the callback alone; what has to last is copied into `fields`
      // there.
      field.Read(record, [&](const void* value) {
        const std::string fieldKey = key.empty() ? std::string(field.name) : key + "." + std::string(field.name);
        Visit(group, field, *field.type, value, path / std::string(field.name), fieldKey, true, inList);
      });
    }
  }

  /// `isField` is false for an item of a list, which has no marks of its own.
  void Visit(const Group& group, const engine::FieldInfo& field, const engine::ValueType& type, const void* value,
             const Pointer& path, const std::string& key, bool isField, bool inList) {
    // Records and optionals are looked into and return from here. Numbers, lists and maps go on to
    // be recorded below, and other kinds, such as texts, are dropped.
    switch (type.GetKind()) {
      case Kind::kRecord:
        return Walk(group, type.As<engine::RecordType>().Info(), value, path, key, inList);
      case Kind::kOptional: {
        const auto& optional = type.As<engine::OptionalType>();
        if (const void* present = optional.Get(value)) {
          return Visit(group, field, optional.Item(), present, path, key, isField, inList);
        }
        // An optional without a value would hide what it can hold, so a new item takes its place.
        const std::shared_ptr<void> item = optional.Item().New();
        return Visit(group, field, optional.Item(), item.get(), path, key, isField, inList);
      }
      case Kind::kList: {
        // The fields of an item are reached through a list of one.
        const engine::ValueType& itemType = type.As<engine::ListType>().Item();
        // The default list may well be empty, so the walk goes into a new item as if it stood at
        // index 0. The item is not recorded itself, but the fields of a record in it are, marked
        // as being in a list; the list is then recorded for its size.
        const std::shared_ptr<void> item = itemType.New();
        Visit(group, field, itemType, item.get(), path / "0", key + ".0", false, true);
        break;
      }
      case Kind::kInteger:
      case Kind::kFloat:
      case Kind::kDouble:
      case Kind::kMap:
        break;
      default:
        return;
    }
    if (!isField) return;
    Json defaultJson;
    Writer().WriteValue(type, value, defaultJson);
    // value() relies on the switch above, which lets through only kinds that have a measure:
    // numbers by their value, lists and maps by their size.
    fields.push_back({group.type, group.id, path, key, &field, field.marks.Find<ConfigRange>(),
                      ConfigRange::Measure(type, value).value(), defaultJson, inList});
  }
};

TEST_F(SettingsRanges, EveryNumberListAndMapOfEveryGroupHasARangeThatHoldsItsDefault) {
  std::vector<std::string> keys;
  for (const Measured& measured : fields) {
    keys.push_back(measured.id + ":" + measured.key);
    if (!measured.range) {
      ADD_FAILURE() << measured.id << ": " << measured.key << " states no range";
    } else {
      EXPECT_TRUE(measured.range->Holds(measured.defaultMeasure)) << measured.id << ": " << measured.key;
    }
  }
  // Guards the walk itself, because the loop above would also pass if fields were missed. The
  // names include a field in an item of a list and one in a nested record.
  EXPECT_THAT(keys, testing::IsSupersetOf({"sdk-event-batching-config:MaxRetriesPerBatch",
                                           "sdk-event-batching-config:RequestTimeout", "coralogix:PollInterval",
                                           "sdk-analytics-sampling:Overrides.0.Sampling",
                                           "sdk-ads-banner-waterfall:ExtraLoadDelay.GrowthRate"}));
}

TEST_F(SettingsRanges, TheShippedCatalogIsInRange) {
  const std::optional<std::string> shipped =
      engine::ReadFile(tests::SourceFolder() / "data/Pelko/Configuration/Catalog.json");
  ASSERT_TRUE(shipped);
  const auto catalog = std::make_shared<sdk::ConfigCatalog>(std::make_shared<TextCatalog>(*shipped),
                                                            sdk::ConfigSerializerSettings::Create(provider));
  catalog->Load();
  // The groups are dropped at once; what counts is the warnings that reading them leaves in the
  // log.
  for (const engine::TypeInfo* group : sdk::Configuration::ConfigInfo::ConfigTypes()) catalog->GetConfig(*group);
  EXPECT_THAT(log.Warnings(), IsEmpty());
}

TEST_F(SettingsRanges, AValueOutsideItsRangeKeepsTheDefaultAndTheRestOfTheGroupWithOneWarning) {
  for (const Measured& measured : fields) {
    if (!measured.range) continue;
    const std::optional<Measured> sibling = Sibling(measured);
    for (const auto& [measure, value] : HostileValues(measured)) {
      SCOPED_TRACE(measured.id + ": " + measured.key + " = " + value.dump());
      Json entry;
      if (sibling) {
        const ConfigRange& other = *sibling->range;
        // Takes the top of the range unless the default is already there: with a range of 1 to 10
        // and a default of 10 it is 1. Equal to the default, it could not show that the rest of
        // the entry was read.
        entry[sibling->path] = other.max != sibling->defaultMeasure ? other.max : other.min;
      }
      // Writing through the pointer makes the objects and lists on the way, so a field in a list
      // item gets a list of one.
      entry[measured.path] = value;
      const std::size_t warningsBefore = log.Warnings().size();
      const Json read = Read(measured, entry);
      std::vector<std::string> warnings = log.Warnings();
      // The log grows over the whole test, so the warnings from before this reading are cut off.
      // The copy is taken before the second reading below, which cannot add to it.
      warnings.erase(warnings.begin(), warnings.begin() + static_cast<std::ptrdiff_t>(warningsBefore));

      if (measured.range->Holds(measure)) {
        EXPECT_THAT(warnings, IsEmpty());
        const Json& held = read.at(measured.path);
        if (held.is_number()) {
          const bool isFloat = measured.field->type->GetKind() == Kind::kFloat;
          // A float setting comes back rounded to float, so both sides are rounded alike; as
          // doubles, a value such as 0.1 would differ.
          EXPECT_EQ(isFloat ? static_cast<float>(held.get<double>()) : held.get<double>(),
                    isFloat ? static_cast<float>(measure) : measure);
        } else {
          EXPECT_EQ(held.size(), measure);
        }
        continue;
      }
      // As if the JSON had given the default: for a vector, that is no items after those it has.
      Json expected = entry;
      expected[measured.path] = Appends(*measured.field->type) ? Json::array() : measured.defaultJson;
      // Compares whole groups, so it also fails if the refused value took the sibling or another
      // field down with it.
      EXPECT_EQ(read, Read(measured, expected));
      // Exactly one warning, with the field's name and the refused measure. The comma ends the
      // number, so that 1 does not match a warning about 10.
      EXPECT_THAT(warnings,
                  testing::ElementsAre(HasSubstr("\"" + measured.id + "\": " + measured.key + " is " +
                                                 ConfigRange::MeasureText(*measured.field->type, measure) + ",")));
    }
  }
}

}  // namespace
}  // namespace app
