/*
 * Buys in the shop by touch and through PurchaseManager, and checks that each purchase grants its
 * goods once and is saved at once. A player's belongings are reduced to a Goods array;
 * ExpectToGain compares it before and after a purchase, first in the save on disk and then in
 * memory. The behaviour of the desktop store, whether it sells, asks, cancels or fails, comes from
 * the device options or from a device file given to a separate launch. The parameterized test
 * repeats the check for a table of products in a process that is killed right after the tap. Price
 * formatting and the empty store are tested without a game.
 */
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <tuple>

#include "engine/core/global.h"
#include "engine/ui/controls/scroll_list.h"
#include "game/game_references.h"
#include "game/meta/shop/empty_store.h"
#include "game/meta/shop/offers/world_pack_popup.h"
#include "game/meta/shop/purchase_manager.h"
#include "game/meta/shop/shop_screen.h"
#include "game/run/save/save_manager.h"
#include "platform/preferences.h"
#include "tests/support/game/game_test.h"

namespace game {
namespace {

using platform::desktop::StoreBehaviour;
using testing::ElementsAre;
using IAP = SaveContainer::IAP;

constexpr std::string_view kBuyingDevice = R"({"store": "buy"})";

/// Gems, tickets, the three tokens, boosters and turrets.
using Goods = std::array<int, 7>;

// Boosters are summed over their kinds, while turrets are counted by dictionary entries. A turret
// of a model and rarity that is already owned would therefore not show as a gain.
Goods GoodsOf(const SaveContainer& save) {
  const SaveContainer::Progression& has = save.progression;
  int boosters = 0;
  for (const auto& [type, stock] : has.boostersOwnedDic) boosters += stock.quantity;
  const int turrets = static_cast<int>(has.turretsOwnedDic.size());
  return {has.gems, has.tickets, has.tokenDamage, has.tokenFireRate, has.tokenHealth, boosters, turrets};
}

class ShopTest : public tests::GameTest {
 protected:
  ShopTest() { options.app.device.store = StoreBehaviour::kBuy; }

  void StartInShop(int gems = 0) {
    StartInMenu([gems](SaveContainer& save) { save.progression.gems = gems; });
    Do("tap ShopTab\nwait 0.5");
  }

  /// Scrolls down from the top until the card can be touched.
  bool TapCard(std::string_view name) {
    // True means that the tap has been made, so on a card for sale this is a purchase and not a
    // mere question. False means that no position of the list let the card be touched, which the
    // tests use to show that a card is gone.
    auto* list = References().ShopScreen->GetObject().FindDescendant("ShopList")->Get<engine::ui::ScrollList>();
    // Eleven positions from 1 down to 0. Counting in whole tenths hits both ends exactly, which
    // repeated subtraction of 0.1 would not.
    for (int tenths = 10; tenths >= 0; --tenths) {
      list->SetNormalizedPosition(static_cast<float>(tenths) / 10);
      // The list gets two frames to take its new position before the touch is tried.
      Do("frames 2");
      if (Can(fmt::format("tap {}/Tag", name))) return true;
    }
    return false;
  }

  /// What a launch after a crash would find.
  SaveContainer OnDisk() { return SaveContainer::Load(data.Path() / SaveManager::filename).value(); }

  // Negative entries of gain are the price: {-50, 0, 200} is 50 gems spent for 200 damage tokens.
  // The disk is read three frames after the purchase, which proves a prompt save; memory is read
  // 0.7 seconds later, when a second grant would show. An empty gain asserts that nothing changes.
  void ExpectToGain(const Goods& gain, const std::function<void()>& buy) {
    Goods expected = GoodsOf(SaveManager::saveContainer());
    for (std::size_t kind = 0; kind < expected.size(); ++kind) expected[kind] += gain[kind];
    buy();
    Do("frames 3");
    EXPECT_EQ(GoodsOf(OnDisk()), expected);
    Do("wait 0.7");
    EXPECT_EQ(GoodsOf(SaveManager::saveContainer()), expected);
  }
  void ExpectCardToGive(std::string_view card, const Goods& gain) {
    SCOPED_TRACE(card);
    ExpectToGain(gain, [&] { EXPECT_TRUE(TapCard(card)); });
  }

