/*
 * Checks that JSON is read under a byte bound: variables in a group's "conf" that hold a string
 * over the bound are cut from the text and reported by key and length, and the rest is parsed.
 * Parse runs a body through ParseBoundedJson with a bound of 8 and gathers the value, the edited
 * text, the error and the refusals in one Parsed. The tests compare these with what the plain
 * parser makes of the expected text, and the last one drives the cutting in engine::ParseJson
 * directly.
 */
#include "sdk/foundation/http/json_body.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <utility>
#include <vector>

namespace sdk {
namespace {

using testing::ElementsAreArray;

std::string Repeated(std::string_view piece, int times) {
  std::string text;
  for (int time = 0; time < times; ++time) text += piece;
  return text;
}

/// Within 8 bytes, the members of each group's "conf".
const std::string kLong = Repeated("x", 20);
// One byte past the bound of 8, the shortest length that must be refused.
const std::string kNine = Repeated("x", 9);

// Pastes `conf` in as raw text, so a test can also place broken JSON there.
std::string Answer(std::string_view conf, std::string_view more = "") {
  return R"({"config_groups":[{"id":"g","conf":)" + std::string(conf) + "}]" + std::string(more) + "}";
}

struct Parsed {
  std::optional<engine::Json> json;
  std::string body;
  std::string error;
  std::vector<std::pair<std::string, std::size_t>> refused;
};

// Takes the body by value because the bounded read edits its text; the caller's string stays whole
// for comparison.
Parsed Parse(std::string body) {
  Parsed parsed;
  // Refusals are gathered in the order of the calls, so the tests check that order too.
  const JsonTextBound bound{8, {"config_groups", "", "conf"}, [&](std::string_view key, std::size_t length) {
                              parsed.refused.emplace_back(key, length);
                            }};
  parsed.json = ParseBoundedJson(body, bound, &parsed.error);
  // Moved only after the parse, which still needs this string.
  parsed.body = std::move(body);
  return parsed;
}

struct Case {
  std::string name;
  std::string body;
  std::string kept;
  std::vector<std::pair<std::string, std::size_t>> refused;
};

TEST(JsonBodyTest, AVariableOverTheBoundIsLeftOutWholeAndNamedOnce) {
  const std::vector<Case> cases = {
      {"a text",
       Answer(R"({"a":1,"LONG":")" + kLong + R"(","b":"short"})"),
       Answer(R"({"a":1,"b":"short"})"),
       {{"LONG", 20}}},
      {"exactly at the bound, and one past",
       Answer(R"({"AT":"12345678","PAST":")" + kNine + R"("})"),
       Answer(R"({"AT":"12345678"})"),
       {{"PAST", 9}}},
      {"escaped quotes", Answer(R"({"Q":"a\"b\"c\"d\"e","K":"\"\"\"\""})"), Answer(R"({"K":"\"\"\"\""})"), {{"Q", 9}}},
      {"escapes that read shorter are kept",
       Answer(R"({"E":")" + Repeated("\\n", 8) + R"("})"),
       Answer(R"({"E":"\n\n\n\n\n\n\n\n"})"),
       {}},
      {"unicode escapes read as their UTF-8",
       Answer(R"({"U":")" + Repeated("\\u00e9", 5) + R"(","k":1})"),
       Answer(R"({"k":1})"),
       {{"U", 10}}},
      {"a surrogate pair reads as four bytes",
       Answer(R"({"AT":")" + Repeated("\\ud83d\\ude00", 2) + R"(","PAST":")" + Repeated("\\ud83d\\ude00", 3) + R"("})"),
       Answer(R"({"AT":"\ud83d\ude00\ud83d\ude00"})"),
       {{"PAST", 12}}},
      {"nested in an object or a list, by its longest",
       Answer(R"({"O":{"c":{"d":")" + kNine + R"(","e":")" + kLong + R"("}},"L":["a",")" + kNine + R"("],"z":2})"),
       Answer(R"({"z":2})"),
       {{"O", 20}, {"L", 9}}},
      {"a long key inside a variable",
       Answer(R"({"O":{")" + kLong + R"(":1},"z":2})"),
       Answer(R"({"z":2})"),
       {{"O", 20}}},
      {"elsewhere, a long string is kept",
       R"({"warnings":[")" + kLong + R"("],"config_groups":[{"id":")" + kLong + R"(","conf":{"k":")" + kLong +
           R"("},"other":{"k":")" + kLong + R"("}}]})",
       R"({"warnings":[")" + kLong + R"("],"config_groups":[{"id":")" + kLong + R"(","conf":{},"other":{"k":")" +
           kLong + R"("}}]})",
       {{"k", 20}}},
      {"each group",
       R"({"config_groups":[{"conf":{"A":")" + kLong + R"("}},{"conf":{"B":")" + kNine + R"(","c":3}}]})",
       R"({"config_groups":[{"conf":{}},{"conf":{"c":3}}]})",
       {{"A", 20}, {"B", 9}}},
      {"quotes inside comments are no strings",
       "{/* \" */ \"config_groups\": [{\"id\": \"g\", \"conf\": {\"c\": 1, // \"\r \"LONG\": \"" + kLong +
           "\", \"d\": \"ok\"}}]}",
       Answer(R"({"c":1,"d":"ok"})"),
       {{"LONG", 20}}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    const Parsed parsed = Parse(test.body);
    // The value is dereferenced next, so a failed read has to end the test here.
    ASSERT_TRUE(parsed.json) << parsed.error;
    // Compared as values, so spacing and comments left in the text make no difference.
    EXPECT_EQ(*parsed.json, engine::Json::parse(test.kept));
    EXPECT_THAT(parsed.refused, ElementsAreArray(test.refused));
    if (test.refused.empty()) {
      EXPECT_EQ(parsed.body, test.body) << "an answer within the bound is read as it is";
    } else {
      EXPECT_LT(parsed.body.size(), test.body.size()) << "cut out in place";
      EXPECT_TRUE(engine::ParseJson(parsed.body)) << "what is left is JSON: " << parsed.body;
    }
  }
}

