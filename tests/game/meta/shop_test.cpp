#include <array>

#include "engine/ui/controls/scroll_list.h"
#include "game/game_references.h"
#include "game/meta/shop/empty_store.h"
#include "game/meta/shop/offers/world_pack_popup.h"
#include "game/meta/shop/purchase_manager.h"
#include "game/meta/shop/shop_screen.h"
#include "game/run/save/save_manager.h"
#include "tests/support/game/game_test.h"

namespace game {
namespace {

using platform::desktop::StoreBehaviour;
using testing::ElementsAre;
using IAP = SaveContainer::IAP;

constexpr std::string_view kBuyingDevice = R"({"store": "buy"})";

/// Gems, tickets, the three tokens, boosters and turrets.
using Goods = std::array<int, 7>;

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
    auto* list = References().ShopScreen->GetObject().FindDescendant("ShopList")->Get<engine::ui::ScrollList>();
    for (int tenths = 10; tenths >= 0; --tenths) {
      list->SetNormalizedPosition(static_cast<float>(tenths) / 10);
      Do("frames 2");
      if (Can(fmt::format("tap {}/Tag", name))) return true;
    }
    return false;
  }

  /// What a launch after a crash would find.
  SaveContainer OnDisk() { return SaveContainer::Load(data.Path() / SaveManager::filename).value(); }

  void ExpectToGain(const Goods& gain, const std::function<void()>& buy) {
    Goods expected = GoodsOf(SaveManager::saveContainer);
    for (std::size_t kind = 0; kind < expected.size(); ++kind) expected[kind] += gain[kind];
    buy();
    Do("frames 3");
    EXPECT_EQ(GoodsOf(OnDisk()), expected);
    Do("wait 0.7");
    EXPECT_EQ(GoodsOf(SaveManager::saveContainer), expected);
  }
  void ExpectCardToGive(std::string_view card, const Goods& gain) {
    SCOPED_TRACE(card);
    ExpectToGain(gain, [&] { EXPECT_TRUE(TapCard(card)); });
  }

  bool Reported(std::string_view event) { return log.Contains(fmt::format("tracking event: {},", event)); }
  static PurchaseManager& Manager() { return *PurchaseManager::Instance(); }
};

TEST_F(ShopTest, EveryPackGrantsWhatItShowsAndIsSavedAtOnce) {
  StartInShop();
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
  Do("tap CollectBoosters");
  ExpectCardToGive("Boosters10", {-150, 0, 0, 0, 0, 10});
}

TEST_F(ShopTest, WhatIsKeptIsSoldOnce) {
  StartInShop();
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
    Do("tap WorldTab\nwait 0.5\ntap ShopTab\nwait 0.5");
    ExpectCardToGive("WorldPack", {300, world < 7 ? 4 : 8, tokens, tokens, tokens, 0, 1});
    EXPECT_FALSE(TapCard("WorldPack") || Manager().worldPackPopup->Open(world));
    ++world;
  }
  ExpectToGain({}, [] {
    Manager().BindProductV2({std::string(PurchaseManager::WorldPack3Sku), "$1", 1, true}, ProductState::Purchased);
  });
}

TEST_F(ShopTest, TheWorldPacksCrossedOutPriceIsWrittenLikeTheStoresPrice) {
  StartInMenu();
  const struct {
    const char* shown;
    float price;
    const char* before;
  } cases[] = {{"$2.00", 2, "$3.00"}, {"3,00 €", 3, "4,50 €"}, {"¥200", 200, "¥300"}, {"free", 4, "6"}};
  for (const auto& [shown, price, before] : cases) {
    Manager().BindProductV2({std::string(PurchaseManager::WorldPack2Sku), shown, price, false},
                            ProductState::Retrieved);
    ASSERT_TRUE(Manager().worldPackPopup->Open(2));
    Do("frames 2");
    EXPECT_TRUE(Shows(before)) << shown;
    Manager().worldPackPopup->Close();
  }
}

TEST_F(ShopTest, PurchasesOutliveAKillAndOwnershipOutlivesTheSave) {
  WriteSave();
  Launch("wait 5\ntap ShopTab\nwait 0.5\ntap StarterPack\nframes 3\nkill", kBuyingDevice);
  EXPECT_THAT(GoodsOf(OnDisk()), ElementsAre(300, 0, 200, 200, 200, 0, testing::_));

  StartInMenu([](SaveContainer& save) { save.iAP.tokenRunBonusPurchased = true; });
  EXPECT_TRUE(Purchases().starterPackProductPurchased);
  EXPECT_FALSE(Purchases().tokenRunBonusPurchased);
  EXPECT_EQ(Progress().gems, 0);
}

TEST_F(ShopTest, OnlyAPaidPurchaseGrantsAnything) {
  options.app.device.store = StoreBehaviour::kAsk;
  StartInShop(10);
  const Goods before = GoodsOf(SaveManager::saveContainer);
  for (const std::string_view answer : {"Cancel", "Decline"}) {
    ASSERT_TRUE(TapCard("StarterPack"));
    Do("frames 3");
    EXPECT_TRUE(Shows("No money is charged."));
    Do(fmt::format("tap StoreSheet/Sheet/Others/{}\nframes 3", answer));
  }
  Do("online off");
  EXPECT_TRUE(TapCard("Gems50") && TapCard("DamageSmall") && TapCard("Boosters3"));
  Do("online on\nframes 3");
  EXPECT_TRUE(Reported("Shop:pack_booster_3:PurchaseFailed"));
  EXPECT_EQ(GoodsOf(SaveManager::saveContainer), before);
  EXPECT_FALSE(Purchases().NoAd());

  ASSERT_TRUE(TapCard("Gems50"));
  ExpectToGain({50}, [this] { Do("frames 3\ntap Sheet/Pay"); });
}

