/*
 * Keeps one parsed record per configuration table in a plain struct. `Load` starts from default
 * records and fills them one by one through `Replace`, which can also be called later to swap a
 * single table. A swap assigns to the member in place: a reference to the member itself stays
 * good, but one to an element of a list inside it, such as `talentCollection`, does not.
 */
#pragma once

#include <array>
#include <string_view>

#include "data/config/BattleConfig.h"
#include "data/config/EquipmentConfig.h"
#include "data/config/GameplayConfig.h"
#include "data/config/ProgressionConfig.h"
#include "data/config/ServiceConfig.h"
#include "data/config/ShopConfig.h"
#include "data/config/SkillConfig.h"
#include "data/config/TalentConfig.h"

namespace quarnix {

class TextResources;

/// Every configuration table. Features read them through `SDataFactory`.
struct Tables {
  // Each of these must also be a name in `kTableFiles`, or `Replace` would throw "is no table" for
  // it. The size is spelled out, so adding a name means raising it too.
  static constexpr std::array<std::string_view, 15> kRemoteNames{
      "alien_config",      "chapter_config",      "boss_skills_config", "equipment_config",
      "player_config",     "skills_config",       "talent_config",      "talent_price_config",
      "user_level_config", "gameplay_config",     "boss_config",        "minimum_alien_config",
      "test_ids",          "ads_control_setting", "ingame_item_config"};

  /// Throws at the first table that is missing or bad.
  static Tables Load(const TextResources& resources);

  /// Reads and checks one table. A bad one throws a `DataError` with its name and field, and changes nothing.
  void Replace(std::string_view name, std::string_view json);

  // A new table needs a member here, a row in `kTableFiles` and a `CheckTable` overload for its
  // type.
  PlayerConfig playerConfig;
  ChapterConfigCollection chapterConfigCollection;
  AlienConfig alienConfig;
  SkillCollection skillCollection;
  BossSkillConfig bossSkillConfig;
  EquipmentConfig equipmentConfig;
  UpTierConfig upTierConfig;
  GatchaChestConfig gatchaChestConfig;
  TalentConfigData talentConfigData;
  TalentPriceConfig talentPriceConfig;
  EquipmentInfo equipmentInfo;
  UserLevelConfig userLevelConfig;
  SkillEvolutionConfig skillEvolutionConfig;
  EquipmentSkillConfig equipmentSkillConfig;
  GameplayConfig gameplayConfig;
  ChapterDescriptionConfig chapterDescriptionConfig;
  SkillChestConfig skillChestConfig;
  DailyRewardCollection dailyRewardCollection;
  DailyQuestConfig dailyQuestConfig;
  AchievementConfig achievementConfig;
  ItemConfig itemConfig;
  TrialConfig trialConfig;
  ChallengeConfig challengeConfig;
  RoyalPassConfig royalPassConfig;
  BossConfig bossConfig;
  ProductConfigCollection productConfigCollection;
  PiggyBankConfig piggyBankConfig;
  ShopConfig shopConfig;
  ChapterChestConfig chapterChestConfig;
  FunctionConfig functionConfig;
  GuideMessageConfig guideMessageConfig;
  MinimumAlienConfig minimumAlienConfig;
  TestDevice testDevice;
  BlueprintTooltipContent blueprintTooltipContent;
  AdsControllSetting adsControllSetting;
  BuffDescription buffDescription;
  // Has the same type as `buffDescription`, so only the member pointer in `kTableFiles` keeps the
  // two texts apart.
  BuffDescription neffDescription;
  AdsSettings adsSettings;
};

}  // namespace quarnix