// The text "12345678" has exactly 8 bytes and must stay. The other values bring in a boolean,
// numbers, a list, an object and a null "conf", none of which may trip the bound.
TEST(JsonBodyTest, AnOrdinaryAnswerReadsAsThoughUnbounded) {
  const std::string body = R"({"config_groups":[{"id":"general","hash":"h","conf":{"B":true,"I":-3,"D":0.5,)"
                           R"("S":"12345678","L":[1,"a"],"O":{"k":"v"}}},{"id":"sdk","conf":null}],)"
                           R"("variant_ids":["A"],"segmentation":{"segment_names":["s"]}})";
  const Parsed parsed = Parse(body);
  ASSERT_TRUE(parsed.json) << parsed.error;
  EXPECT_EQ(*parsed.json, engine::Json::parse(body));
  EXPECT_EQ(parsed.body, body);
  EXPECT_TRUE(parsed.refused.empty());
}

TEST(JsonBodyTest, MalformedJsonFailsWithAReason) {
  // All but the empty body hold a string of at least 20 bytes. A reader that cut it out without
  // checking it or what surrounds it would hide the fault and accept the rest.
  const std::vector<std::string> bodies = {
      // Long strings that the parser would refuse, though they would be cut out.
      Answer(R"({"a":")" + kLong + "\x01" + R"("})"),
      Answer(R"({"a":")" + kLong + R"(\q"})"),
      Answer(R"({"a":")" + kLong + R"(\ud83d"})"),
      Answer(R"({"a":")" + kLong + R"(\ude00"})"),
      Answer(R"({"a":")" + kLong + "\xC0\x80" + R"("})"),
      Answer(R"({"a":")" + kLong + R"(\u12"})"),
      // Faults around a long string.
      R"({"config_groups":[{"conf":{"a":")" + kLong,
      Answer(R"({"a":")" + kLong + R"(" "b":1})"),
      Answer(R"({"a":")" + kLong + R"("})") + "]",
      Answer(R"({"a":")" + kLong + R"(":1})"),
      Answer(R"({"a":")" + kLong + R"("})") + " /* open",
      R"({"config_groups":[{"conf":{")" + kLong + R"("}}]})",
      "",
  };
  for (const std::string& body : bodies) {
    SCOPED_TRACE(body);
    const Parsed parsed = Parse(body);
    EXPECT_FALSE(parsed.json);
    EXPECT_FALSE(parsed.error.empty());
    EXPECT_TRUE(parsed.refused.empty()) << "nothing is told of an answer that is not read";
    EXPECT_FALSE(engine::ParseJson(body)) << "the parser refuses it too";
  }
}

// Places count strings from zero in text order, keys and values alike: "a" is 0, "b" 1, "c" 2, "d"
// 3 and "e" 4. Leaving out 0 takes "b" along, and leaving out 4 shortens the list to ["d"]. The
// second text has only places 0 to 2, so place 4 is never met and the whole read fails.
TEST(JsonBodyTest, TheParserLeavesOutTheStringsAtItsPlacesOrFails) {
  // The places of "a" and "e": a key takes its value along, and a list's element goes alone.
  const std::vector<std::size_t> places = {0, 4};
  EXPECT_EQ(engine::ParseJson(R"({"a":"b","c":["d","e"]})", nullptr, places), engine::Json::parse(R"({"c":["d"]})"));
  std::string error;
  EXPECT_FALSE(engine::ParseJson(R"({"a":"b","c":1})", &error, places)) << "a place beyond its strings";
  EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace sdk
