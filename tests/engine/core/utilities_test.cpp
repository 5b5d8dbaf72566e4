/*
 * Pins down the engine's helpers for logging, dates, numbers, ordered maps, JSON, files, text,
 * encoding and random numbers, mostly through tables of inputs with the exact output expected.
 * Each test first opens a GlobalScope, because shared engine state can exist only inside one, and
 * so starts with fresh state. Changing an expected text here means changing a format that callers
 * may store or compare.
 */
#include <climits>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/core/date_time.h"
#include "engine/core/encoding.h"
#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/core/number_text.h"
#include "engine/core/ordered_map.h"
#include "engine/core/random.h"
#include "engine/core/saturating.h"
#include "engine/core/text.h"
#include "engine/data/disk_spell.h"
#include "engine/data/files.h"
#include "engine/data/json.h"
#include "tests/support/engine/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::Pair;

TEST(Log, ACallbackMayLogAndBeRemoved) {
  const engine::GlobalScope globals;
  std::vector<std::string> heard;
  const Log::CallbackId id = Log::AddCallback([&](LogLevel, const std::string& message) {
    heard.push_back(message);
    // Logging from inside the callback reaches the other listeners but not this one again, or it
    // would call itself without end. That is why heard lacks "echo" while the capture has it.
    Log::Info("echo");
  });
  const tests::LogCapture other;
  const int errors = Log::ErrorCount();
  Log::Error("{} left", 3);
  // Without arguments the text is taken as it stands, so braces are not read as placeholders.
  Log::Warning("{braces}");
  Log::RemoveCallback(id);
  Log::Info("unheard");

  EXPECT_THAT(heard, ElementsAre("3 left", "{braces}"));
  EXPECT_TRUE(other.Contains("echo"));
  EXPECT_EQ(Log::ErrorCount(), errors + 1);
}

// Bytes that do not form valid UTF-8 are written out as visible \xNN, one by one, while valid
// characters beside them stay whole. The cases are a lead byte with nothing after it, bytes that
// cannot occur in UTF-8, and an encoded surrogate (ED A0 80). A genuine replacement character and
// a newline pass unchanged.
TEST(Log, ALineHoldsUtf8WhateverItQuotes) {
  const engine::GlobalScope globals;
  std::vector<std::string> heard;
  const Log::CallbackId id = Log::AddCallback([&](LogLevel, const std::string& message) { heard.push_back(message); });
  for (const char* text :
       {"whole: \xC3\xA9 \xEF\xBF\xBD\nnext line", "cut \xC3", "\xFF\xFE\xC3\xA9 and \xED\xA0\x80"}) {
    Log::Warning(text);
  }
  Log::RemoveCallback(id);
  EXPECT_THAT(heard, ElementsAre("whole: \xC3\xA9 \xEF\xBF\xBD\nnext line", "cut \\xC3",
                                 "\\xFF\\xFE\xC3\xA9 and \\xED\\xA0\\x80"));
}

