#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/ordered_map.h"
#include "engine/data/json.h"
#include "engine/data/type.h"
#include "game/run/save/records/booster_save_data.h"
#include "game/run/save/records/chapter_wave_pair.h"
#include "game/run/save/records/expedition_data.h"
#include "game/run/save/records/grid_data.h"
#include "game/run/save/records/slot_data.h"
#include "game/run/save/records/turret_save_data.h"
#include "game/run/save/records/turret_type.h"
#include "game/run/save/records/world_attempts.h"

namespace game {

/// All of the player's lasting state. The `Describe` functions give the file its elements and their order; see
/// docs/save-file.md. Dates are local time. Hold a record by its key: a pointer does not survive `SaveManager::Clear`.
struct SaveContainer {
  struct Settings {
    static void Describe(engine::Type<Settings>& type);

    bool isVibrationsOn = true;
    bool isSoundsOn = true;
    /// The most token objects shown at once, for each kind of token.
    int tokenDensity = 25;
    int baseSpeed = 1;
  };

  struct Progression {
    static void Describe(engine::Type<Progression>& type);

    /// Whether a run is in progress.
    bool IsInGame() const { return currentWave >= 2 || currentWaveTimer > 0; }

    // Written by earlier versions of the app.
    int coin = 0;
    float currentTurretHealth = -1;
    int damageUpgradeIndex = 0;
    int fireRateUpgradeIndex = 0;
    int healthUpgradeIndex = 0;
    std::array<int, 10> worldAttempt{};

    // The run.
    float money = 1;
    int currentSpawnIndex = 0;
    float currentAmmoBoxPrice = 0;
    float levelDuration = 0;
    int currentWave = 1;
    float currentWaveTimer = 0;
    int currentWaveEnemiesKilled = 0;
    int runCount = 0;
    WorldAttemptDictionary worldAttemptsDictionary;
    int bestSpawnIndex = 0;
    /// The highest box tier ever made, and that of this run.
    int maxTier = 0;
    int currentMaxTier = 0;
    int maxTurretBought = 1;
    std::array<int, 3> damageUpgradeLevel{};
    std::array<int, 3> fireRateUpgradeLevel{};
    std::array<int, 3> healthUpgradeLevel{};

    // The run's level of each power-up.
    int piercingShotUpgradeIndex = 0;
    int bouncingShotUpgradeIndex = 0;
    int multipleShotUpgradeIndex = 0;
    int freezingShotUpgradeIndex = 0;
    int burningShotUpgradeIndex = 0;
    int electricShotUpgradeIndex = 0;
    int poisonShotUpgradeIndex = 0;
    int freezingDeathUpgradeIndex = 0;
    int burningDeathUpgradeIndex = 0;
    int electricDeathUpgradeIndex = 0;
    int poisonDeathUpgradeIndex = 0;
    int bulletDeathUpgradeIndex = 0;
    int vampireShotUpgradeIndex = 0;
    int criticalShotUpgradeIndex = 0;
    int splitShotUpgradeIndex = 0;
    int instakillShotUpgradeIndex = 0;
    int attackBoostUpgradeIndex = 0;
    int fireRateBoostUpgradeIndex = 0;
    int healthBoostUpgradeIndex = 0;
    int boxesBoostUpgradeIndex = 0;
    int tokenBoostUpgradeIndex = 0;
    int berserkerAttackUpgradeIndex = 0;
    int berserkerSpeedUpgradeIndex = 0;
    int slowDebuffUpgradeIndex = 0;

    /// The tutorial's step, 0 to 19.
    int onboardingStep = 0;
    bool expeditionMenuFirstTimeOpen = false;
    bool dailyMissionsMenuFirstTimeOpen = false;
    /// In seconds.
    float playtime = 0;

    GridData gridData;
    std::vector<SlotData> slotDatas;
    int numberOfBillsInSuitcase = 0;