TEST_F(ShopTest, TheProfileCanCancelOrFailEveryPurchase) {
  WriteSave();
  for (const std::string_view device : {R"({"store": "cancel"})", R"({"store": "fail"})"}) {
    Launch("wait 5\ntap ShopTab\nwait 0.5\ntap StarterPack\nwait 1\nexpect save.progression.gems == 0\ntap WorldTab",
           device);
  }
}

TEST_F(ShopTest, ASubscriptionIsReportedUntilItRunsOut) {
  StartInMenu();
  std::vector<std::pair<bool, ProductState>> notices;
  PurchaseManager::onVipSubscriptionsBinded.Subscribe(
      &Manager(),
      [&](bool active, ProductState state, const auto&, const auto&) { notices.emplace_back(active, state); });
  for (const auto& [sku, days] :
       {std::pair(PurchaseManager::VipSubscriptionWeekly, 7), std::pair(PurchaseManager::VipSubscriptionMonthly, 30)}) {
    notices.clear();
    Manager().InitiatePurchase(sku, "Shop");
    for (const int hours : {days * 24 - 1, 2}) {
      Do(fmt::format("frames 3\nskip {}", hours));
      platform::GetStore().Initialize();
    }
    Do("frames 3");
    EXPECT_THAT(notices, ElementsAre(std::pair(true, ProductState::Purchased), std::pair(true, ProductState::Retrieved),
                                     std::pair(false, ProductState::Retrieved)));
  }
}

TEST_F(ShopTest, RemovingTheAdsHidesTheBannerAndTheOffersAtOnce) {
  StartInMenu();
  ASSERT_TRUE(Session().RunUntil([this] { return Shows("Test banner"); }, 20));
  Do("tap RemoveAdsButton\nwait 0.6\nexpect timeScale == 0\ntap RemoveAdsPopup/Panel/Close\nexpect timeScale == 1");
  EXPECT_TRUE(Reported("MenuClosed:RemoveAdPopup"));

  Do("tap RemoveAdsButton\nwait 0.6\ntap BuyNoAds\nframes 3\nexpect timeScale == 1");
  EXPECT_TRUE(Reported("PurchaseComplete:zar.uvevarozid.purchases.default.noads:Popup_Menu"));
  Manager().ShowRemoveAdPopup("AfterIsShowed");
  EXPECT_FALSE(Shows("Test banner") || Shows("Remove ads") || Shows("No ads"));
}

TEST_F(ShopTest, ThePackPopupsTakeThePlaceOfTheMenuUntilTheyAreAnswered) {
  StartInMenu();
  Manager().ShowStarterPackPopup("FirstDeath");
  Do("wait 1.5");
  EXPECT_FALSE(Shows("PLAY"));
  Do("tap StarterPackPopup/Panel/NoThanks\nwait 1");
  EXPECT_TRUE(Shows("PLAY"));
  Manager().ShowStarterPackPopup("FirstDeath");
  ExpectToGain({300, 0, 200, 200, 200}, [this] { Do("wait 1\ntap BuyStarterPack"); });
  Manager().ShowStarterPackPopup("FinishFirstWorld");
  EXPECT_TRUE(Shows("PLAY"));

  ASSERT_TRUE(Manager().worldPackPopup->Open(2));
  Do("wait 1.5");
  EXPECT_TRUE(Shows("world 2 pack") && Shows("$4.00") && !Shows("PLAY"));
  ExpectToGain({300, 4, 200, 200, 200, 0, 1}, [this] { Do("tap BuyWorldPack"); });
  EXPECT_TRUE(Shows("PLAY"));
}

TEST_F(ShopTest, TheServerTunesThePacksUnlessItsTextIsMalformed) {
  AllowErrors();
  SetRemoteVariables(R"({"SOFT_CURRENCY_PACK_TOKENDAMAGE_SMALL": " 7,9 ", "SOFT_CURRENCY_PACK_TOKENDAMAGE_MEDIUM": "5",
    "SOFT_CURRENCY_PACK_TOKENHEALTH_SMALL": "5,x", "SOFT_CURRENCY_PACK_TOKENHEALTH_MEDIUM": "0,5",
    "IAP_WORLD_PACK_BALANCING": "W,2 D,1 F,2 H,3 T,4"})");
  StartInShop(500);
  ExpectCardToGive("DamageSmall", {-7, 0, 9});
  ExpectCardToGive("HealthSmall", {-50, 0, 0, 0, 200});
  ExpectToGain({300, 4, 1, 2, 3, 0, 1}, [] { Manager().TryBuyPack(2, "Shop_World_Pack"); });
  EXPECT_FALSE(WorldPackRemoteData::ParseAll("W,2 D,1 F,2 H,3 T,4 W,3 D,1 F,2 H,3"));
  EXPECT_THAT(log.Errors(),
              testing::UnorderedElementsAre(
                  "Error while parsing the Zarvo value [5]: only 1 elements found.",
                  "Error while parsing element 1 (x) of the Zarvo value [5,x]: invalid input.",
                  "Error while parsing element 0 (0) of the Zarvo value [0,5]: all values must be positive."));
}

TEST(EmptyStoreTest, SellsNothing) {
  const EmptyStore store;
  EXPECT_FALSE(store.CanBuyProduct(PurchaseManager::RemoveAdsSKu));
  EXPECT_THROW(store.IsInitialized(), std::logic_error);
}

}  // namespace
}  // namespace game