TEST(DateTime, EveryDayOfTheCalendarRoundTrips) {
  const engine::GlobalScope globals;
  for (DateTime day; day < DateTime::Max().Date(); day = day.AddDays(1)) {
    ASSERT_EQ(DateTime(day.Year(), day.Month(), day.Day()), day);
  }
  // Ticks are 100 ns counted from 0001-01-01: 719,162 days of 864,000,000,000 ticks.
  EXPECT_EQ(DateTime::UnixEpoch().Ticks(), 621'355'968'000'000'000);
  EXPECT_EQ(DateTime(2026, 1, 5, 10).UnixSeconds(), 1'767'607'200);
  // A Monday; the count starts with Sunday as 0.
  EXPECT_EQ(DateTime(2026, 1, 5).DayOfWeek(), 1);
  EXPECT_EQ(DateTime(2024, 12, 31).DayOfYear(), 366);
}

TEST(DateTime, ReadsOnlyWellFormedText) {
  const engine::GlobalScope globals;
  // An offset is subtracted to reach UTC, so 00:30 at +01:00 falls on the day before. Fractions
  // keep seven digits and the rest is cut, not rounded, as rounding the last case would run past
  // the largest date.
  const std::pair<const char*, const char*> cases[] = {
      {"0001-01-01T00:00:00", "0001-01-01T00:00:00"},
      {"2024-02-29", "2024-02-29T00:00:00"},
      {"2026-01-05 10:00Z", "2026-01-05T10:00:00"},
      {"2026-01-01T00:30:00.250+01:00", "2025-12-31T23:30:00.25"},
      {"9999-12-31T23:59:59.999999999", "9999-12-31T23:59:59.9999999"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(DateTime::ParseIso(text).value().ToIso(), expected);
  // Among these, 1900 was no leap year, hour 24 is refused, and a trailing space or a half-written
  // offset spoils the whole text.
  for (const char* text : {"", "1900-02-29", "2026-13-01", "0000-01-01", "2026-1-5", "2026-01-05T24:00:00",
                           "2026-01-05T10:00:00.", "2026-01-05T10:00:00 ", "2026-01-05T10:00:00+1"}) {
    EXPECT_FALSE(DateTime::ParseIso(text)) << text;
  }
  const TimeSpan offset = TimeSpan::FromHours(-3.5);
  EXPECT_EQ(DateTime::ParseIso("2026-01-05T10:00:00Z", offset)->ToIso(offset), "2026-01-05T06:30:00-03:30");
  EXPECT_EQ(DateTime(2026, 1, 5, 9).AddSeconds(0.25).Format("dd/MM/yyyy HH:mm:ss.fff"), "05/01/2026 09:00:00.250");
  EXPECT_EQ(TimeSpan::Parse("-2.03:04:05.5")->ToText(), "-2.03:04:05.5000000");
}

TEST(Saturating, NothingWrapsAround) {
  const engine::GlobalScope globals;
  EXPECT_EQ(SaturatingCast<int>(3e9f), INT_MAX);
  EXPECT_EQ(SaturatingCast<int>(-1.9), -1);
  EXPECT_EQ(SaturatingCast<int>(NAN), 0);
  EXPECT_EQ(SaturatingCast<unsigned>(-5), 0u);
  EXPECT_EQ(SaturatingAdd(INT_MAX, 1), INT_MAX);
  // The true result is 2147483648, one more than an int holds, so it stops at INT_MAX.
  EXPECT_EQ(SaturatingSubtract(0, INT_MIN), INT_MAX);
  EXPECT_EQ(SaturatingMultiply(INT_MAX, -2), INT_MIN);
  EXPECT_EQ(TimeSpan::FromDays(INT_MAX), TimeSpan::Max());
  EXPECT_EQ(DateTime(2026, 1, 5) + TimeSpan::Max(), DateTime::Max());
  EXPECT_EQ(DateTime().AddDays(-1), DateTime::Min());
}

TEST(NumberText, WritesAndReads) {
  const engine::GlobalScope globals;
  // FixedText rounds halves away from zero and by the decimal digits: the double nearest to 1.005
  // lies slightly below it, yet gives 1.01. Rounding may add a digit (99.96 to 100.0), and a
  // result of zero loses its minus sign.
  const std::pair<std::string, const char*> cases[] = {
      {NumberText(0.1f), "0.1"},        {NumberText(100000.0), "100000"},
      {NumberText(1.5e20), "1.5E+20"},  {NumberText(-1e-5), "-1E-05"},
      {FixedText(1.005, 2), "1.01"},    {FixedText(-2.5f, 0), "-3"},
      {FixedText(99.96, 1), "100.0"},   {FixedText(-0.004, 2), "0.00"},
      {TrimmedText(100.001, 2), "100"}, {GroupThousands("-123456.789"), "-123,456.789"},
  };
  for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
  EXPECT_EQ(ParseNumber<int>("+12"), 12);
  EXPECT_EQ(ParseNumber<float>("-1.5E2"), -150);
  // The whole text must be a number of the type asked for: spaces, leftovers and values out of
  // range are refused, not clamped; 3000000000 is too large for an int.
  for (const char* text : {"", " 1", "1x", "1.5", "+-1", "3000000000"}) EXPECT_FALSE(ParseNumber<int>(text)) << text;
  for (const char* text : {"1,5", "nan", "inf", "1e99"}) EXPECT_FALSE(ParseNumber<float>(text)) << text;
}

TEST(OrderedMap, KeepsInsertionOrderAndCopiesAreIndependent) {
  const engine::GlobalScope globals;
  OrderedMap<std::string, int> map{{"z", 1}, {"a", 2}, {"m", 3}};
  const auto copy = map;
  // Assigning to an existing key keeps its place, while erasing a and adding it again moves it to
  // the end. The emplace on m changes nothing and reports false.
  map["z"] = 9;
  map.erase("a");
  map.insert_or_assign("a", 4);
  EXPECT_FALSE(map.emplace("m", 0).second);

  EXPECT_THAT(map, ElementsAre(Pair("z", 9), Pair("m", 3), Pair("a", 4)));
  EXPECT_EQ(copy.at("a"), 2);
  EXPECT_EQ(copy.Find("q"), nullptr);
  EXPECT_THAT((OrderedSet<int>{3, 1, 3, 2}), ElementsAre(3, 1, 2));
}

TEST(Json, ParsesWithinLimitsAndComparesByMeaning) {
  const engine::GlobalScope globals;
  const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
  std::string error;
  EXPECT_TRUE(ParseJson(nested(kMaxJsonDepth)));
  EXPECT_FALSE(ParseJson(nested(kMaxJsonDepth + 1)));
  EXPECT_FALSE(ParseJson("{\n\"a\": }", &error));
  EXPECT_THAT(error, testing::HasSubstr("line 2"));

  const auto equal = [](const char* a, const char* b) { return JsonEquals(*ParseJson(a), *ParseJson(b)); };
  EXPECT_TRUE(equal(R"({"a": 1, "b": [{"x": 1, "y": 2}]})", R"({"b": [{"y": 2, "x": 1}], "a": 1})"));
  // An integer and a floating-point number differ even at equal value, and below a missing key is
  // not the same as null.
  EXPECT_FALSE(equal("[1]", "[1.0]"));
  EXPECT_FALSE(equal("[1, 2]", "[2, 1]"));
  EXPECT_FALSE(equal(R"({"a": 1})", R"({"a": 1, "b": null})"));
  // The invalid byte becomes U+FFFD instead of making the dump fail, and the float is written as
  // 0.1, without the digits that widening it to double would show.
  EXPECT_EQ(DumpJson(Json::array({"a\xFF", JsonFromFloat(0.1f)})), "[\"a\uFFFD\",0.1]");
}

TEST(Files, AFailedReplacementKeepsTheOldFile) {
  const engine::GlobalScope globals;
  const tests::TemporaryFolder folder;
  const std::filesystem::path file = folder.Path() / "new/save";
  // The length is given because the text holds a zero byte, at which a plain literal would end.
  const std::string bytes("a\0b", 3);
  ASSERT_TRUE(ReplaceFile(file, bytes));
  EXPECT_FALSE(std::filesystem::exists(file.native() + ".tmp"));

  // From here on writing in the folder fails as if the disk were full, so the replacement breaks
  // off and the old bytes must still be readable.
  DiskSpell::Begin({.folder = folder.Path(), .from = 0, .until = 1e18});
  std::error_code error;
  EXPECT_FALSE(ReplaceFile(file, "other", &error));
  EXPECT_EQ(error, std::errc::no_space_on_device);
  EXPECT_EQ(ReadFile(file), bytes);
  EXPECT_FALSE(ReadFile(folder.Path()));
}

TEST(Text, RespectsCharacterBoundaries) {
  const engine::GlobalScope globals;
  // The characters take 1, 2 and 3 bytes. A cut at 5 would split the last one, so it falls back to
  // 3 bytes.
  EXPECT_EQ(CutToBytes("aé€", 5), "aé");
  EXPECT_EQ(CutToCharacters("é😀x", 2), "é😀");
  // No valid character is in here, so each of the four bytes counts as one.
  EXPECT_EQ(CountCharacters("\xC0\x80\xE2\x82"), 4u);
  for (const char32_t code : {U'a', U'é', U'€', U'😀'}) {
    std::string text;
    AppendCodePoint(text, code);
    std::string_view rest = text;
    EXPECT_EQ(TakeCodePoint(rest), code);
    EXPECT_TRUE(rest.empty());
  }
  EXPECT_THAT(Split(",a,,b", ','), ElementsAre("", "a", "", "b"));
  // Inserted text is not searched again, otherwise this would not end.
  EXPECT_EQ(ReplaceAll("aXa", "a", "aa"), "aaXaa");
  EXPECT_EQ(Trim(" \t\n"), "");

  // A value from outside is quoted whole up to a bound, else its start and its length.
  EXPECT_EQ(ForLog("control"), "control");
  EXPECT_EQ(ForLog(std::string(kLoggedBytes, 'x')), std::string(kLoggedBytes, 'x'));
  // The euro sign starts on the last byte allowed and would cross the bound, so it is dropped
  // whole. The length reported is that of the full value: 299 + 3 + 1,048,576 = 1,048,878, with a
  // bound of 300.
  const std::string longValue = std::string(kLoggedBytes - 1, 'x') + "€" + std::string(1 << 20, 'y');
  EXPECT_EQ(ForLog(longValue), std::string(kLoggedBytes - 1, 'x') + "... (1048878 bytes)");
  EXPECT_EQ(ForLog("aé€", 4), "aé... (6 bytes)");
}

TEST(Encoding, Base64RoundTripsAndRejectsDamage) {
  const engine::GlobalScope globals;
  const std::pair<std::string, std::string> cases[] = {
      {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"\xFB\xFF\xFE", "+//+"}};
  for (const auto& [bytes, text] : cases) {
    EXPECT_EQ(ToBase64(bytes), text);
    EXPECT_EQ(FromBase64(text), bytes);
  }
  // Refused are a length that is no multiple of four, a lone character that holds only 6 bits,
  // data after padding, and a character outside the alphabet.
  for (const char* text : {"Zg=", "Z===", "Zg=a", "Z!=="}) EXPECT_FALSE(FromBase64(text)) << text;
}

TEST(Random, ASeedFixesTheGamesNumbersWhateverElseIsDrawn) {
  const engine::GlobalScope globals;
  EXPECT_EQ(RandomGenerator(0).NextBits(), 0xE220A8397B1DCDAF);
  RandomGenerator reference(7);
  Random::Seed(7);
  std::set<int> seen;
  for (int draw = 0; draw < 100; ++draw) {
    // Drawing a GUID between the numbers must not advance the seeded sequence, or the next Range
    // would differ from the reference.
    ASSERT_THAT(NewGuid(),
                testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
    const int number = Random::Range(-1, 2);
    ASSERT_EQ(number, reference.Range(-1, 2));
    seen.insert(number);
  }
  // The upper bound 2 is left out; an empty range such as 4 to 4 gives its lower bound.
  EXPECT_THAT(seen, ElementsAre(-1, 0, 1));
  EXPECT_EQ(Random::Range(4, 4), 4);
}

}  // namespace
}  // namespace engine
