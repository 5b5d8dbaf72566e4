/*
 * Reads JSON into typed values and writes them back, with good, partial and unusable input. The
 * types list their fields in a static Describe, and the fixture's helpers make a new reader or
 * writer for each call. A reader works in place on the value it is handed, so what a field held
 * beforehand decides the result as much as the JSON does. Range violations are collected in the
 * reader itself, which is why those cases hold on to one instead of using the helpers.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>

#include "sdk/configuration/config_exceptions.h"
#include "sdk/configuration/external/expandable.h"
#include "sdk/configuration/serialization/config_range.h"
#include "sdk/configuration/serialization/config_serializer.h"
#include "sdk/configuration/serialization/type_reference.h"
#include "sdk/configuration/serialization/value_types.h"
#include "sdk/foundation/http/http_authentication.h"
#include "tests/support/sdk/config_test.h"

namespace sdk {
namespace {

using engine::Json;
using ExternalConfig::Expandable;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

struct Section {
  static void Describe(engine::Type<Section>& type) {
    type.Field("A", &Section::A);
    type.Field("B", &Section::B);
  }
  int A = 1, B = 2;
};

// The defaults of the text, list and map are not empty, so a test can tell a kept value from an
// appended or a replaced one.
struct Settings {
  static void Describe(engine::Type<Settings>& type) {
    type.Field("Text", &Settings::Text);
    type.Field("Inner", &Settings::Inner);
    type.Field("List", &Settings::List);
    type.Field("Map", &Settings::Map);
    type.Field("Types", &Settings::Types);
    type.Field("Credentials", &Settings::Credentials);
  }
  std::string Text = "default";
  Section Inner;
  std::vector<int> List = {1, 2};
  std::map<int, std::string> Map = {{1, "one"}};
  std::vector<TypeReference> Types;
  std::shared_ptr<IHttpAuthentication> Credentials;
};

struct Curve {
  static void Describe(engine::Type<Curve>& type) { type.Field("Start", &Curve::Start).Mark(ConfigRange{0, 10}); }
  float Start = 0;
};

// On a number the range limits the value, on a list or map the count of items. Delay has no range
// of its own; the one on Start inside it applies.
struct Bounded {
  static void Describe(engine::Type<Bounded>& type) {
    type.Field("Count", &Bounded::Count).Mark(ConfigRange{1, 5});
    type.Field("Delay", &Bounded::Delay);
    type.Field("List", &Bounded::List).Mark(ConfigRange{0, 3});
    type.Field("Map", &Bounded::Map).Mark(ConfigRange{1, 2});
    type.Field("Text", &Bounded::Text);
  }
  int Count = 2;
  /// Not the default of its own type.
  Curve Delay{7};
  std::vector<int> List = {1};
  std::map<int, std::string> Map = {{1, "one"}};
  std::string Text = "default";
};

class SerializationTest : public tests::ConfigTest {
 protected:
  // The reader fills its own copy of the start value, so the caller's stays as it was.
  template <class T>
  T Read(std::string_view json, T value = {}) {
    ConfigReader(Rules()).Read(Json::parse(json), value);
    return value;
  }

  template <class T>
  std::string Write(const T& value) {
    Json json;
    ConfigWriter(Rules()).Write(value, json);
    return json.dump();
  }

  /// What `start` is written as after `json` has been read over it.
  template <class T>
  std::string Rewrite(std::string_view json, T start = {}) {
    return Write(Read(json, start));
  }

  // Runs anew for each read or write, so a test has to register its extensions before the call
  // that should take them into account.
  std::shared_ptr<const ConfigSerializerSettings> Rules() { return ConfigSerializerSettings::Create(provider); }

  std::shared_ptr<ExternalConfig::ExpandableDownloaderProvider> provider =
      std::make_shared<ExternalConfig::ExpandableDownloaderProvider>();
};

TEST_F(SerializationTest, FillsRecordsAppendsToListsReplacesMapsAndSkipsWhatIsUnreadable) {
  // Member names match whatever their case, so "b" sets B to 7. The 5 is not turned into text and
  // the "x" for A leaves 1. The list goes from 1, 2 to 1, 2, 3, 4 with its "x" dropped, while the
  // map loses its key 1 and takes the text "2" as the number 2.
  const auto read =
      Read<Settings>(R"({"Text": 5, "inner": {"A": "x", "b": 7}, "List": [3, "x", 4], "Map": {"2": "two"}, "Odd": 1})");
  EXPECT_EQ(read.Text, "default");
  EXPECT_THAT(read.Inner, FieldsAre(1, 7));
  EXPECT_THAT(read.List, ElementsAre(1, 2, 3, 4));
  EXPECT_THAT(read.Map, ElementsAre(testing::Pair(2, "two")));
}

TEST_F(SerializationTest, AValueOutsideItsRangeKeepsWhatItsFieldHeldAndIsListed) {
  ConfigReader reader(Rules());
  Bounded read;
  // A refused value falls back to what the field held, so Start returns to the 7 given by Bounded
  // and not to Curve's own 0. The list is measured after appending: 1 item and 3 more make 4,
  // above 3, and the whole addition is undone.
  reader.Read(Json::parse(R"({"Count": 9, "Delay": {"Start": -1}, "List": [2, 3, 4], "Map": {}, "Text": "read"})"),
              read);
  EXPECT_EQ(read.Count, 2);
  EXPECT_EQ(read.Delay.Start, 7);
  EXPECT_THAT(read.List, ElementsAre(1));
  EXPECT_THAT(read.Map, ElementsAre(testing::Pair(1, "one")));
  EXPECT_EQ(read.Text, "read");
  EXPECT_THAT(reader.OutOfRange(), ElementsAre("Count is 9, outside 1 to 5; it keeps its default, 2",
                                               "Delay.Start is -1, outside 0 to 10; it keeps its default, 7",
                                               "List is 4 items, outside 0 to 3; it keeps its default, 1 item",
                                               "Map is 0 items, outside 1 to 2; it keeps its default, 1 item"));

  // Both ends of a range belong to it. The value carries over from the first reader, so the list
  // grows from 1 item to exactly 3, and a new reader starts with an empty list of violations.
  ConfigReader atTheEnds(Rules());
  atTheEnds.Read(Json::parse(R"({"Count": 5, "Delay": {"Start": 10}, "List": [2, 3], "Map": {"3": "c", "4": "d"}})"),
                 read);
  EXPECT_EQ(read.Count, 5);
  EXPECT_EQ(read.Delay.Start, 10);
  EXPECT_THAT(read.List, ElementsAre(1, 2, 3));
  EXPECT_THAT(read.Map, ElementsAre(testing::Pair(3, "c"), testing::Pair(4, "d")));
  EXPECT_THAT(atTheEnds.OutOfRange(), IsEmpty());
}

TEST_F(SerializationTest, NullLeavesTheDefaults) {
  EXPECT_EQ(Rewrite<Settings>(R"({"Text": null, "Inner": null, "List": null, "Map": null, "Types": null})"),
            Write(Settings()));
}

TEST_F(SerializationTest, TypeNamesCreateOnlyRegisteredTypesThatFit) {
  // Writing has to give this very text back, with the type name ahead of the fields.
  const std::string basic = R"({"$type":"Pelko.Sdk.Foundation.BasicHttpAuthentication, Pelko.Sdk.Foundation",)"
                            R"("Username":"u","Password":"p"})";
  const auto read = Read<Settings>(R"({"Credentials":)" + basic + "}");
  EXPECT_EQ(Write(read.Credentials), basic);

  // A registered type of another kind, an unknown name and a name that is no text: each leaves the
  // pointer null, and reading goes on to the next member.
  for (const char* other : {R"("Tests.TestPatchSource")", R"("No.Such.Type")", "5"}) {
    const auto refused = Read<Settings>(fmt::format(R"({{"Credentials": {{"$type": {}}}, "Text": "read"}})", other));
    EXPECT_EQ(refused.Credentials, nullptr) << other;
    EXPECT_EQ(refused.Text, "read");
  }
  EXPECT_EQ(tests::TestPatchSource::Latest(), nullptr);
}

TEST_F(SerializationTest, UnknownTypeReferencesKeepTheirPlaceInAList) {
  // An entry that cannot be resolved becomes null here, unlike in a list of numbers, where it is
  // dropped. The later entries thus keep their index.
  EXPECT_EQ(Rewrite<std::vector<TypeReference>>(R"(["Gone", 3, "Tests.TestPatchSource"])"),
            R"([null,null,"Tests.TestPatchSource"])");
}

TEST_F(SerializationTest, ReadsAndWritesColours) {
  // Three or four digits are doubled, and a missing alpha in text counts as FF. In an object, 2 is
  // written as FF, the text "0.5" as 80, and a null or absent channel keeps its start value. One
  // channel of the wrong kind discards the whole colour: with "g" a list, the 1 already given for
  // "r" has no effect either.
  const std::pair<const char*, const char*> cases[] = {
      {R"("#123456")", "#123456FF"}, {R"("#aBc")", "#AABBCCFF"},
      {R"("#1234")", "#11223344"},   {R"("#12345678")", "#12345678"},
      {R"("Orange")", "#FFA500FF"},  {R"({"r": 2, "g": "0.5", "b": null})", "#FF800000"},
      {R"("#12345")", "#00000000"},  {R"("#12345G")", "#00000000"},
      {"[1, 1, 1, 1]", "#00000000"}, {R"({"r": 1, "g": []})", "#00000000"},
  };
  for (const auto& [json, written] : cases)
    EXPECT_EQ(Rewrite(json, engine::Color::Clear()), Json(written).dump()) << json;
  // Byte channels wrap around instead of being held at their ends: 300 - 256 = 44, -1 gives 255
  // and 256 gives 0. The absent alpha keeps its 4.
  EXPECT_EQ(Read<Color32>(R"({"r": 300, "g": -1, "b": 256})", {1, 2, 3, 4}), (Color32{44, 255, 0, 4}));
  EXPECT_EQ(Rewrite<Color32>(R"("#123456FF")"), R"("#123456FF")");
}

TEST_F(SerializationTest, ReadsAndWritesVectorsRectanglesAndAssetReferences) {
  EXPECT_EQ(Rewrite<engine::Vec2>(R"({"x": 0.1, "q": 2, "y": 3.5})"), R"({"x":0.1,"y":3.5})");
  EXPECT_EQ(Read<engine::Vec3>(R"({"z": 3})", {7, 8, 9}), engine::Vec3(7, 8, 3));
  EXPECT_EQ(Read<engine::Vec4>(R"({"x": 1, "y": 2, "z": 3, "w": 4})"), engine::Vec4(1, 2, 3, 4));
  // 1e10 does not fit an int, and the vector is then kept as a whole: the valid y of 2 is not
  // taken over.
  EXPECT_EQ(Read<engine::Vec2i>(R"({"x": 1e10, "y": 2})", {7, 8}), engine::Vec2i(7, 8));
  EXPECT_EQ(Rewrite<engine::Vec3i>(R"({"z": "3", "x": 1})"), R"({"x":1,"y":0,"z":3})");
  EXPECT_EQ(Read<engine::Rect>(R"({"x": 1, "y": 2, "w": 3, "h": 4})"), (engine::Rect{1, 2, 3, 4}));
  EXPECT_EQ(Write(RectInt{1, 2, 3, 4}), R"({"x":1,"y":2,"w":3,"h":4})");

  const std::optional offset = RectOffset{1, 2, 3, 4};
  // Reads over the existing offset, so just the top changes. A null, by contrast, empties an
  // optional, though it leaves ordinary fields alone.
  EXPECT_EQ(Rewrite(R"({"top": 9})", offset), R"({"top":9,"bottom":4,"right":2,"left":1})");
  EXPECT_EQ(Read("null", offset), std::nullopt);
  EXPECT_EQ(Rewrite(R"("new")", AssetReference{"old"}), R"("new")");
  EXPECT_EQ(Rewrite("{}", AssetReference{"old"}), R"("old")");
}

TEST_F(SerializationTest, SplitsExternalValuesIntoReferenceAndInlineContent) {
  // A plain text is short for a single source named "remote". The reference is cut out, and the
  // members on both sides of it stay as inline content in their order.
  const auto object = Read<Expandable<Section>>(R"({"A": 5, "$extern": "https://cdn.test/a", "B": 6})").External();
  ASSERT_TRUE(object);
  EXPECT_THAT(object->expansion.Sources, ElementsAre(FieldsAre("remote", "https://cdn.test/a")));
  EXPECT_EQ(object->inlineContent->dump(), R"({"A":5,"B":6})");
  EXPECT_EQ(object->expandableDownloaderProvider, provider);

  // In a list the reference is an element of its own. It is removed whole, its "x" included, and a
  // source without a path gets an empty one.
  const auto list = Read<Expandable<std::vector<int>>>(
                        R"([1, {"x": 0, "$extern": {"sources": [{"name": "a", "path": "p"}, {"name": "b"}]}}, 3])")
                        .External();
  ASSERT_TRUE(list);
  EXPECT_THAT(list->expansion.Sources, ElementsAre(FieldsAre("a", "p"), FieldsAre("b", "")));
  EXPECT_EQ(list->inlineContent->dump(), "[1,3]");
}

TEST_F(SerializationTest, AnExternalMemberWithoutReferenceHoldsItsValueAndCannotBeWritten) {
  const auto plain = Read<Expandable<Color32>>(R"("red")");
  EXPECT_EQ(plain.PlainValue(), (Color32{255, 0, 0, 255}));
  // A 5 is no usable reference, so the value falls back to the 4 it started with.
  EXPECT_EQ(Read(R"({"$extern": 5})", Expandable(4)).PlainValue(), 4);
  EXPECT_THROW(Write(plain), ConfigSerializationException);
}

TEST_F(SerializationTest, FaultyExtensionsAreLeftOut) {
  struct Unsure : IConfigSerializationExtension {
    bool CanSerialize(const engine::ValueType&) const override { throw std::runtime_error("unsure"); }
    JsonConverters CreateConverters() const override { return {}; }
  };
  struct Broken : Unsure {
    Broken() { throw std::runtime_error("no"); }
  };
  engine::RegisterType<Unsure, IConfigSerializationExtension>("Tests.Unsure");
  engine::RegisterType<Broken, IConfigSerializationExtension>("Tests.Broken");

  const auto rules = Rules();
  // Broken fails when it is created, which is logged, and is left out. Unsure is created and
  // throws when asked about a type, which has to count as a no and must not reach the caller,
  // while built-in types such as int stay supported.
  EXPECT_THAT(log.Errors(), ElementsAre("Failed to create instance of Tests.Broken: no"));
  EXPECT_FALSE(rules->IsTypeSupported(engine::ValueTypeOf<engine::Ref<engine::Object>>()));
  EXPECT_TRUE(rules->IsTypeSupported(engine::ValueTypeOf<int>()));
}

}  // namespace
}  // namespace sdk
