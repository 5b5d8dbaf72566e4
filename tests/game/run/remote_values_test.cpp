#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/run/balancing/dvr.h"
#include "sdk/services/variables/tarvik_config.h"
#include "tests/support/sdk/sdk_test.h"

namespace game {
namespace {

using RemoteValuesTest = tests::SdkTest;

/// As a response of the server brings it.
template <class Value>
void Serve(std::string_view key, const Value& value) {
  sdk::Tarvik::Config::DvrDatabase().Update(engine::Json{{std::string(key), value}});
}

/// Values of the right type that no live-ops designer means: below zero, zero, at the type's limits, huge. Texts get
/// negative, huge and empty items, and no items at all.
template <class T>
std::vector<T> HostileValues() {
  if constexpr (std::is_same_v<T, int>) {
    return {std::numeric_limits<int>::lowest(), -5, -1, 0, std::numeric_limits<int>::max()};
  } else if constexpr (std::is_same_v<T, double>) {
    return {std::numeric_limits<double>::lowest(), -1.0, 0.0, 1e30, std::numeric_limits<double>::max()};
  } else {
    return {"-20,-3,-100,-50,-300,-100,-200",
            "-5",
            "0,0,0,0",
            "2147483647,2147483647,2147483647,2147483647",
            "-2147483648",
            "1,,-1",
            ",",
            "",
            "World,-2 A,-1 B,-1 C,-1 D,-1",
            "World,2 A,2147483647 B,0 C,0 D,0"};
  }
}

template <class T>
std::size_t WarningsAbout(const tests::LogCapture& log, const RemoteVariable<T>& variable) {
  const std::string named = fmt::format("The remote value {} is ", variable.key);
  std::size_t count = 0;
  for (const std::string& warning : log.Warnings()) count += warning.starts_with(named);
  return count;
}

// A value of another JSON type than the variable's keeps the default, with one warning that names the key and the type.
TEST_F(RemoteValuesTest, AValueOfTheWrongTypeIsToldOnceAndKeepsTheDefault) {
  Serve("SFX_ENABLED", "true");
  Serve("ONBOARDING_BOOSTER_COUNT", 2.0);
  Serve("RENDER_SCALE", 1);
  Serve("DAILY_REWARD_VALUES", 7);
  Serve("UPGRADE_PRICES", engine::Json::array({"1.3"}));
  for (int read = 0; read < 3; ++read) {
    EXPECT_FALSE(DVR::SFX_ENABLED());
    EXPECT_EQ(DVR::ONBOARDING_BOOSTER_COUNT(), 1);
    EXPECT_EQ(DVR::RENDER_SCALE(), 0.75);
    EXPECT_EQ(DVR::DAILY_REWARD_VALUES.Numbers(), (std::vector{20, 3, 100, 50, 300, 100, 200}));
  }
  EXPECT_EQ(DVR::UPGRADE_PRICES(), "[\n  \"1.3\"\n]") << "a list is read as its JSON text";
  EXPECT_THAT(log.Warnings(),
              testing::ElementsAre(
                  "The remote value SFX_ENABLED is a text, where true or false is expected: its default false is used "
                  "instead.",
                  "The remote value ONBOARDING_BOOSTER_COUNT is a number with a decimal point, where a whole number is "
                  "expected: its default 1 is used instead.",
                  "The remote value RENDER_SCALE is a whole number, where a number with a decimal point is expected: "
                  "its default 0.75 is used instead.",
                  "The remote value DAILY_REWARD_VALUES is a whole number, where a text is expected: its default "
                  "\"20,3,100,50,300,100,200\" is used instead."));
}

TEST_F(RemoteValuesTest, EveryDefaultIsOneThatItsOwnRuleAccepts) {
  std::size_t variables = 0;
  DVR::ForEachVariable([&](const auto& variable) {
    ++variables;
    EXPECT_TRUE(variable.rule.Accepts(variable.defaultValue)) << variable.key;
    EXPECT_EQ(variable(), variable.defaultValue) << variable.key;
  });
  EXPECT_EQ(variables, 167u);
  EXPECT_TRUE(log.Warnings().empty());
}

// Every variable of the table, served each hostile value of its type through the store: what its rule refuses gives
// the default and one warning that names the key and the value, however often it is read; what it accepts is used.
TEST_F(RemoteValuesTest, AHostileValueGivesTheDefaultAndOneWarning) {
  std::size_t refused = 0;
  DVR::ForEachVariable([&]<class T>(const RemoteVariable<T>& variable) {
    if constexpr (!std::is_same_v<T, bool>) {
      bool refusesOne = false;
      for (const T& value : HostileValues<T>()) {
        Serve(variable.key, value);
        const std::size_t before = WarningsAbout(log, variable);
        const T first = variable();
        EXPECT_EQ(variable(), first);
        const bool accepted = variable.rule.Accepts(value);
        EXPECT_EQ(first, accepted ? value : T(variable.defaultValue)) << variable.key << " " << engine::Json(value);
        EXPECT_EQ(WarningsAbout(log, variable) - before, accepted ? 0u : 1u) << variable.key;
        refusesOne |= !accepted;
      }
      // A text that no reader takes numbers from takes any.
      const bool takesAny = [&] {
        if constexpr (std::is_same_v<T, std::string>) return variable.rule.form == TextRule::Form::kAny;
        return false;
      }();
      EXPECT_TRUE(refusesOne || takesAny) << variable.key;
      refused += refusesOne;
    }
  });
  EXPECT_GT(refused, 100u);
}

TEST_F(RemoteValuesTest, TheSlipsOfALiveOpsConsoleAreRefusedWhereTheyAreRead) {
  const auto expectDefault = [&](const auto& variable, const auto& value) {
    Serve(variable.key, value);
    EXPECT_EQ(variable(), variable.defaultValue) << variable.key;
  };
  expectDefault(DVR::ONBOARDING_BOOSTER_COUNT, -5);
  expectDefault(DVR::ONBOARDING_BOOSTER_COUNT, 0);
  expectDefault(DVR::UPGRADE_PRICE_FACTOR, -1.0);
  expectDefault(DVR::UPGRADE_PRICE_FACTOR, 0.0);
  expectDefault(DVR::DAILY_REWARD_VALUES, "-20,-3,-100,-50,-300,-100,-200");
  expectDefault(DVR::DAILY_REWARD_VALUES, "20,3,100,50,300,100,-1");
  expectDefault(DVR::SOFT_CURRENCY_PACK_TOKENDAMAGE_SMALL, "0,200");
  expectDefault(DVR::SOFT_CURRENCY_PACK_TOKENDAMAGE_SMALL, "50,-200");
  expectDefault(DVR::TURRETS_UNLOCK_CONDITIONS, "1,10,12,15");
  expectDefault(DVR::IAP_WORLD_PACK_BALANCING,
                "World,2 TokenDamageQuantity,-200 TokenFireQuantity,200 TokenHealthQuantity,200 TicketQuantity,4");
  EXPECT_THAT(
      log.Warnings(),
      testing::Contains("The remote value DAILY_REWARD_VALUES is \"-20,-3,-100,-50,-300,-100,-200\", which is not "
                        "7 integers between commas, from 0 to 100000, in at most 4096 bytes: its default "
                        "\"20,3,100,50,300,100,200\" is "
                        "used instead."));

  // Within the range, a value is the server's.
  Serve(DVR::UPGRADE_PRICE_FACTOR.key, 0.5);
  EXPECT_EQ(DVR::UPGRADE_PRICE_FACTOR(), 0.5);
  Serve(DVR::DAILY_REWARD_VALUES.key, "0,5,1,1,1,1,9");
  EXPECT_EQ(DVR::DAILY_REWARD_VALUES.Numbers(), (std::vector{0, 5, 1, 1, 1, 1, 9}));
}

/// The integers written in a text, in order, as a person reads them: the oracle of what a reader may take from it.
std::vector<long long> WrittenIntegers(std::string_view text) {
  std::vector<long long> numbers;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const bool sign = (text[at] == '-' || text[at] == '+') && at + 1 < text.size() &&
                      std::isdigit(static_cast<unsigned char>(text[at + 1]));
    if (!sign && !std::isdigit(static_cast<unsigned char>(text[at]))) continue;
    std::size_t end = at + 1;
    while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
    numbers.push_back(std::stoll(std::string(text.substr(at, std::min<std::size_t>(end - at, 18)))));
    at = end;
  }
  return numbers;
}

/// The slips of a console or a spreadsheet on a text of numbers, each applied to every number, item or field.
std::vector<std::string> HostileForms(std::string_view text, TextRule::Form form) {
  const std::string between = form == TextRule::Form::kIntegers ? "," : " ";
  const auto everyNumber = [&](const std::function<std::string(const std::string&)>& change) {
    std::string changed;
    std::size_t at = 0;
    while (at < text.size()) {
      if (!std::isdigit(static_cast<unsigned char>(text[at]))) {
        changed += text[at++];
        continue;
      }
      std::size_t end = at;
      while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
      changed += change(std::string(text.substr(at, end - at)));
      at = end;
    }
    return changed;
  };
  const std::string whole(text);
  std::vector<std::string> forms{
      whole + ",",
      whole + between,
      between + whole,
      everyNumber([](const std::string& n) { return n + ","; }),
      everyNumber([](const std::string& n) { return n + ",,"; }),
      everyNumber([](const std::string& n) { return n + ",7"; }),
      everyNumber([](const std::string& n) { return " " + n + " "; }),
      everyNumber([](const std::string& n) { return "+" + n; }),
      everyNumber([](const std::string& n) { return "-" + n; }),
      everyNumber([](const std::string& n) { return "--" + n; }),
      everyNumber([](const std::string& n) { return n + ".5"; }),
      everyNumber([](const std::string& n) { return n + "e3"; }),
      everyNumber([](const std::string&) { return "2147483647"; }),
      everyNumber([](const std::string&) { return "2147483648"; }),
      everyNumber([](const std::string&) { return "99999999999999999999"; }),
      everyNumber([](const std::string&) { return "-2147483648"; }),
      everyNumber([](const std::string&) { return "0"; }),
      everyNumber([](const std::string&) { return "1"; }),
      everyNumber([](const std::string&) { return ""; }),
      whole.substr(0, whole.rfind(between.front())),
      whole + between + whole,
      "",
      between,
  };
  std::ranges::sort(forms);
  forms.erase(std::ranges::unique(forms).begin(), forms.end());
  return forms;
}

// Each hostile form of each text of numbers is read whole, every number that it holds within its range, or refused
// whole for the default, with one warning. It is never half read: what is taken is what is written.
TEST_F(RemoteValuesTest, ATextOfNumbersIsReadWholeOrRefusedWhole) {
  std::size_t texts = 0, read = 0, refused = 0;
  DVR::ForEachVariable([&]<class T>(const RemoteVariable<T>& variable) {
    if constexpr (std::is_same_v<T, std::string>) {
      if (variable.rule.form == TextRule::Form::kAny) return;
      ++texts;
      const std::vector<int> byDefault = *variable.rule.Numbers(variable.defaultValue);
      for (const std::string& value : HostileForms(variable.defaultValue, variable.rule.form)) {
        Serve(variable.key, value);
        const std::size_t before = WarningsAbout(log, variable);
        const std::vector<int> numbers = variable.Numbers();
        if (WarningsAbout(log, variable) == before) {
          ++read;
          const std::vector<long long> written = WrittenIntegers(value);
          EXPECT_TRUE(std::ranges::equal(numbers, written)) << variable.key << " " << value;
          EXPECT_EQ(variable(), value) << variable.key;
        } else {
          ++refused;
          EXPECT_EQ(numbers, byDefault) << variable.key << " " << value;
          EXPECT_EQ(WarningsAbout(log, variable), before + 1) << variable.key << " " << value;
          EXPECT_EQ(variable(), variable.defaultValue) << variable.key;
        }
      }
    }
  });
  EXPECT_EQ(texts, 10u);
  EXPECT_GT(read, 0u);
  EXPECT_GT(refused, 10 * texts);
}

// A world pack with a trailing comma after each number: the reader and the rule once disagreed on it.
TEST_F(RemoteValuesTest, AWorldPackWithTrailingCommasKeepsTheDefault) {
  const std::string_view text =
      "World,2 TokenDamageQuantity,-1000000, TokenFireQuantity,2147483647, TokenHealthQuantity,200 TicketQuantity,-50,";
  Serve(DVR::IAP_WORLD_PACK_BALANCING.key, text);
  EXPECT_EQ(DVR::IAP_WORLD_PACK_BALANCING.Numbers(),
            *remote_rules::kWorldPacks.Numbers(DVR::IAP_WORLD_PACK_BALANCING.defaultValue));
  EXPECT_EQ(DVR::IAP_WORLD_PACK_BALANCING(), DVR::IAP_WORLD_PACK_BALANCING.defaultValue);
  EXPECT_EQ(WarningsAbout(log, DVR::IAP_WORLD_PACK_BALANCING), 1u);
}

}  // namespace
}  // namespace game
