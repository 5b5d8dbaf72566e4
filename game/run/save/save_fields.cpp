// The elements of the save file, in their order. Renaming one loses its value in every existing save.
#include "game/run/save/save_container.h"

namespace game {

void SaveContainer::Settings::Describe(engine::Type<Settings>& type) {
  type.Field("isVibrationsOn", &Settings::isVibrationsOn);
  type.Field("isSoundsOn", &Settings::isSoundsOn);
  type.Field("tokenDensity", &Settings::tokenDensity);
  type.Field("baseSpeed", &Settings::baseSpeed);
}

void SaveContainer::Progression::Describe(engine::Type<Progression>& type) {
  type.Field("coin", &Progression::coin);
  type.Field("currentTurretHealth", &Progression::currentTurretHealth);
  type.Field("damageUpgradeIndex", &Progression::damageUpgradeIndex);
  type.Field("fireRateUpgradeIndex", &Progression::fireRateUpgradeIndex);
  type.Field("healthUpgradeIndex", &Progression::healthUpgradeIndex);
  type.Field("worldAttempt", &Progression::worldAttempt);
  type.Field("money", &Progression::money);
  type.Field("currentSpawnIndex", &Progression::currentSpawnIndex);
  type.Field("currentAmmoBoxPrice", &Progression::currentAmmoBoxPrice);
  type.Field("levelDuration", &Progression::levelDuration);
  type.Field("currentWave", &Progression::currentWave);
  type.Field("currentWaveTimer", &Progression::currentWaveTimer);
  type.Field("currentWaveEnemiesKilled", &Progression::currentWaveEnemiesKilled);
  type.Field("runCount", &Progression::runCount);
  type.Field("worldAttemptsDictionary", &Progression::worldAttemptsDictionary);
  type.Field("bestSpawnIndex", &Progression::bestSpawnIndex);
  type.Field("maxTier", &Progression::maxTier);
  type.Field("currentMaxTier", &Progression::currentMaxTier);
  type.Field("maxTurretBought", &Progression::maxTurretBought);
  type.Field("damageUpgradeLevel", &Progression::damageUpgradeLevel);
  type.Field("fireRateUpgradeLevel", &Progression::fireRateUpgradeLevel);
  type.Field("healthUpgradeLevel", &Progression::healthUpgradeLevel);
  type.Field("piercingShotUpgradeIndex", &Progression::piercingShotUpgradeIndex);
  type.Field("bouncingShotUpgradeIndex", &Progression::bouncingShotUpgradeIndex);
  type.Field("multipleShotUpgradeIndex", &Progression::multipleShotUpgradeIndex);
  type.Field("freezingShotUpgradeIndex", &Progression::freezingShotUpgradeIndex);
  type.Field("burningShotUpgradeIndex", &Progression::burningShotUpgradeIndex);
  type.Field("electricShotUpgradeIndex", &Progression::electricShotUpgradeIndex);
  type.Field("poisonShotUpgradeIndex", &Progression::poisonShotUpgradeIndex);
  type.Field("freezingDeathUpgradeIndex", &Progression::freezingDeathUpgradeIndex);
  type.Field("burningDeathUpgradeIndex", &Progression::burningDeathUpgradeIndex);
  type.Field("electricDeathUpgradeIndex", &Progression::electricDeathUpgradeIndex);
  type.Field("poisonDeathUpgradeIndex", &Progression::poisonDeathUpgradeIndex);
  type.Field("bulletDeathUpgradeIndex", &Progression::bulletDeathUpgradeIndex);
  type.Field("vampireShotUpgradeIndex", &Progression::vampireShotUpgradeIndex);
  type.Field("criticalShotUpgradeIndex", &Progression::criticalShotUpgradeIndex);
  type.Field("splitShotUpgradeIndex", &Progression::splitShotUpgradeIndex);
  type.Field("instakillShotUpgradeIndex", &Progression::instakillShotUpgradeIndex);
  type.Field("attackBoostUpgradeIndex", &Progression::attackBoostUpgradeIndex);
  type.Field("fireRateBoostUpgradeIndex", &Progression::fireRateBoostUpgradeIndex);
  type.Field("healthBoostUpgradeIndex", &Progression::healthBoostUpgradeIndex);
  type.Field("boxesBoostUpgradeIndex", &Progression::boxesBoostUpgradeIndex);
  type.Field("tokenBoostUpgradeIndex", &Progression::tokenBoostUpgradeIndex);
  type.Field("berserkerAttackUpgradeIndex", &Progression::berserkerAttackUpgradeIndex);
  type.Field("berserkerSpeedUpgradeIndex", &Progression::berserkerSpeedUpgradeIndex);
  type.Field("slowDebuffUpgradeIndex", &Progression::slowDebuffUpgradeIndex);
  type.Field("onboardingStep", &Progression::onboardingStep);
  type.Field("expeditionMenuFirstTimeOpen", &Progression::expeditionMenuFirstTimeOpen);
  type.Field("dailyMissionsMenuFirstTimeOpen", &Progression::dailyMissionsMenuFirstTimeOpen);
  type.Field("playtime", &Progression::playtime);
  type.Field("gridData", &Progression::gridData);
  type.Field("slotDatas", &Progression::slotDatas);
  type.Field("numberOfBillsInSuitcase", &Progression::numberOfBillsInSuitcase);
  type.Field("tokenDamage", &Progression::tokenDamage);
  type.Field("tokenFireRate", &Progression::tokenFireRate);
  type.Field("tokenHealth", &Progression::tokenHealth);
  type.Field("tokenDamage_CurrentRun", &Progression::tokenDamage_CurrentRun);
  type.Field("tokenFireRate_CurrentRun", &Progression::tokenFireRate_CurrentRun);
  type.Field("tokenHealth_CurrentRun", &Progression::tokenHealth_CurrentRun);
  type.Field("tokenDamage_CurrentWave", &Progression::tokenDamage_CurrentWave);
  type.Field("tokenFireRate_CurrentWave", &Progression::tokenFireRate_CurrentWave);
  type.Field("tokenHealth_CurrentWave", &Progression::tokenHealth_CurrentWave);
  type.Field("currentChapterNumber", &Progression::currentChapterNumber);
  type.Field("bestChapterWave", &Progression::bestChapterWave);
  type.Field("turretsOwned", &Progression::turretsOwnedDic);
  type.Field("turretsEquiped", &Progression::turretsEquiped);
  type.Field("gems", &Progression::gems);
  type.Field("freeGemsToday", &Progression::freeGemsToday);
  type.Field("tickets", &Progression::tickets);
  type.Field("lastClaimDate", &Progression::lastClaimDate);
  type.Field("dailyRewardDayNumber", &Progression::dailyRewardDayNumber);
  type.Field("lastDailyRewardNumberClaimed", &Progression::lastDailyRewardNumberClaimed);
  type.Field("reviveAllRVUsedThisRun", &Progression::reviveAllRVUsedThisRun);
  type.Field("firstNaturalDeath", &Progression::firstNaturalDeath);
  type.Field("lastRecordedTime", &Progression::lastRecordedTime);
  type.Field("firstLaunchDate", &Progression::firstLaunchDate);
  type.Field("totalISwatched", &Progression::totalISwatched);
  type.Field("totalRVwatched", &Progression::totalRVwatched);
  type.Field("boostersOwned", &Progression::boostersOwnedDic);
  type.Field("boostersEquiped", &Progression::boostersEquiped);
  type.Field("dailyXP", &Progression::dailyXP);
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