    // The token balances, and what this run and this wave have gained.
    int tokenDamage = 0;
    int tokenFireRate = 0;
    int tokenHealth = 0;
    int tokenDamage_CurrentRun = 0;
    int tokenFireRate_CurrentRun = 0;
    int tokenHealth_CurrentRun = 0;
    int tokenDamage_CurrentWave = 0;
    int tokenFireRate_CurrentWave = 0;
    int tokenHealth_CurrentWave = 0;

    /// The selected world, counted from 1.
    int currentChapterNumber = 1;
    ChapterWavePair bestChapterWave{1, 1};
    engine::OrderedMap<TurretType, TurretSaveData> turretsOwnedDic;
    std::array<TurretType, 3> turretsEquiped{};

    int gems = 0;
    int freeGemsToday = 0;
    int tickets = 0;
    engine::LocalTime lastClaimDate;
    int dailyRewardDayNumber = 1;
    int lastDailyRewardNumberClaimed = 0;
    bool reviveAllRVUsedThisRun = false;
    bool firstNaturalDeath = false;
    /// When the game was last saved with a time stamp.
    engine::LocalTime lastRecordedTime;
    engine::LocalTime firstLaunchDate;
    int totalISwatched = 0;
    int totalRVwatched = 0;

    engine::OrderedMap<BoosterType, BoosterSaveData> boostersOwnedDic;
    std::array<BoosterType, 2> boostersEquiped{};
    int dailyXP = 0;
    std::array<bool, 5> dailyChestClaimed{};
    std::array<ExpeditionData, 3> expeditionDatas{};
  };

  /// What completed purchases have granted.
  struct IAP {
    static void Describe(engine::Type<IAP>& type);

    bool NoAd() const { return removeAdsProductPurchased || starterPackProductPurchased || VIPActive; }

    bool removeAdsProductPurchased = false;
    bool starterPackProductPurchased = false;
    bool starterPackProductRewardGiven = false;
    bool tokenRunBonusPurchased = false;
    bool clickSpeedRunBonusPurchased = false;
    bool powerUpChoiceRunBonusPurchased = false;
    bool worldPack_2_ProductRewardGiven = false;
    bool worldPack_3_ProductRewardGiven = false;
    bool worldPack_4_ProductRewardGiven = false;
    bool worldPack_5_ProductRewardGiven = false;
    bool worldPack_6_ProductRewardGiven = false;
    bool worldPack_7_ProductRewardGiven = false;
    bool worldPack_8_ProductRewardGiven = false;
    bool worldPack_9_ProductRewardGiven = false;
    bool worldPack_10_ProductRewardGiven = false;
    bool VIPActive = false;
    engine::LocalTime lastVIPDailyClaimed;
  };

  static void Describe(engine::Type<SaveContainer>& type);

  /// Nothing, with the reason in the log, when the file is missing, empty or no save at all. A value that it cannot
  /// read, or that the game could not have written, is mended, with a warning that names the field; the rest loads.
  /// `isForeign` tells that the file holds something other than a save of this form, which a later version may read.
  /// The moment of a first launch: now, unless the device's clock reads no time at all, when it waits for the first
  /// start whose clock does (the minimum).
  static engine::LocalTime FirstLaunchNow();
  static std::optional<SaveContainer> Load(const std::filesystem::path& path, bool* isForeign = nullptr);
  /// Replaces the file in one step. On failure it stays as it was, and the reason is in the log.
  bool Save(const std::filesystem::path& path) const;
  /// The file's bytes; nothing, with the reason in the log, when they cannot be made.
  std::optional<std::string> ToXml() const;
  /// The same tree as the file, under its element names.
  engine::Json ToJson() const;

  /// The version of the app that last loaded the save.
  std::optional<std::string> appVersion;
  bool isGdprAccepted = true;
  bool listenToGdprEvent = true;
  /// Until a save file has been loaded.
  bool isFirstLaunch = true;
  bool hasRatedApp = false;
  Settings settings;
  Progression progression;
  IAP iAP;
};

}  // namespace game
