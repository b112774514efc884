/*
 * Declares one overload of the same check per record type, so that the table reader can be a
 * single template and the argument's type picks the rules. `ReadInto` parses a text into a fresh
 * record, calls the check, and stores the record only once the check returns. A check sees the
 * record but not the name of its table, which `Tables::Replace` puts in front of the error.
 */
#pragma once

#include "data/config/Tables.h"

namespace quarnix {

/// Each throws a `DataError` that names the first field that would hang, crash or mislead the game.
void CheckTable(const PlayerConfig& table);
void CheckTable(const ChapterConfigCollection& table);
void CheckTable(const AlienConfig& table);
void CheckTable(const SkillCollection& table);
void CheckTable(const BossSkillConfig& table);
void CheckTable(const EquipmentConfig& table);
void CheckTable(const UpTierConfig& table);
void CheckTable(const GatchaChestConfig& table);
void CheckTable(const TalentConfigData& table);
void CheckTable(const TalentPriceConfig& table);
void CheckTable(const EquipmentInfo& table);
void CheckTable(const UserLevelConfig& table);
void CheckTable(const SkillEvolutionConfig& table);
void CheckTable(const EquipmentSkillConfig& table);
void CheckTable(const GameplayConfig& table);
void CheckTable(const ChapterDescriptionConfig& table);
void CheckTable(const SkillChestConfig& table);
void CheckTable(const DailyRewardCollection& table);
void CheckTable(const DailyQuestConfig& table);
void CheckTable(const AchievementConfig& table);
void CheckTable(const ItemConfig& table);
void CheckTable(const TrialConfig& table);
void CheckTable(const ChallengeConfig& table);
void CheckTable(const RoyalPassConfig& table);
void CheckTable(const BossConfig& table);
void CheckTable(const ProductConfigCollection& table);
void CheckTable(const PiggyBankConfig& table);
void CheckTable(const ShopConfig& table);
void CheckTable(const ChapterChestConfig& table);
void CheckTable(const FunctionConfig& table);
void CheckTable(const GuideMessageConfig& table);
void CheckTable(const MinimumAlienConfig& table);
void CheckTable(const TestDevice& table);
void CheckTable(const BlueprintTooltipContent& table);
void CheckTable(const AdsControllSetting& table);
// Serves both `challenge_buff_description` and `challenge_neff_description`, which are read into
// this one type, so a rule added here binds both.
void CheckTable(const BuffDescription& table);
void CheckTable(const AdsSettings& table);

}  // namespace quarnix