  // The comma ends the event in the log line, so a longer event that begins with the same text
  // does not match.
  bool Reported(std::string_view event) { return log.Contains(fmt::format("tracking event: {},", event)); }
  static PurchaseManager& Manager() { return *PurchaseManager::Instance(); }
};

TEST_F(ShopTest, EveryPackGrantsWhatItShowsAndIsSavedAtOnce) {
  StartInShop();
  // The gem packs come first because the shop is entered with 0 gems: they bring 18250, and the
  // packs below cost 650 together. The second Gems50 at the end shows that a consumable can be
  // bought again.
  for (const int gems : {50, 300, 850, 2500, 4500, 10000, 50}) ExpectCardToGive(fmt::format("Gems{}", gems), {gems});
  for (const int tickets : {10, 40, 100}) ExpectCardToGive(fmt::format("Tickets{}", tickets), {0, tickets});
  EXPECT_TRUE(Reported("PurchaseComplete:zar.uvevarozid.studio.boltrush.ticket_pack_medium:Shop"));

  ExpectCardToGive("DamageSmall", {-50, 0, 200});
  ExpectCardToGive("DamageMedium", {-100, 0, 500});
  ExpectCardToGive("FireRateSmall", {-50, 0, 0, 200});
  ExpectCardToGive("FireRateMedium", {-100, 0, 0, 500});
  ExpectCardToGive("HealthSmall", {-50, 0, 0, 0, 200});
  ExpectCardToGive("HealthMedium", {-100, 0, 0, 0, 500});
  ExpectCardToGive("Boosters3", {-50, 0, 0, 0, 0, 3});
  // The boosters just bought are collected before the next card is looked for.
  Do("tap CollectBoosters");
  ExpectCardToGive("Boosters10", {-150, 0, 0, 0, 0, 10});
}

TEST_F(ShopTest, WhatIsKeptIsSoldOnce) {
  StartInShop();
  // Each row holds the card, the flag of the save that its purchase sets, and its goods. Three
  // bonuses and the removal of ads give no goods, so there the flag alone proves the purchase.
  const std::tuple<std::string_view, bool IAP::*, Goods> kCases[] = {
      {"TokenDropBonus", &IAP::tokenRunBonusPurchased, {}},
      {"ClickSpeedBonus", &IAP::clickSpeedRunBonusPurchased, {}},
      {"PowerUpChoiceBonus", &IAP::powerUpChoiceRunBonusPurchased, {}},
      {"NoAdsPack", &IAP::removeAdsProductPurchased, {}},
      {"StarterPack", &IAP::starterPackProductPurchased, {300, 0, 200, 200, 200}}};
  for (const auto& [card, flag, gain] : kCases) {
    EXPECT_FALSE(Purchases().*flag) << card;
    ExpectCardToGive(card, gain);
    EXPECT_TRUE(OnDisk().iAP.*flag) << card;
  }
  EXPECT_FALSE(TapCard("NoAdsPack") || TapCard("StarterPack"));
  // The store may report a product again. Neither a second notice for the owned starter pack nor a
  // retrieved gem pack, which is not a new purchase, may grant anything.
  ExpectToGain({}, [] {
    const std::string starterPack(PurchaseManager::BundleStarterPackSku);
    Manager().BindProductV2({starterPack, "$1", 1, true}, ProductState::Purchased);
    const std::string gems(PurchaseManager::HardCurrencyPack50Sku);
    Manager().BindProductV2({gems, "$1", 1, true}, ProductState::Retrieved);
  });
}

TEST_F(ShopTest, TheShopSellsThePackOfTheBestWorldOnce) {
  StartInShop();
  EXPECT_FALSE(TapCard("WorldPack"));
  int world = WorldPack::kFirstWorld;
  for (const int tokens : {200, 400, 500, 700, 900, 2500, 4000, 8000, 16000}) {
    Progress().bestChapterWave = {world, 1};
    // Leaving the shop and coming back lets the card follow the new best world.
    Do("tap WorldTab\nwait 0.5\ntap ShopTab\nwait 0.5");
    // The tickets rise from 4 to 8 at world 7, while the 300 gems and the one turret are the same
    // in each pack.
    ExpectCardToGive("WorldPack", {300, world < 7 ? 4 : 8, tokens, tokens, tokens, 0, 1});
    // Once sold, the pack of this world can be reached neither by its card nor by its popup, until
    // the next round raises the best world.
    EXPECT_FALSE(TapCard("WorldPack") || Manager().worldPackPopup->Open(world));
    ++world;
  }
  ExpectToGain({}, [] {
    Manager().BindProductV2({std::string(PurchaseManager::WorldPack3Sku), "$1", 1, true}, ProductState::Purchased);
  });
}

TEST_F(ShopTest, PurchasesOutliveAKillAndOwnershipOutlivesTheSave) {
  WriteSave();
  Launch("wait 5\ntap ShopTab\nwait 0.5\ntap StarterPack\nframes 3\nkill", kBuyingDevice);
  // The last entry is left open, as the number of turrets is not the point here.
  EXPECT_THAT(GoodsOf(OnDisk()), ElementsAre(300, 0, 200, 200, 200, 0, testing::_));

  // The new save contradicts the store in both directions. The starter pack, which the store has
  // on record, is marked as owned again; the bonus that only the save claims is taken back. The
  // gems stay at 0, since restoring ownership does not hand out the goods a second time.
  StartInMenu([](SaveContainer& save) { save.iAP.tokenRunBonusPurchased = true; });
  EXPECT_TRUE(Purchases().starterPackProductPurchased);
  EXPECT_FALSE(Purchases().tokenRunBonusPurchased);
  EXPECT_EQ(Progress().gems, 0);
}

TEST_F(ShopTest, APurchaseThatTheAppDidNotLiveToDeliverIsDeliveredOnce) {
  // The store kept the receipt of the starter pack, and the app died before the notice of the sale.
  data.Write("store.json", R"({"zar.uvevarozid.studio.boltrush.bundlestarterpack": "9999-01-01T00:00:00"})");
  // The doubled braces are literal ones for fmt, so the file holds one object that maps the
  // pending key to the product. Together with the receipt above it tells the next start that a
  // paid purchase is still undelivered.
  data.Write("preferences.json", fmt::format(R"({{"{}": "{}"}})", PurchaseManager::kPendingPurchaseKey,
                                             PurchaseManager::BundleStarterPackSku));
  StartInMenu();
  Do("wait 1");
  EXPECT_THAT(GoodsOf(OnDisk()), ElementsAre(300, 0, 200, 200, 200, 0, testing::_));
  EXPECT_TRUE(OnDisk().iAP.starterPackProductRewardGiven);

  // Once delivered, it is not delivered again, and a purchase that never came to be delivers nothing.
  Start();
  Do("wait 1");
  EXPECT_EQ(Progress().gems, 300);
  // This time the pending product has no receipt in the store: nothing is granted, and the key is
  // removed so that later starts do not ask again.
  data.Write("preferences.json", fmt::format(R"({{"{}": "{}"}})", PurchaseManager::kPendingPurchaseKey,
                                             PurchaseManager::HardCurrencyPack50Sku));
  Start();
  Do("wait 1");
  EXPECT_EQ(Progress().gems, 300);
  EXPECT_FALSE(platform::GetPreferences().HasKey(PurchaseManager::kPendingPurchaseKey));
}

TEST_F(ShopTest, OnlyAPaidPurchaseGrantsAnything) {
  options.app.device.store = StoreBehaviour::kAsk;
  // Ten gems are fewer than the 50 that the gem-priced packs cost, so those packs fail for want of
  // gems.
  StartInShop(10);
  const Goods before = GoodsOf(SaveManager::saveContainer());
  for (const std::string_view answer : {"Cancel", "Decline"}) {
    ASSERT_TRUE(TapCard("StarterPack"));
    Do("frames 3");
    EXPECT_TRUE(Shows("No money is charged."));
    Do(fmt::format("tap StoreSheet/Sheet/Others/{}\nframes 3", answer));
  }
  Do("online off");
  // All three cards accept the tap, but none may grant anything: Gems50 has no connection to the
  // store, and the other two cost more than the player has.
  EXPECT_TRUE(TapCard("Gems50") && TapCard("DamageSmall") && TapCard("Boosters3"));
  Do("online on\nframes 3");
  EXPECT_TRUE(Reported("Shop:pack_booster_3:PurchaseFailed"));
  EXPECT_EQ(GoodsOf(SaveManager::saveContainer()), before);
  EXPECT_FALSE(Purchases().NoAd());

  ASSERT_TRUE(TapCard("Gems50"));
  // Paying on the sheet happens inside the measured purchase, so the 50 gems are counted from the
  // state before it.
  ExpectToGain({50}, [this] { Do("frames 3\ntap Sheet/Pay"); });
}

TEST_F(ShopTest, TheProfileCanCancelOrFailEveryPurchase) {
  WriteSave();
  for (const std::string_view device : {R"({"store": "cancel"})", R"({"store": "fail"})"}) {
    // The last tap shows that the menu still answers after a purchase that came to nothing.
    Launch("wait 5\ntap ShopTab\nwait 0.5\ntap StarterPack\nwait 1\nexpect save.progression.gems == 0\ntap WorldTab",
           device);
  }
}

TEST_F(ShopTest, ASubscriptionIsReportedUntilItRunsOut) {
  StartInMenu();
  std::vector<std::pair<bool, ProductState>> notices;
  PurchaseManager::onVipSubscriptionsBinded().Subscribe(
      &Manager(),
      [&](bool active, ProductState state, const auto&, const auto&) { notices.emplace_back(active, state); });
  for (const auto& [sku, days] :
       {std::pair(PurchaseManager::VipSubscriptionWeekly, 7), std::pair(PurchaseManager::VipSubscriptionMonthly, 30)}) {
    // Emptied for each plan, so that the three notices expected below belong to this plan alone.
    notices.clear();
    Manager().InitiatePurchase(sku, "Shop");
    // For the weekly plan the skips are 167 and 2 hours, so the store is asked one hour before and
    // one hour after the end at 168.
    for (const int hours : {days * 24 - 1, 2}) {
      Do(fmt::format("frames 3\nskip {}", hours));
      // Initializing the store again makes it report the subscription anew, as it would at a
      // start.
      platform::GetStore().Initialize();
    }
    Do("frames 3");
    // In order: the purchase, the report while the plan still runs, and the report after its end,
    // which is inactive.
    EXPECT_THAT(notices, ElementsAre(std::pair(true, ProductState::Purchased), std::pair(true, ProductState::Retrieved),
                                     std::pair(false, ProductState::Retrieved)));
  }
}

TEST_F(ShopTest, RemovingTheAdsHidesTheBannerAndTheOffersAtOnce) {
  StartInMenu();
  ASSERT_TRUE(Session().RunUntil([this] { return Shows("Test banner"); }, 20));
  // The popup stops the game's time while it is open, and closing it has to set the time scale
  // back to 1. The purchase below must do the same without a tap on Close.
  Do("tap RemoveAdsButton\nwait 0.6\nexpect timeScale == 0\ntap RemoveAdsPopup/Panel/Close\nexpect timeScale == 1");
  EXPECT_TRUE(Reported("MenuClosed:RemoveAdPopup"));

  Do("tap RemoveAdsButton\nwait 0.6\ntap BuyNoAds\nframes 3\nexpect timeScale == 1");
  EXPECT_TRUE(Reported("PurchaseComplete:zar.uvevarozid.purchases.default.noads:Popup_Menu"));
  // After the purchase a request for the popup has no effect.
  Manager().ShowRemoveAdPopup("AfterIsShowed");
  EXPECT_FALSE(Shows("Test banner") || Shows("Remove ads") || Shows("No ads"));
}

TEST_F(ShopTest, ThePackPopupsTakeThePlaceOfTheMenuUntilTheyAreAnswered) {
  StartInMenu();
  Manager().ShowStarterPackPopup("FirstDeath");
  Do("wait 1.5");
  EXPECT_FALSE(Shows("PLAY"));
  Do("tap StarterPackPopup/SafeArea/Panel/NoThanks\nwait 1");
  EXPECT_TRUE(Shows("PLAY"));
  // A refusal does not use the offer up: the same occasion can show it again. Once it is bought,
  // the request below leaves the menu in place.
  Manager().ShowStarterPackPopup("FirstDeath");
  ExpectToGain({300, 0, 200, 200, 200}, [this] { Do("wait 1\ntap BuyStarterPack"); });
  Manager().ShowStarterPackPopup("FinishFirstWorld");
  EXPECT_TRUE(Shows("PLAY"));

  ASSERT_TRUE(Manager().worldPackPopup->Open(2));
  Do("wait 1.5");
  EXPECT_TRUE(Shows("world 2 pack") && Shows("$4.00") && Shows("$6.00") && !Shows("PLAY"));
  ExpectToGain({300, 4, 200, 200, 200, 0, 1}, [this] { Do("tap BuyWorldPack"); });
  EXPECT_TRUE(Shows("PLAY"));
}

TEST_F(ShopTest, TheServerTunesThePacksUnlessItsTextIsRefused) {
  // Price first, then amount: " 7,9 " is accepted despite its spaces and sells 9 tokens for 7
  // gems. A single number, a part that is no number and a price of 0 are refused.
  SetRemoteVariables(R"({"SOFT_CURRENCY_PACK_TOKENDAMAGE_SMALL": " 7,9 ", "SOFT_CURRENCY_PACK_TOKENDAMAGE_MEDIUM": "5",
    "SOFT_CURRENCY_PACK_TOKENHEALTH_SMALL": "5,x", "SOFT_CURRENCY_PACK_TOKENHEALTH_MEDIUM": "0,5",
    "IAP_WORLD_PACK_BALANCING": "W,2 D,1 F,2 H,3 T,4"})");
  StartInShop(500);
  ExpectCardToGive("DamageSmall", {-7, 0, 9});
  // Its text "5,x" has a readable price, but the pack is not tuned in part: it keeps both its
  // price of 50 and its 200 tokens.
  ExpectCardToGive("HealthSmall", {-50, 0, 0, 0, 200});
  // The letters set the token amounts 1, 2 and 3 and the 4 tickets of world 2; the gems and the
  // turret are not part of the text.
  ExpectToGain({300, 4, 1, 2, 3, 0, 1}, [] { Manager().TryBuyPack(2, "Shop_World_Pack"); });
  // A text that is refused, whatever part of it, gives the default and one warning.
  for (const std::string_view key : {"SOFT_CURRENCY_PACK_TOKENDAMAGE_MEDIUM", "SOFT_CURRENCY_PACK_TOKENHEALTH_SMALL",
                                     "SOFT_CURRENCY_PACK_TOKENHEALTH_MEDIUM"}) {
    EXPECT_EQ(std::ranges::count_if(log.Warnings(),
                                    [&](const std::string& line) {
                                      return line.starts_with(fmt::format("The remote value {} is ", key));
                                    }),
              1)
        << key;
  }
  EXPECT_TRUE(log.Errors().empty());
}

// A trailing comma after each number once let a pack take tokens away: the pack keeps its default, with one warning.
TEST_F(ShopTest, AWorldPackThatTheRuleRefusesGrantsItsDefault) {
  SetRemoteVariables(R"({"IAP_WORLD_PACK_BALANCING": "World,2 TokenDamageQuantity,-1000000, )"
                     R"(TokenFireQuantity,2147483647, TokenHealthQuantity,200 TicketQuantity,-50,"})");
  StartInShop();
  // The text also holds the acceptable amount 200 for health, but one bad amount is enough to
  // refuse all of it: the pack gives its 4 tickets and 200 of each token.
  ExpectToGain({300, 4, 200, 200, 200, 0, 1}, [] { Manager().TryBuyPack(2, "Shop_World_Pack"); });
  EXPECT_EQ(std::ranges::count_if(log.Warnings(),
                                  [](const std::string& line) {
                                    return line.starts_with("The remote value IAP_WORLD_PACK_BALANCING is ");
                                  }),
            1);
  EXPECT_TRUE(log.Errors().empty());
}

