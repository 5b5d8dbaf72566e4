#pragma once

#include <array>
#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace game {

/// The numbers that a remote variable accepts, both ends included.
template <class T>
struct NumberRule {
  bool Accepts(T value) const { return value >= min && value <= max; }
  /// As a warning tells it: "from 1 to 100".
  std::string Description() const;

  T min;
  T max;
};

/// A Boolean accepts both of its values.
struct AnyBoolean {
  bool Accepts(bool) const { return true; }
};

struct IntegerRange {
  int min;
  int max;
};

/// How the reader of a text takes numbers from it, and the range of each. `Numbers` is the one parse of the text:
/// the remote variable refuses a text that it gives nothing for, and the reader uses what it gives, so the two never
/// disagree.
struct TextRule {
  enum class Form {
    kAny,       ///< Any text: its reader takes no numbers from it (a name, or JSON that the reader checks itself).
    kIntegers,  ///< Integers between commas, blanks around each allowed.
    kLabelled,  ///< "Label,integer" fields between blanks; the label is not read.
  };

  /// Every number of the text in order, each within its range; nothing if the text is longer than `longest`, if any
  /// part of it is not of the form, if it has the wrong count of numbers, or if any number is outside its range. Empty
  /// for `kAny`. The length is judged first, so that a long text costs no more than itself.
  std::optional<std::vector<int>> Numbers(std::string_view text) const;
  bool Accepts(std::string_view text) const;
  /// As a warning tells it: "2 integers between commas, from 1 to 100000 and from 1 to 1000000, in at most 4096
  /// bytes".
  std::string Description() const;

  Form form = Form::kAny;
  /// Number i lies within `ranges[i % rangeCount]`: {{1, 10}, {1, 1000}} alternates two ranges.
  std::array<IntegerRange, 5> ranges{};
  std::size_t rangeCount = 0;
  /// The count of numbers: exactly this many when `repeats` is false, else a positive multiple of it.
  std::size_t count = 0;
  bool repeats = false;
  /// The length of the longest valid text, in bytes. The default is ample for a name, a list of a few numbers or of
  /// a few names, or a small JSON value.
  std::size_t longest = 4096;
};

template <class T>
struct RuleOf {
  using type = NumberRule<T>;
};
template <>
struct RuleOf<bool> {
  using type = AnyBoolean;
};
template <>
struct RuleOf<std::string> {
  using type = TextRule;
};

/// A tuning value that the live-ops server can change: a `bool`, an `int`, a `double` or a `std::string`.
///
/// A value of the server that its `rule` does not accept is not used: the default is, and a warning names the key and
/// the value, once for each value in the app's run, since some are read every frame.
template <class T>
struct RemoteVariable {
  using Value = std::conditional_t<std::is_same_v<T, std::string>, std::string_view, T>;

  /// The server's value as it is now. The default when the server sent none, has not answered yet, or sent one that
  /// the rule does not accept.
  T operator()() const;
  /// The numbers of the server's text as its rule reads them, or those of the default when it refuses the text.
  std::vector<int> Numbers() const requires std::is_same_v<T, std::string>;
  /// The server's text as `read`, the reader's one parse of it, takes it into an `std::optional`; when the rule or
  /// `read` refuses the text, `read` of the default, and the warning of a refusal that says the text is not
  /// `accepted`.
  template <class Read>
  auto Parsed(Read read, std::string_view accepted) const requires std::is_same_v<T, std::string> {
    const Value value = Served();
    if (value == defaultValue) return read(defaultValue);
    if (rule.Accepts(value)) {
      if (auto parsed = read(value)) return parsed;
    }
    WarnOfUnread(value, accepted);
    return read(defaultValue);
  }

  std::string_view key;
  Value defaultValue;
  typename RuleOf<T>::type rule{};

