// The elements of the save file, in their order. Renaming one loses its value in every existing save.
#include "game/run/save/save_container.h"
#include "game/run/save/save_range.h"

namespace game {
namespace {

// What the game itself writes; a file that holds more is mended as it is read (see save_range.h).
constexpr SaveRange kCount = kSavedCount;
/// A run starts with 1 and a kill pays at most 10: a billion is more than a run of a thousand waves earns, and the
/// board still shows it whole.
constexpr SaveRange kRunMoney{0, 1e9};
constexpr SaveRange kSeconds = kSavedPlaySeconds;
/// A price grows with each box bought, and may pass what a float holds.
constexpr SaveRange kPrice{0, std::numeric_limits<double>::infinity()};
/// The steps of the density button.
constexpr SaveRange kTokenDensity{0, 100};
/// The steps of the speed toggle: 1, 3, or 6 with the click-speed bonus.
constexpr SaveRange kBaseSpeed{1, 6};
/// Worlds are counted from 1, and there are ten.
constexpr SaveRange kWorld{1, 10};
/// Generous: a world has at most 25 waves in the shipped balancing, and the server may send more.
constexpr SaveRange kWave{1, 1000};
/// The last box of the box table.
constexpr SaveRange kBoxTier{0, 8};
constexpr SaveRange kTurretLevel = kSavedTurretLevel;
/// A power-up stops being offered at its top level; the highest of them is 10.
constexpr SaveRange kPowerUpLevel{0, 10};
/// The attack, fire-rate and health boosts are offered again and again, once a wave at most.
constexpr SaveRange kBoostLevel{0, 100};
constexpr SaveRange kOnboardingStep{0, 19};
/// The seven days of the daily reward. A day beyond the calendar starts it again, as the daily rewards do with one.
constexpr SaveRange kRewardDay{1, 7, 1, 1};
constexpr SaveRange kClaimedRewardDay{0, 7};
/// More than the tray has slots.
constexpr SaveBound kTraySlots{8};
/// One entry for each kind of turret (model and rarity) and of booster.
constexpr SaveBound kTurretKinds{13 * 4};
constexpr SaveBound kBoosterKinds{8};

}  // namespace

void SaveContainer::Settings::Describe(engine::Type<Settings>& type) {
  type.Field("isVibrationsOn", &Settings::isVibrationsOn);
  type.Field("isSoundsOn", &Settings::isSoundsOn);
  type.Field("tokenDensity", &Settings::tokenDensity).Mark(kTokenDensity);
  type.Field("baseSpeed", &Settings::baseSpeed).Mark(kBaseSpeed);
}

void SaveContainer::Progression::Describe(engine::Type<Progression>& type) {
  type.Field("coin", &Progression::coin).Mark(kCount);
  type.Field("currentTurretHealth", &Progression::currentTurretHealth);
  type.Field("damageUpgradeIndex", &Progression::damageUpgradeIndex).Mark(kCount);
  type.Field("fireRateUpgradeIndex", &Progression::fireRateUpgradeIndex).Mark(kCount);
  type.Field("healthUpgradeIndex", &Progression::healthUpgradeIndex).Mark(kCount);
  type.Field("worldAttempt", &Progression::worldAttempt).Mark(kCount);
  type.Field("money", &Progression::money).Mark(kRunMoney);
  type.Field("currentSpawnIndex", &Progression::currentSpawnIndex).Mark(kCount);
  type.Field("currentAmmoBoxPrice", &Progression::currentAmmoBoxPrice).Mark(kPrice);
  type.Field("levelDuration", &Progression::levelDuration).Mark(kSeconds);
  type.Field("currentWave", &Progression::currentWave).Mark(kWave);
  type.Field("currentWaveTimer", &Progression::currentWaveTimer).Mark(kSeconds);
  type.Field("currentWaveEnemiesKilled", &Progression::currentWaveEnemiesKilled).Mark(kCount);
  type.Field("runCount", &Progression::runCount).Mark(kCount);
  type.Field("worldAttemptsDictionary", &Progression::worldAttemptsDictionary);
  type.Field("bestSpawnIndex", &Progression::bestSpawnIndex).Mark(kCount);
  type.Field("maxTier", &Progression::maxTier).Mark(kBoxTier);
  type.Field("currentMaxTier", &Progression::currentMaxTier).Mark(kBoxTier);
  type.Field("maxTurretBought", &Progression::maxTurretBought).Mark(kCount);
  type.Field("damageUpgradeLevel", &Progression::damageUpgradeLevel).Mark(kTurretLevel);
  type.Field("fireRateUpgradeLevel", &Progression::fireRateUpgradeLevel).Mark(kTurretLevel);
  type.Field("healthUpgradeLevel", &Progression::healthUpgradeLevel).Mark(kTurretLevel);
  type.Field("piercingShotUpgradeIndex", &Progression::piercingShotUpgradeIndex).Mark(kPowerUpLevel);
  type.Field("bouncingShotUpgradeIndex", &Progression::bouncingShotUpgradeIndex).Mark(kPowerUpLevel);
  type.Field("multipleShotUpgradeIndex", &Progression::multipleShotUpgradeIndex).Mark(kPowerUpLevel);
  type.Field("freezingShotUpgradeIndex", &Progression::freezingShotUpgradeIndex).Mark(kPowerUpLevel);
  type.Field("burningShotUpgradeIndex", &Progression::burningShotUpgradeIndex).Mark(kPowerUpLevel);
  type.Field("electricShotUpgradeIndex", &Progression::electricShotUpgradeIndex).Mark(kPowerUpLevel);
  type.Field("poisonShotUpgradeIndex", &Progression::poisonShotUpgradeIndex).Mark(kPowerUpLevel);
  type.Field("freezingDeathUpgradeIndex", &Progression::freezingDeathUpgradeIndex).Mark(kPowerUpLevel);
  type.Field("burningDeathUpgradeIndex", &Progression::burningDeathUpgradeIndex).Mark(kPowerUpLevel);
  type.Field("electricDeathUpgradeIndex", &Progression::electricDeathUpgradeIndex).Mark(kPowerUpLevel);
  type.Field("poisonDeathUpgradeIndex", &Progression::poisonDeathUpgradeIndex).Mark(kPowerUpLevel);
  type.Field("bulletDeathUpgradeIndex", &Progression::bulletDeathUpgradeIndex).Mark(kPowerUpLevel);
  type.Field("vampireShotUpgradeIndex", &Progression::vampireShotUpgradeIndex).Mark(kPowerUpLevel);
  type.Field("criticalShotUpgradeIndex", &Progression::criticalShotUpgradeIndex).Mark(kPowerUpLevel);
  type.Field("splitShotUpgradeIndex", &Progression::splitShotUpgradeIndex).Mark(kPowerUpLevel);
  type.Field("instakillShotUpgradeIndex", &Progression::instakillShotUpgradeIndex).Mark(kPowerUpLevel);
  type.Field("attackBoostUpgradeIndex", &Progression::attackBoostUpgradeIndex).Mark(kBoostLevel);
  type.Field("fireRateBoostUpgradeIndex", &Progression::fireRateBoostUpgradeIndex).Mark(kBoostLevel);
  type.Field("healthBoostUpgradeIndex", &Progression::healthBoostUpgradeIndex).Mark(kBoostLevel);
  type.Field("boxesBoostUpgradeIndex", &Progression::boxesBoostUpgradeIndex).Mark(kPowerUpLevel);
  type.Field("tokenBoostUpgradeIndex", &Progression::tokenBoostUpgradeIndex).Mark(kPowerUpLevel);
  type.Field("berserkerAttackUpgradeIndex", &Progression::berserkerAttackUpgradeIndex).Mark(kPowerUpLevel);
  type.Field("berserkerSpeedUpgradeIndex", &Progression::berserkerSpeedUpgradeIndex).Mark(kPowerUpLevel);
  type.Field("slowDebuffUpgradeIndex", &Progression::slowDebuffUpgradeIndex).Mark(kPowerUpLevel);
  type.Field("onboardingStep", &Progression::onboardingStep).Mark(kOnboardingStep);
  type.Field("expeditionMenuFirstTimeOpen", &Progression::expeditionMenuFirstTimeOpen);
  type.Field("dailyMissionsMenuFirstTimeOpen", &Progression::dailyMissionsMenuFirstTimeOpen);
  type.Field("playtime", &Progression::playtime).Mark(kSeconds);
  type.Field("gridData", &Progression::gridData);
  type.Field("slotDatas", &Progression::slotDatas).Mark(kTraySlots);
  type.Field("numberOfBillsInSuitcase", &Progression::numberOfBillsInSuitcase).Mark(kCount);
  type.Field("tokenDamage", &Progression::tokenDamage).Mark(kCount);
  type.Field("tokenFireRate", &Progression::tokenFireRate).Mark(kCount);
  type.Field("tokenHealth", &Progression::tokenHealth).Mark(kCount);
  type.Field("tokenDamage_CurrentRun", &Progression::tokenDamage_CurrentRun).Mark(kCount);
  type.Field("tokenFireRate_CurrentRun", &Progression::tokenFireRate_CurrentRun).Mark(kCount);
  type.Field("tokenHealth_CurrentRun", &Progression::tokenHealth_CurrentRun).Mark(kCount);
  type.Field("tokenDamage_CurrentWave", &Progression::tokenDamage_CurrentWave).Mark(kCount);
  type.Field("tokenFireRate_CurrentWave", &Progression::tokenFireRate_CurrentWave).Mark(kCount);
  type.Field("tokenHealth_CurrentWave", &Progression::tokenHealth_CurrentWave).Mark(kCount);
  type.Field("currentChapterNumber", &Progression::currentChapterNumber).Mark(kWorld);
  type.Field("bestChapterWave", &Progression::bestChapterWave);
  type.Field("turretsOwned", &Progression::turretsOwnedDic).Mark(kTurretKinds);
  type.Field("turretsEquiped", &Progression::turretsEquiped);
  type.Field("gems", &Progression::gems).Mark(kCount);
  type.Field("freeGemsToday", &Progression::freeGemsToday).Mark(kCount);
  type.Field("tickets", &Progression::tickets).Mark(kCount);
  type.Field("lastClaimDate", &Progression::lastClaimDate);
  type.Field("dailyRewardDayNumber", &Progression::dailyRewardDayNumber).Mark(kRewardDay);
  type.Field("lastDailyRewardNumberClaimed", &Progression::lastDailyRewardNumberClaimed).Mark(kClaimedRewardDay);
  type.Field("reviveAllRVUsedThisRun", &Progression::reviveAllRVUsedThisRun);
  type.Field("firstNaturalDeath", &Progression::firstNaturalDeath);
  type.Field("lastRecordedTime", &Progression::lastRecordedTime);
  type.Field("firstLaunchDate", &Progression::firstLaunchDate);
  type.Field("totalISwatched", &Progression::totalISwatched).Mark(kCount);
  type.Field("totalRVwatched", &Progression::totalRVwatched).Mark(kCount);
  type.Field("boostersOwned", &Progression::boostersOwnedDic).Mark(kBoosterKinds);
  type.Field("boostersEquiped", &Progression::boostersEquiped);
  type.Field("dailyXP", &Progression::dailyXP).Mark(kCount);
  type.Field("dailyChestClaimed", &Progression::dailyChestClaimed);
  type.Field("expeditionDatas", &Progression::expeditionDatas);
}

void SaveContainer::IAP::Describe(engine::Type<IAP>& type) {
  type.Field("removeAdsProductPurchased", &IAP::removeAdsProductPurchased);
  type.Field("starterPackProductPurchased", &IAP::starterPackProductPurchased);
  type.Field("starterPackProductRewardGiven", &IAP::starterPackProductRewardGiven);
  type.Field("tokenRunBonusPurchased", &IAP::tokenRunBonusPurchased);
  type.Field("clickSpeedRunBonusPurchased", &IAP::clickSpeedRunBonusPurchased);
  type.Field("powerUpChoiceRunBonusPurchased", &IAP::powerUpChoiceRunBonusPurchased);
  type.Field("worldPack_2_ProductRewardGiven", &IAP::worldPack_2_ProductRewardGiven);
  type.Field("worldPack_3_ProductRewardGiven", &IAP::worldPack_3_ProductRewardGiven);
  type.Field("worldPack_4_ProductRewardGiven", &IAP::worldPack_4_ProductRewardGiven);
  type.Field("worldPack_5_ProductRewardGiven", &IAP::worldPack_5_ProductRewardGiven);
  type.Field("worldPack_6_ProductRewardGiven", &IAP::worldPack_6_ProductRewardGiven);
  type.Field("worldPack_7_ProductRewardGiven", &IAP::worldPack_7_ProductRewardGiven);
  type.Field("worldPack_8_ProductRewardGiven", &IAP::worldPack_8_ProductRewardGiven);
  type.Field("worldPack_9_ProductRewardGiven", &IAP::worldPack_9_ProductRewardGiven);
  type.Field("worldPack_10_ProductRewardGiven", &IAP::worldPack_10_ProductRewardGiven);
  type.Field("VIPActive", &IAP::VIPActive);
  type.Field("lastVIPDailyClaimed", &IAP::lastVIPDailyClaimed);
}

void SaveContainer::Describe(engine::Type<SaveContainer>& type) {
  type.Name("SaveContainer");
  type.Field("appVersion", &SaveContainer::appVersion);
  type.Field("isGdprAccepted", &SaveContainer::isGdprAccepted);
  type.Field("listenToGdprEvent", &SaveContainer::listenToGdprEvent);
  type.Field("isFirstLaunch", &SaveContainer::isFirstLaunch);
  type.Field("hasRatedApp", &SaveContainer::hasRatedApp);
  type.Field("settings", &SaveContainer::settings);
  type.Field("progression", &SaveContainer::progression);
  type.Field("iAP", &SaveContainer::iAP);
}

}  // namespace game
