/*
 * Fixes the numbers of the progression features' kinds and turns some of them into text. Tables
 * and saves hold these numbers, so an enumerator put in the middle shifts the meaning of those
 * after it. The `NameOf` functions use the number as an index without testing it, so their names
 * must stay in the order of the enumerators. The two counts are written by hand, and the table
 * checks demand lists of just that length.
 */
#pragma once

#include <string_view>

#include "data/config/Enums.h"

namespace quarnix {

/// `Unlocked` means that the reward was claimed, `Available` that it can be, or that a function is open.
enum class LockState { Unlocked, Available, NotAvailableYet };

/// The first five are also the home screen's tabs, from the left.
enum class FunctionType {
  Hero,
  Talent,
  Main,
  Trial,
  Shop,
  DailyQuest,
  DailyReward,
  AFKEarning,
  PiggyBank,
  ChapterChest,
  LimitedOffer,
};

/// What a red dot stands for.
enum class ConditionType {
  DailyShopGem,
  CoinShop,
  NormalChestAds,
  EpicChestAds,
  Talent,
  MergeAvailable,
  NewEquipment,
  DailyQuest,
  DailyReward,
  Achievement,
  ChapterChest,
  UpgradableEquipment,
  OfflineEarning,
};

enum class DailyQuestType {
  Login,
  OpenChest,
  PlayChapter,
  Purchase,
  GainEnegyAds,
  OfflineEarning,
  BuyItem,
  DailyStage,
  WatchVideoAds,
};
inline constexpr int kDailyQuestCount = 9;

/// The daily quests' chests, by the points that open them.
enum class ChestScores { P20, P40, P60, P80, P100 };

// The value must be one of the enumerators, as it goes straight into the array.
constexpr std::string_view NameOf(ChestScores chest) {
  constexpr std::string_view kNames[] = {"P20", "P40", "P60", "P80", "P100"};
  return kNames[ToIndex(chest)];
}

enum class AchievementType {
  ClearChapter,
  OpenEpicChest,
  SpendGem,
  ReachPlayerLevel,
  GetGoldChapter,
  UnlockTalent,
  MakePurchase,
  GetEquipment,
  DefeatBoss,
  GetEpicEquipment,
  MergeEquipment,
  DefeatMonster,
  LoginDays,
  NumberBuyEnegy,
};
// It must grow with the enum, and so must the five lists of `AchievementConfig`.
inline constexpr int kAchievementCount = 14;

enum class TalentType { Attack = 1, HP, Armor, Recovery };

// A talent slot in the tables names one of these from 1 to 18. `None` is expressed by leaving the
// number out. The table check takes `Speedup2` as its upper end, so a later enumerator needs that
// bound moved.
enum class TalentSpecialType {
  None,
  FreeSkill,
  RefreshSkill,
  Speedup,
  Recovery10,
  EquipmentDrop,
  CoinDrop,
  NightVision,
  ImmotalAfterDeath,
  RecoveryDrop,
  BlueprintDrop,
  LevelupRecovery,
  DoublePower8,
  RagePower08,
  EquipmentEnhancement5,
  BulletSize,
  BulletSpeed,
  CooldownDecreasement5,
  Speedup2,
};

constexpr std::string_view NameOf(TalentType type) {
  constexpr std::string_view kNames[] = {"Attack", "HP", "Armor", "Recovery"};
  // The talents count from 1 and the array from 0, so `Recovery`, which is 4, reads entry 3.
  return kNames[ToIndex(type) - 1];
}

constexpr std::string_view NameOf(TalentSpecialType type) {
  constexpr std::string_view kNames[] = {"None",         "FreeSkill",     "RefreshSkill",
                                         "Speedup",      "Recovery10",    "EquipmentDrop",
                                         "CoinDrop",     "NightVision",   "ImmotalAfterDeath",
                                         "RecoveryDrop", "BlueprintDrop", "LevelupRecovery",
                                         "DoublePower8", "RagePower08",   "EquipmentEnhancement5",
                                         "BulletSize",   "BulletSpeed",   "CooldownDecreasement5",
                                         "Speedup2"};
  return kNames[ToIndex(type)];
}

enum class TutorialType {
  GatchaChestEpic,
  Equipment,
  Equip,
  HeroState,
  TalentState,
  ShopState,
  TalentUnit,
  TalentFunction,
  ShopFunction,
  HeroFunction,
  TalentNotUpgrade,
  TrialFunction,
  TrialState,
  Prologue,
  AfterEquipEquipment,
  GatchaChestNormal,
  LevelUpSkill,
};

}  // namespace quarnix