 private:
  Value Served() const;
  /// Once for each value in the app's run, and never for the default.
  void WarnOfRefusal(Value value, const std::string& accepted) const;
  /// A text that the reader's parse, or the rule, refused: it is not `accepted` or not as the rule asks.
  void WarnOfUnread(Value value, std::string_view accepted) const requires std::is_same_v<T, std::string>;
};

namespace remote_rules {

inline constexpr int kMostInt = std::numeric_limits<int>::max();

inline constexpr TextRule kAnyText{};
/// The render-scale rules: lists of device models and of regions, each of a few thousand at most.
inline constexpr TextRule kRenderScaleRules{.longest = 64 * 1024};
/// The seven day rewards of the calendar, each a grant.
inline constexpr TextRule kDailyRewards{
    .form = TextRule::Form::kIntegers, .ranges = {{{0, 100'000}}}, .rangeCount = 1, .count = 7};
/// A gem price, then a quantity of tokens: neither free nor empty.
inline constexpr TextRule kGemPricedPack{
    .form = TextRule::Form::kIntegers, .ranges = {{{1, 100'000}, {1, 1'000'000}}}, .rangeCount = 2, .count = 2};
/// Seconds between interstitials, then the interstitials watched in a session from which they apply.
inline constexpr TextRule kHeavyViewerRule{
    .form = TextRule::Form::kIntegers, .ranges = {{{0, 3600}, {0, 1000}}}, .rangeCount = 2, .count = 2};
/// The world and the wave that open the second turret slot, then those of the third. The turret manager checks too
/// that the second comes first and that the waves exist.
inline constexpr TextRule kUnlockConditions{
    .form = TextRule::Form::kIntegers, .ranges = {{{1, 10}, {1, 1000}}}, .rangeCount = 2, .count = 4};
/// Groups of five fields, one for each pack: a world from 2 to 10, then the quantities of the three tokens and of the
/// tickets that its pack grants.
inline constexpr TextRule kWorldPacks{.form = TextRule::Form::kLabelled,
                                      .ranges = {{{2, 10}, {0, 1'000'000}, {0, 1'000'000}, {0, 1'000'000}, {0, 1000}}},
                                      .rangeCount = 5,
                                      .count = 5,
                                      .repeats = true};

/// The quantities of the world table `BALANCING_WORLDS`, each bounded as a remote number is: a table with any cell
/// outside its range is refused whole. Chances are percentages of a roll from 0 to 99.
struct WorldTableRanges {
  NumberRule<int> tokenDrop{0, 10'000};
  NumberRule<double> tokenChance{0, 100};
  NumberRule<int> life{1, 1'000'000'000};
  NumberRule<int> waveSeconds{1, 60 * 60};
  NumberRule<int> enemies{1, 10'000};
  NumberRule<double> spawnChance{0, 100};
  NumberRule<int> dropChance{0, 100};
};
inline constexpr WorldTableRanges kWorldTable{};

}  // namespace remote_rules

// Every remote variable, with its type, its default and the values that it accepts. A number's rule is {min, max}.
#define GAME_REMOTE_VARIABLES(X)                                                                             \
  /* The run and the device. */                                                                              \
  /* Added to every drop: at most twice world 1's smallest (2), so that world 1 pays within three */         \
  /* times its built-in tokens, as a world table must. 1000 made a run of it pay 500 times as much. */       \
  X(int, ADDITIONAL_TOKEN_DROPPED_BY_ENEMIES, 0, {0, 4})                                                     \
  X(double, BOOSTER_COOLDOWN_MULTIPLIER, 1, {0.1, 10})                                                       \
  X(bool, ENABLE_0_14_WORLD1_EASY_BEHAVIOR, false)                                                           \
  X(bool, HAPTIC_MOVE_BOX, false)                                                                            \
  X(bool, HAPTIC_TAKE_DAMAGE, false)                                                                         \
  X(bool, HAPTIC_TAP_SCREEN, false)                                                                          \
  X(std::string, PERFORMANCE_OPTIMIZATION, "\"\"", remote_rules::kRenderScaleRules)                          \
  X(double, RENDER_SCALE, 0.75, {0.1, 2})                                                                    \
  /* An offset either way from the run's highest box; the rewarded box stays within the box table. */        \
  X(int, RV_AMMO_BOX_TIER, 0, {-8, 8})                                                                       \
  X(bool, RV_NEW_GET_ALL_ABILITIES, false)                                                                   \
  X(int, RV_NEW_GET_ALL_ABILITIES_FREQUENCY, 0, {0, 1000})                                                   \
  X(bool, RV_REVIVE_INDIVIDUAL_TURRET, false)                                                                \
  X(bool, SFX_ENABLED, false)                                                                                \
  /* An offset either way in the rotation of the ten themes. */                                              \
  X(int, THEME_FIRST_WORLD, 0, {-9, 9})                                                                      \
  X(std::string, TURRETS_UNLOCK_CONDITIONS, "1,10,2,15", remote_rules::kUnlockConditions)                    \
  /* The meta game and its economy. */                                                                       \
  X(std::string, DAILY_REWARD_VALUES, "20,3,100,50,300,100,200", remote_rules::kDailyRewards)                \
  X(bool, ENABLE_010_FEATURES, true)                                                                         \
  X(std::string, IAP_WORLD_PACK_BALANCING,                                                                   \
    "World,2 TokenDamageQuantity,200 TokenFireQuantity,200 TokenHealthQuantity,200 TicketQuantity,4 "        \
    "World,3 TokenDamageQuantity,400 TokenFireQuantity,400 TokenHealthQuantity,400 TicketQuantity,4 "        \
    "World,4 TokenDamageQuantity,500 TokenFireQuantity,500 TokenHealthQuantity,500 TicketQuantity,4 "        \
    "World,5 TokenDamageQuantity,700 TokenFireQuantity,700 TokenHealthQuantity,700 TicketQuantity,4 "        \
    "World,6 TokenDamageQuantity,900 TokenFireQuantity,900 TokenHealthQuantity,900 TicketQuantity,4 "        \
    "World,7 TokenDamageQuantity,2500 TokenFireQuantity,2500 TokenHealthQuantity,2500 TicketQuantity,8 "     \
    "World,8 TokenDamageQuantity,4000 TokenFireQuantity,4000 TokenHealthQuantity,4000 TicketQuantity,8 "     \
    "World,9 TokenDamageQuantity,8000 TokenFireQuantity,8000 TokenHealthQuantity,8000 TicketQuantity,8 "     \
    "World,10 TokenDamageQuantity,16000 TokenFireQuantity,16000 TokenHealthQuantity,16000 TicketQuantity,8", \
    remote_rules::kWorldPacks)                                                                               \
  /* The tutorial's lesson uses one. */                                                                      \
  X(int, ONBOARDING_BOOSTER_COUNT, 1, {1, 100})                                                              \
  X(bool, RV_COMEBACK_TOKENS, false)                                                                         \
  X(bool, RV_REDUCE_EXPEDITION_TIME_BY_HALF, false)                                                          \
  X(bool, RV_UPGRADE_SCREEN, true)                                                                           \
  X(std::string, SOFT_CURRENCY_PACK_TOKENDAMAGE_MEDIUM, "100,500", remote_rules::kGemPricedPack)             \
  X(std::string, SOFT_CURRENCY_PACK_TOKENDAMAGE_SMALL, "50,200", remote_rules::kGemPricedPack)               \
  X(std::string, SOFT_CURRENCY_PACK_TOKENFIRERATE_MEDIUM, "100,500", remote_rules::kGemPricedPack)           \
  X(std::string, SOFT_CURRENCY_PACK_TOKENFIRERATE_SMALL, "50,200", remote_rules::kGemPricedPack)             \
  X(std::string, SOFT_CURRENCY_PACK_TOKENHEALTH_MEDIUM, "100,500", remote_rules::kGemPricedPack)             \
  X(std::string, SOFT_CURRENCY_PACK_TOKENHEALTH_SMALL, "50,200", remote_rules::kGemPricedPack)               \
  /* The upgrade manager keeps the scene's table for a name that it does not know. */                        \
  X(std::string, UPGRADE_PRICES, "control", remote_rules::kAnyText)                                          \
  X(double, UPGRADE_PRICE_FACTOR, 1, {0.1, 100})                                                             \
  /* Ads, offers and the shell. */                                                                           \
  X(bool, ADS_ENABLED, true)                                                                                 \
  X(bool, ANDROID_ADS_BACKFILL, false)                                                                       \
  X(std::string, ANDROID_FAST_REWARDED_VIDEO_AD_UNIT_ID, "7c1e40a9d35b82f6", remote_rules::kAnyText)         \
  X(bool, BANNERS_ENABLED, true)                                                                             \
  X(bool, ENABLE_LOCAL_NOTIFICATIONS, false)                                                                 \
  /* 0 pays as 1 does. */                                                                                    \
  X(int, EOL_MULTIPLIER_RV_VALUE, 2, {0, 10})                                                                \
  X(bool, FAST_RV_ENABLED, false)                                                                            \
  X(bool, HVA_IS_ENABLED, true)                                                                              \
  X(bool, HVA_RV_ENABLED, true)                                                                              \
  X(double, IS_ADDITIONAL_DELAY_AFTER_RV, 0, {0, 3600})                                                      \
  X(double, IS_DELAY_FROM_FIRST_SESSION, 120, {0, 86400})                                                    \
  X(double, IS_DELAY_FROM_REPEATED_SESSION, 120, {0, 86400})                                                 \
  X(bool, IS_ENABLED, true)                                                                                  \
  X(bool, IS_PLACEMENT_PLAYER_DEATH, true)                                                                   \
  X(std::string, IS_PRESSURE_AFTER_X_IS_WATCHED, "30,5", remote_rules::kHeavyViewerRule)                     \
  X(bool, IS_PRESSURE_AFTER_X_IS_WATCHED_ENABLED, false)                                                     \
  X(int, IS_PRESSURE_D0, 60, {0, 3600})                                                                      \
  X(int, IS_PRESSURE_D1, 60, {0, 3600})                                                                      \
  X(int, IS_PRESSURE_D3, 60, {0, 3600})                                                                      \
  X(int, IS_WAVE_COMPLETED_MODE, 2, {0, 2})                                                                  \
  X(double, MIN_TIME_BETWEEN_REWARDED_BOX, 120, {0, 86400})                                                  \
  X(double, MIN_TIME_BETWEEN_RV, 0, {0, 3600})                                                               \
  X(bool, NEW_TOKEN_MULTIPLIER_RV, false)                                                                    \
  X(bool, POPUP_IAP_PLACEMENT_AFTER_1ST_FAIL, true)                                                          \
  X(bool, POPUP_IAP_PLACEMENT_AFTER_IS, true)                                                                \
  X(bool, POPUP_IAP_PLACEMENT_AFTER_WORLD_1, true)                                                           \
  X(int, POPUP_IAP_PLACEMENT_IS_SHOWED_BEFORE_REMOVE_AD, 3, {0, 1000})                                       \
  X(bool, RATING_POPUP_ENABLED, true)                                                                        \
  X(bool, RV_BETTER_STARTING_BOX, false)                                                                     \
  X(int, RV_BETTER_STARTING_BOX_FREQUENCY, 600, {0, 604800})                                                 \
  X(bool, RV_BOOSTER_OFFER, false)                                                                           \
  X(bool, RV_COMEBACK_BOOST, false)                                                                          \
  X(bool, RV_ENABLED, true)                                                                                  \
  X(bool, RV_REVIVE_ALL, true)                                                                               \
  X(bool, RV_TIMED_TOKEN_DROP_RATE_BOOST, false)                                                             \
  /* Rarity modifiers of turrets: damage is multiplied, fire rate and health are added. */                   \
  X(double, MODIFIER_CLASSIC_RARE_DAMAGE, 1.5, {0.1, 100})                                                   \
  X(double, MODIFIER_CLASSIC_RARE_FIRERATE, 0.5, {0, 10})                                                    \
  X(double, MODIFIER_CLASSIC_RARE_HEALTH, 10, {0, 10000})                                                    \
  X(double, MODIFIER_CLASSIC_EPIC_DAMAGE, 2.25, {0.1, 100})                                                  \
  X(double, MODIFIER_CLASSIC_EPIC_FIRERATE, 1, {0, 10})                                                      \
  X(double, MODIFIER_CLASSIC_EPIC_HEALTH, 20, {0, 10000})                                                    \
  X(double, MODIFIER_FIRE_RARE_DAMAGE, 1.5, {0.1, 100})                                                      \
  X(double, MODIFIER_FIRE_RARE_FIRERATE, 0.5, {0, 10})                                                       \
  X(double, MODIFIER_FIRE_RARE_HEALTH, 10, {0, 10000})                                                       \
  X(double, MODIFIER_FIRE_EPIC_DAMAGE, 2.25, {0.1, 100})                                                     \
  X(double, MODIFIER_FIRE_EPIC_FIRERATE, 1, {0, 10})                                                         \
  X(double, MODIFIER_FIRE_EPIC_HEALTH, 20, {0, 10000})                                                       \
  X(double, MODIFIER_ICE_RARE_DAMAGE, 1.5, {0.1, 100})                                                       \
  X(double, MODIFIER_ICE_RARE_FIRERATE, 0.5, {0, 10})                                                        \
  X(double, MODIFIER_ICE_RARE_HEALTH, 10, {0, 10000})                                                        \
  X(double, MODIFIER_ICE_EPIC_DAMAGE, 2.25, {0.1, 100})                                                      \
  X(double, MODIFIER_ICE_EPIC_FIRERATE, 1, {0, 10})                                                          \
  X(double, MODIFIER_ICE_EPIC_HEALTH, 20, {0, 10000})                                                        \
  X(double, MODIFIER_MULTITARGET_RARE_DAMAGE, 1.5, {0.1, 100})                                               \
  X(double, MODIFIER_MULTITARGET_RARE_FIRERATE, 0.5, {0, 10})                                                \
  X(double, MODIFIER_MULTITARGET_RARE_HEALTH, 10, {0, 10000})                                                \
  X(double, MODIFIER_MULTITARGET_EPIC_DAMAGE, 2.25, {0.1, 100})                                              \
  X(double, MODIFIER_MULTITARGET_EPIC_FIRERATE, 1, {0, 10})                                                  \
  X(double, MODIFIER_MULTITARGET_EPIC_HEALTH, 20, {0, 10000})                                                \
  X(double, MODIFIER_RIFFLE_RARE_DAMAGE, 1.5, {0.1, 100})                                                    \
  X(double, MODIFIER_RIFFLE_RARE_FIRERATE, 0.5, {0, 10})                                                     \
  X(double, MODIFIER_RIFFLE_RARE_HEALTH, 10, {0, 10000})                                                     \
  X(double, MODIFIER_RIFFLE_EPIC_DAMAGE, 2.25, {0.1, 100})                                                   \
  X(double, MODIFIER_RIFFLE_EPIC_FIRERATE, 1, {0, 10})                                                       \
  X(double, MODIFIER_RIFFLE_EPIC_HEALTH, 20, {0, 10000})                                                     \
  X(double, MODIFIER_SNIPER_RARE_DAMAGE, 1.5, {0.1, 100})                                                    \
  X(double, MODIFIER_SNIPER_RARE_FIRERATE, 0.5, {0, 10})                                                     \
  X(double, MODIFIER_SNIPER_RARE_HEALTH, 10, {0, 10000})                                                     \
  X(double, MODIFIER_SNIPER_EPIC_DAMAGE, 2.25, {0.1, 100})                                                   \
  X(double, MODIFIER_SNIPER_EPIC_FIRERATE, 1, {0, 10})                                                       \
  X(double, MODIFIER_SNIPER_EPIC_HEALTH, 20, {0, 10000})                                                     \
  /* Known to the server, but not read by this version of the game. */                                       \
  X(bool, AD_POLICIES_ENABLE, false)                                                                         \
  X(int, AF_AD_VIEW_BANNER_TRIGGER_CADENCE, 1, {1, 1000})                                                    \
  X(bool, AF_AD_VIEW_BANNER_TRIGGER_ENABLED, false)                                                          \
  X(double, AF_AD_VIEW_BANNER_TRIGGER_VALUE_THRESHOLD, 0, {0, 1e6})                                          \
  X(int, AF_AD_VIEW_INTERSTITIAL_TRIGGER_CADENCE, 10, {1, 1000})                                             \
  X(bool, AF_AD_VIEW_INTERSTITIAL_TRIGGER_ENABLED, true)                                                     \
  X(double, AF_AD_VIEW_INTERSTITIAL_TRIGGER_VALUE_THRESHOLD, 0, {0, 1e6})                                    \
  X(int, AF_AD_VIEW_REWARDED_VIDEO_TRIGGER_CADENCE, 5, {1, 1000})                                            \
  X(bool, AF_AD_VIEW_REWARDED_VIDEO_TRIGGER_ENABLED, false)                                                  \
  X(double, AF_AD_VIEW_REWARDED_VIDEO_TRIGGER_VALUE_THRESHOLD, 0, {0, 1e6})                                  \
  X(std::string, AUDIO_ADS_SKIPPABLE,                                                                        \
    "{\n"                                                                                                    \
    "  \"interstitialThresholds\": [\n"                                                                      \
    "    2,\n"                                                                                               \
    "    2\n"                                                                                                \
    "  ],\n"                                                                                                 \
    "  \"openAdDelay\": 0\n"                                                                                 \
    "}",                                                                                                     \
    remote_rules::kAnyText)                                                                                  \
  X(bool, CORALOGIXENABLED, false)                                                                           \
  X(int, CORALOGIXFORCESENDAMOUNT, 5, {1, 1000})                                                             \
  X(int, CORALOGIXLOGLEVEL, 5, {0, 6})                                                                       \
  X(int, CORALOGIXMAXLOGS, 20, {1, 10000})                                                                   \
  X(int, CORALOGIXMAXMESSAGESIZE, 256, {1, 65536})                                                           \
  X(int, CORALOGIXMAXSTACKTRACESIZE, 2048, {1, 65536})                                                       \
  X(int, CORALOGIXPOLLINTERVAL, 5, {1, 3600})                                                                \
  X(int, CORALOGIXSTARTUPSINKINGGRACEPERIOD, 60, {0, 3600})                                                  \
  X(bool, ENABLE_AUDIO_ADS, true)                                                                            \
  X(bool, ENABLE_STREAMED_DISPATCHER, true)                                                                  \
  X(double, ENEMY_HP_INCREASE_BETWEEN_WORLDS, 1.5, {1, 10})                                                  \
  X(double, FAILUI_GETONLY_BUTTON_DELAY_SECONDS, 3, {0, 60})                                                 \
  X(int, IAP_BUNDLESTARTERPACK_FIRSTLEVEL, 1, {1, 1000})                                                     \
  X(int, IAP_BUNDLESTARTERPACK_FREQUENCY, 1, {1, 1000})                                                      \
  X(int, IAP_REMOVEADS_FREQUENCY, 1, {1, 1000})                                                              \
  X(bool, IOS_ADS_BACKFILL, false)                                                                           \
  X(std::string, IOS_FAST_REWARDED_VIDEO_AD_UNIT_ID, "b2d94f0e6a1738c5", remote_rules::kAnyText)             \
  X(double, IS_DELAY_FROM_AWAKE, 120, {0, 86400})                                                            \
  X(bool, IS_PLACEMENT_START_NEW_RUN, true)                                                                  \
  X(bool, LIVEOPS_FAKE_DISCOUNT_ON_ALL_OFFERS, true)                                                         \
  X(std::string, LIVEOPS_GEM_PACKS_OFFERS,                                                                   \
    "[\n"                                                                                                    \
    "  \"gems_pack_offer_50\",\n"                                                                            \
    "  \"gems_pack_offer_300\",\n"                                                                           \
    "  \"gems_pack_offer_850\",\n"                                                                           \
    "  \"gems_pack_offer_2500\",\n"                                                                          \
    "  \"gems_pack_offer_4500\",\n"                                                                          \
    "  \"gems_pack_offer_10000\"\n"                                                                          \
    "]",                                                                                                     \
    remote_rules::kAnyText)                                                                                  \
  X(std::string, LIVEOPS_NO_ADS_OFFER, "no_ads_offer_variant1", remote_rules::kAnyText)                      \
  X(std::string, LIVEOPS_NO_ADS_POPUP_OFFERS,                                                                \
    "[\n"                                                                                                    \
    "  \"no_ads_offer_1day_v1\",\n"                                                                          \
    "  \"no_ads_offer_7days_v1\",\n"                                                                         \
    "  \"no_ads_offer_variant1\"\n"                                                                          \
    "]",                                                                                                     \
    remote_rules::kAnyText)                                                                                  \
  X(std::string, LIVEOPS_RUN_BONUSES_OFFERS,                                                                 \
    "[\n"                                                                                                    \
    "  \"double_ability_choice_variant1\",\n"                                                                \
    "  \"double_click_speed_variant1\",\n"                                                                   \
    "  \"double_token_drop_variant1\"\n"                                                                     \
    "]",                                                                                                     \
    remote_rules::kAnyText)                                                                                  \
  X(std::string, LIVEOPS_STARTER_PACK_OFFER, "starter_pack_offer_variant1", remote_rules::kAnyText)          \
  X(std::string, LIVEOPS_TICKET_PACKS_OFFERS,                                                                \
    "[\n"                                                                                                    \
    "  \"tickets_pack_offer_10\",\n"                                                                         \
    "  \"tickets_pack_offer_50\",\n"                                                                         \
    "  \"tickets_pack_offer_100\"\n"                                                                         \
    "]",                                                                                                     \
    remote_rules::kAnyText)                                                                                  \
  X(std::string, LIVEOPS_VALUE_OFFERS,                                                                       \
    "[\n"                                                                                                    \
    "  \"world_pack_2_offer_variant1\",\n"                                                                   \
    "  \"world_pack_3_offer_variant1\",\n"                                                                   \
    "  \"world_pack_4_offer_variant1\",\n"                                                                   \
    "  \"world_pack_5_offer_variant1\",\n"                                                                   \
    "  \"world_pack_6_offer_variant1\",\n"                                                                   \
    "  \"world_pack_7_offer_variant1\",\n"                                                                   \
    "  \"world_pack_8_offer_variant1\",\n"                                                                   \
    "  \"world_pack_9_offer_variant1\",\n"                                                                   \
    "  \"world_pack_10_offer_variant1\"\n"                                                                   \
    "]",                                                                                                     \
    remote_rules::kAnyText)                                                                                  \
  X(double, MIN_TIME_BETWEEN_IS, 60, {0, 3600})                                                              \
  X(bool, NEW_ONBOARDING, false)                                                                             \
  X(std::string, PELKO_SDK_AD_ID_APPLOVIN_MAX_ANDROID_IS, "3fa86d21c09e57b4", remote_rules::kAnyText)        \
  X(std::string, PELKO_SDK_AD_ID_APPLOVIN_MAX_ANDROID_RV, "e05c7b3a9481d6f2", remote_rules::kAnyText)        \
  X(bool, REALISTIC_ART_STYLE_OLD_UI, true)                                                                  \
  X(bool, SD_ADAPTIVE_THROTTLING, true)                                                                      \
  X(double, SD_BATCH_INTERVAL_S, 2, {0.1, 3600})                                                             \
  X(int, SD_BATCH_SIZE, 5, {1, 1000})                                                                        \
  X(int, SD_MAX_DISPATCH_PARALLELISM, 4, {1, 64})                                                            \
  X(int, SD_MAX_IN_MEMORY_EVENTS, 1000, {1, 1000000})                                                        \
  X(int, SD_MAX_PERSISTED_BYTES, 52428800, {1 << 20, remote_rules::kMostInt})                                \
  X(int, SD_MIN_DISPATCH_PARALELLISM, 1, {1, 64})                                                            \
  X(int, SD_SPILL_CHUNK_SIZE, 500, {1, 1000000})                                                             \
  X(bool, SD_STREAMING_MODE, true)                                                                           \
  X(double, SD_THROTTLE_HIGH_RATIO, 0.8, {0, 1})                                                             \
  X(double, SD_THROTTLE_LOW_RATIO, 0.2, {0, 1})                                                              \
  X(bool, TEST, true)                                                                                        \
  X(std::string, TEST_PARAM, "android_val", remote_rules::kAnyText)                                          \
  X(std::string, UPGRADE_VALUES, "control", remote_rules::kAnyText)                                          \
  X(int, VIP_SUBSCRIPTION_DAILY_BOOSTERS, 3, {0, 100})                                                       \
  X(int, VIP_SUBSCRIPTION_DAILY_GEMS, 6, {0, 100000})                                                        \
  X(std::string, VIP_SUBSCRIPTION_MONTHLY_OFFER, "vip_subscription_monthly_offer", remote_rules::kAnyText)   \
  X(std::string, VIP_SUBSCRIPTION_WEEKLY_OFFER, "vip_subscription_weekly_offer", remote_rules::kAnyText)     \
  X(int, WORLD_1_BASE_ENEMY_HEALTH, 20, {1, 1000000000})                                                     \
  X(int, WORLD_2_BASE_ENEMY_HEALTH, 30, {1, 1000000000})                                                     \
  X(int, WORLD_3_BASE_ENEMY_HEALTH, 45, {1, 1000000000})                                                     \
  X(int, WORLD_4_BASE_ENEMY_HEALTH, 67, {1, 1000000000})                                                     \
  X(int, WORLD_5_BASE_ENEMY_HEALTH, 101, {1, 1000000000})

/// Every remote variable of the game, named like its key: `DVR::SFX_ENABLED()`. Main thread only.
struct DVR {
#define GAME_DECLARE_REMOTE(Type, key, ...) static constexpr RemoteVariable<Type> key{#key, __VA_ARGS__};
  GAME_REMOTE_VARIABLES(GAME_DECLARE_REMOTE)
#undef GAME_DECLARE_REMOTE

  /// Its default is the file "balancing/worlds.csv", and the balancing loader checks it as a whole.
  static std::string BALANCING_WORLDS();

  /// Calls `visit` with each variable of the table above, in its order.
  template <class Visit>
  static void ForEachVariable(Visit&& visit) {
#define GAME_VISIT_REMOTE(Type, key, ...) visit(key);
    GAME_REMOTE_VARIABLES(GAME_VISIT_REMOTE)
#undef GAME_VISIT_REMOTE
  }
};

}  // namespace game