struct KilledPurchase {
  // Used for the name of the case; what is bought follows from control.
  std::string_view product;
  /// What is touched: a card of the shop, or a plan of the VIP offer.
  std::string_view control;
  // Left empty in the cases where the store cancels or fails, so that they expect no change.
  Goods gain;
  /// Set once it is bought.
  bool IAP::*flag = nullptr;
  // At world 1 the shop has no world pack, so the cases that buy one raise this to the pack's
  // world.
  int bestWorld = 1;
  std::string_view store = "buy";
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter; without it a
// failure would show the raw bytes of the struct.
void PrintTo(const KilledPurchase& purchase, std::ostream* out) { *out << purchase.control; }

// GoogleTest requires unique names made of letters, digits and underscores. The store's behaviour
// at the end keeps apart the cases that share a product, such as bundlestarterpack_buy and
// bundlestarterpack_cancel.
std::string PrintCase(const testing::TestParamInfo<KilledPurchase>& info) {
  return fmt::format("{}_{}", info.param.product, info.param.store);
}

// WorldPackGain(7, 2500) gives 300 gems, 8 tickets, 2500 of each token, no boosters and one
// turret.
constexpr Goods WorldPackGain(int world, int tokens) { return {300, world < 7 ? 4 : 8, tokens, tokens, tokens, 0, 1}; }
constexpr Goods kVipGain{15, 0, 0, 0, 0, 2, 1};

/// Every store product and gem-priced pack, bought by touch in a launch that is killed right after it.
const KilledPurchase kKilledPurchases[] = {
    {"noads", "NoAdsPack", {}, &IAP::removeAdsProductPurchased},
    {"bundlestarterpack", "StarterPack", {300, 0, 200, 200, 200}, &IAP::starterPackProductPurchased},
    {"others_token_drop_run_bonus", "TokenDropBonus", {}, &IAP::tokenRunBonusPurchased},
    {"others_click_speed_run_bonus", "ClickSpeedBonus", {}, &IAP::clickSpeedRunBonusPurchased},
    {"others_powerup_choice_run_bonus", "PowerUpChoiceBonus", {}, &IAP::powerUpChoiceRunBonusPurchased},
    {"hard_currency_pack_50", "Gems50", {50}},
    {"hard_currency_pack_300", "Gems300", {300}},
    {"hard_currency_pack_850", "Gems850", {850}},
    {"hard_currency_pack_2500", "Gems2500", {2500}},
    {"hard_currency_pack_4500", "Gems4500", {4500}},
    {"hard_currency_pack_10000", "Gems10000", {10000}},
    {"ticket_pack_small", "Tickets10", {0, 10}},
    {"ticket_pack_medium", "Tickets40", {0, 40}},
    {"ticket_pack_large", "Tickets100", {0, 100}},
    {"worldpack2", "WorldPack", WorldPackGain(2, 200), &IAP::worldPack_2_ProductRewardGiven, 2},
    {"worldpack3", "WorldPack", WorldPackGain(3, 400), &IAP::worldPack_3_ProductRewardGiven, 3},
    {"worldpack4", "WorldPack", WorldPackGain(4, 500), &IAP::worldPack_4_ProductRewardGiven, 4},
    {"worldpack5", "WorldPack", WorldPackGain(5, 700), &IAP::worldPack_5_ProductRewardGiven, 5},
    {"worldpack6", "WorldPack", WorldPackGain(6, 900), &IAP::worldPack_6_ProductRewardGiven, 6},
    {"worldpack7", "WorldPack", WorldPackGain(7, 2500), &IAP::worldPack_7_ProductRewardGiven, 7},
    {"worldpack8", "WorldPack", WorldPackGain(8, 4000), &IAP::worldPack_8_ProductRewardGiven, 8},
    {"worldpack9", "WorldPack", WorldPackGain(9, 8000), &IAP::worldPack_9_ProductRewardGiven, 9},
    {"worldpack10", "WorldPack", WorldPackGain(10, 16000), &IAP::worldPack_10_ProductRewardGiven, 10},
    {"w_sub", "VipWeekly", kVipGain, &IAP::VIPActive},
    {"m_sub", "VipMonthly", kVipGain, &IAP::VIPActive},
    {"pack_tokenDamage_Small", "DamageSmall", {-50, 0, 200}},
    {"pack_tokenDamage_Medium", "DamageMedium", {-100, 0, 500}},
    {"pack_tokenFireRate_Small", "FireRateSmall", {-50, 0, 0, 200}},
    {"pack_tokenFireRate_Medium", "FireRateMedium", {-100, 0, 0, 500}},
    {"pack_tokenHealth_Small", "HealthSmall", {-50, 0, 0, 0, 200}},
    {"pack_tokenHealth_Medium", "HealthMedium", {-100, 0, 0, 0, 500}},
    {"pack_booster_3", "Boosters3", {-50, 0, 0, 0, 0, 3}},
    {"pack_booster_10", "Boosters10", {-150, 0, 0, 0, 0, 10}},
    {"bundlestarterpack", "StarterPack", {}, &IAP::starterPackProductPurchased, 1, "cancel"},
    {"hard_currency_pack_300", "Gems300", {}, nullptr, 1, "fail"},
    {"m_sub", "VipMonthly", {}, &IAP::VIPActive, 1, "fail"},
};

class KilledPurchaseTest : public ShopTest, public testing::WithParamInterface<KilledPurchase> {
 protected:
  /// Buys by touch in a launch of its own, which is killed three frames after the tap.
  void BuyAndKill() {
    const KilledPurchase& purchase = GetParam();
    inputs.Write("device.json", fmt::format(R"({{"store": "{}"}})", purchase.store));
    // A process of its own, started on the data folder of the test. OnDisk can then read what the
    // process left behind, as the next launch would.
    tests::Launched game({ProgramPath(), "--data-dir", data.Path(), "--assets", assets.Path(), "--device",
                          inputs.Path() / "device.json", "--date", options.date->ToIso()});
    game.Do("wait 5");
    // The VIP plans are not cards of the shop but are reached by their own button.
    if (purchase.control.starts_with("Vip")) {
      game.Do("tap VipButton");
      game.Do("wait 1");
      game.Do(fmt::format("tap {}", purchase.control));
    } else {
      game.Do("tap ShopTab");
      game.Do("wait 1");
      // Down the list until the card's price can be touched, which buys it.
      for (int drags = 0; !game.Can(fmt::format("tap {}/Tag", purchase.control)); ++drags) {
        // Ends the search for a card that never appears. The assertion returns from BuyAndKill
        // alone; the test goes on to its checks of the disk.
        ASSERT_LT(drags, 20) << "the shop shows no " << purchase.control;
        game.Do("drag 0.5,0.6 0.5,0.45");
        game.Do("wait 1");
      }
    }
    game.Do("frames 3");
    // The kill has to be answered, and the launched program is expected to end with code 0.
    EXPECT_FALSE(game.Ask("kill").is_null());
    EXPECT_EQ(game.Wait(), 0);
  }

