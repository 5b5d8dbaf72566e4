#pragma once

#include <string>
#include <string_view>
#include <type_traits>

namespace game {

/// A tuning value that the live-ops server can change: a `bool`, an `int`, a `double` or a `std::string`.
template <class T>
struct RemoteVariable {
  /// The server's value as it is now. The default when the server sent none, or has not answered yet.
  T operator()() const;

  std::string_view key;
  std::conditional_t<std::is_same_v<T, std::string>, std::string_view, T> defaultValue;
};

#define REMOTE(Type, key, defaultValue) \
  static constexpr RemoteVariable<Type> key { #key, defaultValue }

/// Every remote variable of the game, named like its key: `DVR::SFX_ENABLED()`. Main thread only.
struct DVR {
  // The run and the device.
  REMOTE(int, ADDITIONAL_TOKEN_DROPPED_BY_ENEMIES, 0);
  /// Its default is the file "balancing/worlds.csv".
  static std::string BALANCING_WORLDS();
  REMOTE(double, BOOSTER_COOLDOWN_MULTIPLIER, 1);
  REMOTE(bool, ENABLE_0_14_WORLD1_EASY_BEHAVIOR, false);
  REMOTE(bool, HAPTIC_MOVE_BOX, false);
  REMOTE(bool, HAPTIC_TAKE_DAMAGE, false);
  REMOTE(bool, HAPTIC_TAP_SCREEN, false);
  REMOTE(std::string, PERFORMANCE_OPTIMIZATION, "\"\"");
  REMOTE(double, RENDER_SCALE, 0.75);
  REMOTE(int, RV_AMMO_BOX_TIER, 0);
  REMOTE(bool, RV_NEW_GET_ALL_ABILITIES, false);
  REMOTE(int, RV_NEW_GET_ALL_ABILITIES_FREQUENCY, 0);
  REMOTE(bool, RV_REVIVE_INDIVIDUAL_TURRET, false);
  REMOTE(bool, SFX_ENABLED, false);
  REMOTE(int, THEME_FIRST_WORLD, 0);
  REMOTE(std::string, TURRETS_UNLOCK_CONDITIONS, "1,10,2,15");

  // The meta game and its economy.
  REMOTE(std::string, DAILY_REWARD_VALUES, "20,3,100,50,300,100,200");
  REMOTE(bool, ENABLE_010_FEATURES, true);
  REMOTE(std::string, IAP_WORLD_PACK_BALANCING,
         "World,2 TokenDamageQuantity,200 TokenFireQuantity,200 TokenHealthQuantity,200 TicketQuantity,4 "
         "World,3 TokenDamageQuantity,400 TokenFireQuantity,400 TokenHealthQuantity,400 TicketQuantity,4 "
         "World,4 TokenDamageQuantity,500 TokenFireQuantity,500 TokenHealthQuantity,500 TicketQuantity,4 "
         "World,5 TokenDamageQuantity,700 TokenFireQuantity,700 TokenHealthQuantity,700 TicketQuantity,4 "
         "World,6 TokenDamageQuantity,900 TokenFireQuantity,900 TokenHealthQuantity,900 TicketQuantity,4 "
         "World,7 TokenDamageQuantity,2500 TokenFireQuantity,2500 TokenHealthQuantity,2500 TicketQuantity,8 "
         "World,8 TokenDamageQuantity,4000 TokenFireQuantity,4000 TokenHealthQuantity,4000 TicketQuantity,8 "
         "World,9 TokenDamageQuantity,8000 TokenFireQuantity,8000 TokenHealthQuantity,8000 TicketQuantity,8 "
         "World,10 TokenDamageQuantity,16000 TokenFireQuantity,16000 TokenHealthQuantity,16000 TicketQuantity,8");
  REMOTE(int, ONBOARDING_BOOSTER_COUNT, 1);
  REMOTE(bool, RV_COMEBACK_TOKENS, false);
  REMOTE(bool, RV_REDUCE_EXPEDITION_TIME_BY_HALF, false);
  REMOTE(bool, RV_UPGRADE_SCREEN, true);
  REMOTE(std::string, SOFT_CURRENCY_PACK_TOKENDAMAGE_MEDIUM, "100,500");
  REMOTE(std::string, SOFT_CURRENCY_PACK_TOKENDAMAGE_SMALL, "50,200");
  REMOTE(std::string, SOFT_CURRENCY_PACK_TOKENFIRERATE_MEDIUM, "100,500");
  REMOTE(std::string, SOFT_CURRENCY_PACK_TOKENFIRERATE_SMALL, "50,200");
  REMOTE(std::string, SOFT_CURRENCY_PACK_TOKENHEALTH_MEDIUM, "100,500");
  REMOTE(std::string, SOFT_CURRENCY_PACK_TOKENHEALTH_SMALL, "50,200");
  REMOTE(std::string, UPGRADE_PRICES, "control");
  REMOTE(double, UPGRADE_PRICE_FACTOR, 1);

  // Ads, offers and the shell.
  REMOTE(bool, ADS_ENABLED, true);
  REMOTE(bool, ANDROID_ADS_BACKFILL, false);
  REMOTE(std::string, ANDROID_FAST_REWARDED_VIDEO_AD_UNIT_ID, "7c1e40a9d35b82f6");
  REMOTE(bool, BANNERS_ENABLED, true);
  REMOTE(bool, ENABLE_LOCAL_NOTIFICATIONS, false);
  REMOTE(int, EOL_MULTIPLIER_RV_VALUE, 2);
  REMOTE(bool, FAST_RV_ENABLED, false);
  REMOTE(bool, HVA_IS_ENABLED, true);
  REMOTE(bool, HVA_RV_ENABLED, true);
  REMOTE(double, IS_ADDITIONAL_DELAY_AFTER_RV, 0);
  REMOTE(double, IS_DELAY_FROM_FIRST_SESSION, 120);
  REMOTE(double, IS_DELAY_FROM_REPEATED_SESSION, 120);
  REMOTE(bool, IS_ENABLED, true);
  REMOTE(bool, IS_PLACEMENT_PLAYER_DEATH, true);
  REMOTE(std::string, IS_PRESSURE_AFTER_X_IS_WATCHED, "30,5");
  REMOTE(bool, IS_PRESSURE_AFTER_X_IS_WATCHED_ENABLED, false);
  REMOTE(int, IS_PRESSURE_D0, 60);
  REMOTE(int, IS_PRESSURE_D1, 60);
  REMOTE(int, IS_PRESSURE_D3, 60);
  REMOTE(int, IS_WAVE_COMPLETED_MODE, 2);
  REMOTE(double, MIN_TIME_BETWEEN_REWARDED_BOX, 120);
  REMOTE(double, MIN_TIME_BETWEEN_RV, 0);
  REMOTE(bool, NEW_TOKEN_MULTIPLIER_RV, false);
  REMOTE(bool, POPUP_IAP_PLACEMENT_AFTER_1ST_FAIL, true);
  REMOTE(bool, POPUP_IAP_PLACEMENT_AFTER_IS, true);
  REMOTE(bool, POPUP_IAP_PLACEMENT_AFTER_WORLD_1, true);
  REMOTE(int, POPUP_IAP_PLACEMENT_IS_SHOWED_BEFORE_REMOVE_AD, 3);
  REMOTE(bool, RATING_POPUP_ENABLED, true);
  REMOTE(bool, RV_BETTER_STARTING_BOX, false);
  REMOTE(int, RV_BETTER_STARTING_BOX_FREQUENCY, 600);
  REMOTE(bool, RV_BOOSTER_OFFER, false);
  REMOTE(bool, RV_COMEBACK_BOOST, false);
  REMOTE(bool, RV_ENABLED, true);
  REMOTE(bool, RV_REVIVE_ALL, true);
  REMOTE(bool, RV_TIMED_TOKEN_DROP_RATE_BOOST, false);

  // Rarity modifiers of turrets: damage is multiplied, fire rate and health are added.
  REMOTE(double, MODIFIER_CLASSIC_RARE_DAMAGE, 1.5);
  REMOTE(double, MODIFIER_CLASSIC_RARE_FIRERATE, 0.5);
  REMOTE(double, MODIFIER_CLASSIC_RARE_HEALTH, 10);
  REMOTE(double, MODIFIER_CLASSIC_EPIC_DAMAGE, 2.25);
  REMOTE(double, MODIFIER_CLASSIC_EPIC_FIRERATE, 1);
  REMOTE(double, MODIFIER_CLASSIC_EPIC_HEALTH, 20);
  REMOTE(double, MODIFIER_FIRE_RARE_DAMAGE, 1.5);
  REMOTE(double, MODIFIER_FIRE_RARE_FIRERATE, 0.5);
  REMOTE(double, MODIFIER_FIRE_RARE_HEALTH, 10);
  REMOTE(double, MODIFIER_FIRE_EPIC_DAMAGE, 2.25);
  REMOTE(double, MODIFIER_FIRE_EPIC_FIRERATE, 1);
  REMOTE(double, MODIFIER_FIRE_EPIC_HEALTH, 20);
  REMOTE(double, MODIFIER_ICE_RARE_DAMAGE, 1.5);
  REMOTE(double, MODIFIER_ICE_RARE_FIRERATE, 0.5);
  REMOTE(double, MODIFIER_ICE_RARE_HEALTH, 10);
  REMOTE(double, MODIFIER_ICE_EPIC_DAMAGE, 2.25);
  REMOTE(double, MODIFIER_ICE_EPIC_FIRERATE, 1);
  REMOTE(double, MODIFIER_ICE_EPIC_HEALTH, 20);
  REMOTE(double, MODIFIER_MULTITARGET_RARE_DAMAGE, 1.5);
  REMOTE(double, MODIFIER_MULTITARGET_RARE_FIRERATE, 0.5);
  REMOTE(double, MODIFIER_MULTITARGET_RARE_HEALTH, 10);
  REMOTE(double, MODIFIER_MULTITARGET_EPIC_DAMAGE, 2.25);
  REMOTE(double, MODIFIER_MULTITARGET_EPIC_FIRERATE, 1);
  REMOTE(double, MODIFIER_MULTITARGET_EPIC_HEALTH, 20);
  REMOTE(double, MODIFIER_RIFFLE_RARE_DAMAGE, 1.5);
  REMOTE(double, MODIFIER_RIFFLE_RARE_FIRERATE, 0.5);
  REMOTE(double, MODIFIER_RIFFLE_RARE_HEALTH, 10);
  REMOTE(double, MODIFIER_RIFFLE_EPIC_DAMAGE, 2.25);
  REMOTE(double, MODIFIER_RIFFLE_EPIC_FIRERATE, 1);
  REMOTE(double, MODIFIER_RIFFLE_EPIC_HEALTH, 20);
  REMOTE(double, MODIFIER_SNIPER_RARE_DAMAGE, 1.5);
  REMOTE(double, MODIFIER_SNIPER_RARE_FIRERATE, 0.5);
  REMOTE(double, MODIFIER_SNIPER_RARE_HEALTH, 10);
  REMOTE(double, MODIFIER_SNIPER_EPIC_DAMAGE, 2.25);
  REMOTE(double, MODIFIER_SNIPER_EPIC_FIRERATE, 1);
  REMOTE(double, MODIFIER_SNIPER_EPIC_HEALTH, 20);

  // Known to the server, but not read by this version of the game.
  REMOTE(bool, AD_POLICIES_ENABLE, false);
  REMOTE(int, AF_AD_VIEW_BANNER_TRIGGER_CADENCE, 1);
  REMOTE(bool, AF_AD_VIEW_BANNER_TRIGGER_ENABLED, false);
  REMOTE(double, AF_AD_VIEW_BANNER_TRIGGER_VALUE_THRESHOLD, 0);
  REMOTE(int, AF_AD_VIEW_INTERSTITIAL_TRIGGER_CADENCE, 10);
  REMOTE(bool, AF_AD_VIEW_INTERSTITIAL_TRIGGER_ENABLED, true);
  REMOTE(double, AF_AD_VIEW_INTERSTITIAL_TRIGGER_VALUE_THRESHOLD, 0);
  REMOTE(int, AF_AD_VIEW_REWARDED_VIDEO_TRIGGER_CADENCE, 5);
  REMOTE(bool, AF_AD_VIEW_REWARDED_VIDEO_TRIGGER_ENABLED, false);
  REMOTE(double, AF_AD_VIEW_REWARDED_VIDEO_TRIGGER_VALUE_THRESHOLD, 0);
  REMOTE(std::string, AUDIO_ADS_SKIPPABLE,
         "{\n"
         "  \"interstitialThresholds\": [\n"
         "    2,\n"
         "    2\n"
         "  ],\n"
         "  \"openAdDelay\": 0\n"
         "}");
  REMOTE(bool, CORALOGIXENABLED, false);
  REMOTE(int, CORALOGIXFORCESENDAMOUNT, 5);
  REMOTE(int, CORALOGIXLOGLEVEL, 5);
  REMOTE(int, CORALOGIXMAXLOGS, 20);
  REMOTE(int, CORALOGIXMAXMESSAGESIZE, 256);
  REMOTE(int, CORALOGIXMAXSTACKTRACESIZE, 2048);
  REMOTE(int, CORALOGIXPOLLINTERVAL, 5);
  REMOTE(int, CORALOGIXSTARTUPSINKINGGRACEPERIOD, 60);
  REMOTE(bool, ENABLE_AUDIO_ADS, true);
  REMOTE(bool, ENABLE_STREAMED_DISPATCHER, true);
  REMOTE(double, ENEMY_HP_INCREASE_BETWEEN_WORLDS, 1.5);
  REMOTE(double, FAILUI_GETONLY_BUTTON_DELAY_SECONDS, 3);
  REMOTE(int, IAP_BUNDLESTARTERPACK_FIRSTLEVEL, 1);
  REMOTE(int, IAP_BUNDLESTARTERPACK_FREQUENCY, 1);
  REMOTE(int, IAP_REMOVEADS_FREQUENCY, 1);
  REMOTE(bool, IOS_ADS_BACKFILL, false);
  REMOTE(std::string, IOS_FAST_REWARDED_VIDEO_AD_UNIT_ID, "b2d94f0e6a1738c5");
  REMOTE(double, IS_DELAY_FROM_AWAKE, 120);
  REMOTE(bool, IS_PLACEMENT_START_NEW_RUN, true);
  REMOTE(bool, LIVEOPS_FAKE_DISCOUNT_ON_ALL_OFFERS, true);
  REMOTE(std::string, LIVEOPS_GEM_PACKS_OFFERS,
         "[\n"
         "  \"gems_pack_offer_50\",\n"
         "  \"gems_pack_offer_300\",\n"
         "  \"gems_pack_offer_850\",\n"
         "  \"gems_pack_offer_2500\",\n"
         "  \"gems_pack_offer_4500\",\n"
         "  \"gems_pack_offer_10000\"\n"
         "]");
  REMOTE(std::string, LIVEOPS_NO_ADS_OFFER, "no_ads_offer_variant1");
  REMOTE(std::string, LIVEOPS_NO_ADS_POPUP_OFFERS,
         "[\n"
         "  \"no_ads_offer_1day_v1\",\n"
         "  \"no_ads_offer_7days_v1\",\n"
         "  \"no_ads_offer_variant1\"\n"
         "]");
  REMOTE(std::string, LIVEOPS_RUN_BONUSES_OFFERS,
         "[\n"
         "  \"double_ability_choice_variant1\",\n"
         "  \"double_click_speed_variant1\",\n"
         "  \"double_token_drop_variant1\"\n"
         "]");
  REMOTE(std::string, LIVEOPS_STARTER_PACK_OFFER, "starter_pack_offer_variant1");
  REMOTE(std::string, LIVEOPS_TICKET_PACKS_OFFERS,
         "[\n"
         "  \"tickets_pack_offer_10\",\n"
         "  \"tickets_pack_offer_50\",\n"
         "  \"tickets_pack_offer_100\"\n"
         "]");
  REMOTE(std::string, LIVEOPS_VALUE_OFFERS,
         "[\n"
         "  \"world_pack_2_offer_variant1\",\n"
         "  \"world_pack_3_offer_variant1\",\n"
         "  \"world_pack_4_offer_variant1\",\n"
         "  \"world_pack_5_offer_variant1\",\n"
         "  \"world_pack_6_offer_variant1\",\n"
         "  \"world_pack_7_offer_variant1\",\n"
         "  \"world_pack_8_offer_variant1\",\n"
         "  \"world_pack_9_offer_variant1\",\n"
         "  \"world_pack_10_offer_variant1\"\n"
         "]");
  REMOTE(double, MIN_TIME_BETWEEN_IS, 60);
  REMOTE(bool, NEW_ONBOARDING, false);
  REMOTE(std::string, PELKO_SDK_AD_ID_APPLOVIN_MAX_ANDROID_IS, "3fa86d21c09e57b4");
  REMOTE(std::string, PELKO_SDK_AD_ID_APPLOVIN_MAX_ANDROID_RV, "e05c7b3a9481d6f2");
  REMOTE(bool, REALISTIC_ART_STYLE_OLD_UI, true);
  REMOTE(bool, SD_ADAPTIVE_THROTTLING, true);
  REMOTE(double, SD_BATCH_INTERVAL_S, 2);
  REMOTE(int, SD_BATCH_SIZE, 5);
  REMOTE(int, SD_MAX_DISPATCH_PARALLELISM, 4);
  REMOTE(int, SD_MAX_IN_MEMORY_EVENTS, 1000);
  REMOTE(int, SD_MAX_PERSISTED_BYTES, 52428800);
  REMOTE(int, SD_MIN_DISPATCH_PARALELLISM, 1);
  REMOTE(int, SD_SPILL_CHUNK_SIZE, 500);
  REMOTE(bool, SD_STREAMING_MODE, true);
  REMOTE(double, SD_THROTTLE_HIGH_RATIO, 0.8);
  REMOTE(double, SD_THROTTLE_LOW_RATIO, 0.2);
  REMOTE(bool, TEST, true);
  REMOTE(std::string, TEST_PARAM, "android_val");
  REMOTE(std::string, UPGRADE_VALUES, "control");
  REMOTE(int, VIP_SUBSCRIPTION_DAILY_BOOSTERS, 3);
  REMOTE(int, VIP_SUBSCRIPTION_DAILY_GEMS, 6);
  REMOTE(std::string, VIP_SUBSCRIPTION_MONTHLY_OFFER, "vip_subscription_monthly_offer");
  REMOTE(std::string, VIP_SUBSCRIPTION_WEEKLY_OFFER, "vip_subscription_weekly_offer");
  REMOTE(int, WORLD_1_BASE_ENEMY_HEALTH, 20);
  REMOTE(int, WORLD_2_BASE_ENEMY_HEALTH, 30);
  REMOTE(int, WORLD_3_BASE_ENEMY_HEALTH, 45);
  REMOTE(int, WORLD_4_BASE_ENEMY_HEALTH, 67);
  REMOTE(int, WORLD_5_BASE_ENEMY_HEALTH, 101);
};

#undef REMOTE

}  // namespace game
