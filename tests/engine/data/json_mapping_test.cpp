/*
 * Maps a small described struct to JSON and back, checking exact round trips, recovery from
 * unreadable members and the option to append to vectors. The fixture registers the type names
 * that "$type" refers to, which must happen before a shape is read.
 */
#include "engine/data/json_mapping.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/global.h"
#include "engine/core/ordered_map.h"

namespace engine {
namespace {

enum class Grade { Low, High = 10 };
EnumInfo DescribeEnum(Grade) { return {"Grade", {"Low", {"High", Grade::High}}}; }

struct Shape {
  virtual ~Shape() = default;
};

struct Circle : Shape {
  static void Describe(Type<Circle>& type) { type.Field("radius", &Circle::radius); }
  float radius = 1;
};

struct Drawing {
  static void Describe(Type<Drawing>& type) {
    type.Field("Count", &Drawing::count);
    type.Field("Title", &Drawing::title);
    type.Field("Grade", &Drawing::grade);
    type.Field("Flags", &Drawing::flags);
    type.Field("Weights", &Drawing::weights);
    type.Field("Shape", &Drawing::shape);
  }

  // The defaults are mostly neither zero nor empty, so a member that was wrongly cleared, rather
  // than skipped, shows.
  int count = 7;
  std::optional<std::string> title = "untitled";
  Grade grade = Grade::Low;
  std::vector<bool> flags{true};
  OrderedMap<Grade, float> weights{};
  std::shared_ptr<Shape> shape{};
};

class JsonMapping : public testing::Test {
 protected:
  JsonMapping() {
    // Circle is registered under its base and Drawing without one, so "Test.Drawing" is a known
    // name that still can't fill a Shape pointer.
    RegisterType<Circle, Shape>("Test.Circle");
    RegisterType<Drawing>("Test.Drawing");
  }

  /// Owns the registrations.
  GlobalScope globals;
};

TEST_F(JsonMapping, RoundTrips) {
  // Members stand in the order of the Field calls, since the output must match byte for byte. An
  // enum is a number as a value but a name as a key.
  const std::string text = R"({"Count":-3,"Title":null,"Grade":10,"Flags":[false,true],"Weights":{"High":0.1},)"
                           R"("Shape":{"$type":"Test.Circle","radius":2.5}})";
  Drawing drawing;
  ASSERT_TRUE(FromJson(*ParseJson(text), drawing));
  EXPECT_EQ(DumpJson(ToJson(drawing)), text);
}

TEST_F(JsonMapping, SkipsAnUnreadableMemberAlone) {
  // In turn: above the largest int (2147483647), a fraction, null for a plain int, three
  // mismatched kinds or types, and an unregistered name.
  for (const char* member :
       {R"("Count":3000000000)", R"("Count":1.5)", R"("Count":null)", R"("Title":4)", R"("Flags":{})",
        R"("Shape":{"$type":"Test.Drawing"})", R"("Shape":{"$type":"Nothing"})"}) {
    Drawing drawing;
    JsonReader reader;
    // The lower-case "grade" and "high" must still be matched after the bad member, and "Unknown"
    // adds no problem of its own.
    reader.Read(*ParseJson(std::string("{") + member + R"(,"grade":"high","Unknown":1})"), drawing);
    EXPECT_EQ(ToJson(drawing), ToJson(Drawing{.grade = Grade::High})) << member;
    EXPECT_THAT(reader.Problems(), testing::SizeIs(1)) << member;
  }
}

TEST_F(JsonMapping, AppendsToVectorsWhenAsked) {
  Drawing drawing;
  // The default {true} stays in front of the false that is read; without the option, reading
  // replaces it, as the round trip shows.
  JsonReader({.appendToVectors = true}).Read(*ParseJson(R"({"Flags":[false]})"), drawing);
  EXPECT_THAT(drawing.flags, testing::ElementsAre(true, false));
}

}  // namespace
}  // namespace engine