  static std::string ProgramPath() { return tests::ProgramPath("boltrush-drive"); }

  // Holds the device file apart from the data folder, so that the folder contains just what the
  // game and the prepared save put there.
  tests::TemporaryFolder inputs;
};

TEST_P(KilledPurchaseTest, GrantsWhatItShowsOnceAndKeepsItAfterTheKill) {
  const KilledPurchase& purchase = GetParam();
  // Has to be set before BuyAndKill, which passes it on the command line, so both launches run on
  // the same date.
  options.date = engine::DateTime(2026, 1, 5, 10);
  WriteSave([&](SaveContainer& save) {
    // Enough for each gem-priced pack, the dearest of which costs 150. The cases that buy with
    // money start from the same sum.
    save.progression.gems = 500;
    save.progression.bestChapterWave = {purchase.bestWorld, 1};
    // What every player owns from the start.
    save.progression.turretsOwnedDic[{Model::Classic, Rarity::Common}];
  });
  // Taken from the disk before the launch; the case's gain, including a negative price, is added
  // to it.
  Goods expected = GoodsOf(OnDisk());
  for (std::size_t kind = 0; kind < expected.size(); ++kind) expected[kind] += purchase.gain[kind];
  const bool bought = purchase.store == "buy";

  BuyAndKill();
  EXPECT_EQ(GoodsOf(OnDisk()), expected) << "on the disk after the kill";
  // Gem packs, tickets and packs priced in gems set no flag, so for them the goods are the only
  // proof.
  if (purchase.flag) {
    // The flag must follow the sale in both directions: a cancelled or failed purchase has to
    // leave it false.
    EXPECT_EQ(OnDisk().iAP.*(purchase.flag), bought);
  }

  // The next launch hears from the store again, and grants nothing more.
  Start();
  Do("wait 2");
  EXPECT_EQ(GoodsOf(SaveManager::saveContainer()), expected) << "after the restart";
  if (purchase.flag) {
    EXPECT_EQ(Purchases().*(purchase.flag), bought);
  }
}

INSTANTIATE_TEST_SUITE_P(Shop, KilledPurchaseTest, testing::ValuesIn(kKilledPurchases), PrintCase);

// The old price is a model for writing another value. "4,99 €" gives a comma, two decimals and the
// mark behind the number, so 7.485 becomes "7,49 €". The comma in "US$ 1,200" groups thousands:
// 1800 is written without decimals, and without a group mark. One decimal in "CHF 12.5" rounds
// 18.75 to 18.8. Where the text holds no number, the bare value is written.
TEST(InStorePriceFormatTest, WritesAValueWithTheCurrencyDecimalsAndMarkOfAStoresPrice) {
  const std::tuple<const char*, float, const char*> cases[] = {{"$4.00", 6, "$6.00"},
                                                               {"4,99 €", 7.485f, "7,49 €"},
                                                               {"¥480", 720, "¥720"},
                                                               {"US$ 1,200", 1800, "US$ 1800"},
                                                               {"CHF 12.5", 18.75f, "CHF 18.8"},
                                                               {"", 6, "6"},
                                                               {"Free", 1.5f, "1.5"}};
  for (const auto& [price, value, written] : cases) EXPECT_EQ(InStorePriceFormat(price, value), written) << price;
}

TEST(EmptyStoreTest, SellsNothingAndLogsTheQuestionWhetherItIsInitialized) {
  // Created before the log capture and the store, and so destroyed after them.
  const engine::GlobalScope globals;
  const tests::LogCapture log;
  const EmptyStore store;
  EXPECT_FALSE(store.CanBuyProduct(PurchaseManager::RemoveAdsSKu));
  EXPECT_FALSE(store.IsInitialized());
  // Exactly one error is expected: the question whether a product can be bought is answered
  // silently, while the one about initialization is logged.
  EXPECT_THAT(
      log.Errors(),
      testing::ElementsAre(testing::HasSubstr("EmptyStore::IsInitialized was asked of a store that sells nothing.")));
}

}  // namespace
}  // namespace game
