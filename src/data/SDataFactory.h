#pragma once

#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/config/BattleTypes.h"
#include "data/config/EquipmentType.h"
#include "data/config/ProgressionTypes.h"
#include "data/config/ShopTypes.h"
#include "data/config/SkillType.h"
#include "engine/scene/SceneSingleton.h"

namespace quarnix {

class Collectible;
class Equipment;
struct AdsSettings;
struct ChestRate;
struct GameplayConfig;
struct Reward;
struct Tables;
struct TalentConfig;
struct TierInfo;

/// Holds the configuration tables and answers every question about them. A number outside a table reads its
/// nearest entry, unless a query says otherwise. Answers are copies, since remote tables can arrive at any
/// time.
class SDataFactory : public SceneSingleton<SDataFactory> {
 public:
  SDataFactory();
  ~SDataFactory() override;

  /// Replaces the tables that can be tuned remotely by the texts that `getConfig` gives for their names.
  /// A bad text is logged, and its table stays as it is.
  void LoadRemoteConfig(const std::function<std::string(std::string_view)>& getConfig);

  /// The highest account level, which lies past the end of its table: those that the largest balance of
  /// experience would buy past it at the last price, up to the highest that a save holds.
  int GetMostUserLevel() const;

  GameplayConfig GetGameplayConfig() const;
  void SetGameplayConfig(const GameplayConfig& config);

  /// The daily challenge's chapter counts too.
  int GetChapterNumber() const;
  int GetChapterType(int chapter) const;
  SceneType GetSceneType(int chapter) const;
  /// In seconds.
  int GetChapterLength(int chapter) const;
  std::string GetChapterTitle(int chapter) const;
  std::string GetChapterDescription(int chapter) const;
  int GetTimelineIndex(int chapter, int totalSeconds) const;
  bool IsSecondsValueInBound(int chapter, int totalSeconds) const;
  std::vector<int> GetAlienTypes(int chapter, int timelineIndex) const;
  float GetDelayTime(int chapter, int timelineIndex) const;
  std::vector<int> GetEventID(int chapter, int timelineIndex) const;
  int GetNumberOfAlienPerSpawn(int chapter, int timelineIndex) const;
  /// Only bosses that are announced count.
  bool IsBossEventOccur(int chapter, int timelineIndex) const;
  bool IsEventOccur(int chapter, int timelineIndex, int eventID) const;

  int GetNextLeverExp(int currentLevel) const;
  float GetPlayerBaseHealth() const;
  float GetPlayerBaseDamage() const;
  float GetPlayerBaseSpeed() const;

  int GetAlienHealth(int type) const;
  float GetAlienSpeed(int type) const;
  int GetAlienExp(int type) const;
  float GetDamageToPlayer(int type) const;
  float GetAlienAddtionalPower(int chapter) const;
  float GetAddtionalPowerByMinute(int minutes) const;
  /// Pairs of a minute and a number of aliens.
  std::vector<std::vector<int>> GetMinimumNumberOfAliensByMinuteConfig() const;
  float GetAlienFillerSpawnSpeed() const;
  int GetAmountOfAlienPerSpawn() const;

  float GetBossHealthMultiple() const;
  float GetMiniBossHealthMultiple() const;
  float GetBossSpeed() const;
  float GetMiniBossSpeed() const;
  float GetBossCollisionDamageMultiple() const;
  float GetMiniBossDamageMultiple() const;
  /// The health at or below which each of a boss's skills takes over.
  static std::vector<float> GetBossHealthThreshold(int numberOfSkill, float maxHealth);

  int GetSkillChestCoinReward(int numberOfRewards) const;
  int GetAddtionalSkillChestCoinReward(int numberOfRewards) const;
  std::vector<int> GetRefreshMinutes(SceneType sceneType) const;
  std::vector<int> GetRateThresold() const;
  /// Each row of rates as the lowest roll of each item: 30, 50 and 20 give 0, 30 and 80.
  std::vector<std::vector<int>> GetItemRateArray() const;

  int GetSkillIndex(SkillType skillType) const;
  static bool CheckActiveSkill(SkillType skillType) { return IsActiveSkill(skillType); }
  static int GetNumberOfLevels(SkillType) { return kMaxSkillLevel; }
  std::string GetSkillName(SkillType skillType) const;
  /// Level 0 gives the text shown before the skill is taken.
  std::string GetSkillDescription(SkillType skillType, int level) const;
  float GetSkillPower(SkillType skillType, int level) const;
  int GetSkillNumber(SkillType skillType, int level) const;
  float GetCoolDownTime(SkillType skillType, int level) const;
  float GetProjectileScale(SkillType skillType, int level) const;
  float GetRotateSpeed(SkillType skillType, int level) const;
  float GetProjectileSpeed(SkillType skillType, int level) const;
  float GetExistentTime(SkillType skillType, int level) const;
  /// `None` for a skill that cannot evolve.
  SkillType GetEvolutionRelateSkill(SkillType skillType) const;
  std::vector<SkillType> GetRelateActiveSkill(SkillType relateSkill) const;
  int GetRelateSkillRequiredLevel(SkillType skillType) const;
  /// `None` for an item that is no weapon.
  SkillType GetEquipmentSkill(EquipmentType equipmentType) const;
  std::vector<SkillType> GetEquipmentSkillList() const;

  float GetBossSkillPower(BossSkillType skillType) const;
  float GetBossSkillCoolDown(BossSkillType skillType) const;
  float GetBossSkillAimSpeed(BossSkillType skillType) const;
  float GetBossMoveSpeed(BossSkillType skillType) const;
  float GetBossProjectileSpeed(BossSkillType skillType) const;
  int GetBossSkillNumber(BossSkillType skillType) const;

  static EquipmentCategory GetEquipmentCategory(EquipmentType type) { return CategoryOf(type); }
  static int GetEquipmentIndex(EquipmentType type) { return SerialOf(type); }
  TierInfo GetTierInfo(EquipmentType equipmentType) const;
  float GetBasePower(EquipmentCategory category, int tier) const;
  float GetUpgradePower(EquipmentCategory category, int tier) const;
  std::vector<int> GetUpTierConfig(int tier) const;
  bool CheckNeedSameEquipment(int tier) const;
  /// -1 stands for no cap.
  int GetEquipmentMaxLevel(int tier) const;
  static std::shared_ptr<Equipment> GetRandomEquipmentByCategory(EquipmentCategory category, int level,
                                                                 int tier);
  /// One Epic item of each of the first `number` categories, and at least of the first.
  static std::vector<std::shared_ptr<Equipment>> GetRandomEquipments(int number);
  /// The title, then the description.
  std::vector<std::string> GetBlueprintTips(BlueprintTipType type, EquipmentCategory category) const;
  /// Draws real items and blueprints for the random entries. The other collectibles come out in reverse
  /// order.
  static Reward ConvertToRewardObject(const std::vector<Collectible>& rewardList);

  TalentConfig GetTalentConfig() const;
  int GetTalentCount() const;
  TalentType GetTalentType(int index) const;
  int GetTalentPower(int index) const;
  TalentSpecialType GetTalentSpecialType(int index) const;
  int GetFirstSpecialTalentIndex() const;
  /// The last slot when no special one follows.
  int GetNextSpecialTalentIndex(int index) const;
  int GetLastSpecialTalentIndex() const;
  int GetNextTalentIndex(int currentIndex) const;
  int GetTalentPrice(int index) const;
  int GetTalentSpecialPrice(int index) const;
  std::string GetTalentDescription(TalentType type) const;
  std::string GetSpecialTalentDescription(TalentSpecialType type) const;

  int GetRequiredUserLevelExp(int level) const;
  float GetUserLevelExpReward(int chapter) const;
  int GetRewardPercentageByMinutes(int minutes) const;
  std::string GetFunctionName(FunctionType type) const;
  std::string GetGuideMessage(int index) const;
  int GetOfflineEarningCooldownBySeconds() const;

  std::vector<Collectible> GetDailyReward(int day) const;
  std::vector<Collectible> GetTenDaysRewards(int day) const;
  std::string GetDailyQuestDescription(DailyQuestType type) const;
  int GetDailyQuestScore(DailyQuestType type) const;
  Reward GetQuestChestReward(ChestScores chest) const;
  std::string GetAchivementDescription(AchievementType type) const;
  int GetAchievementNumberComplete(AchievementType type) const;
  int GetAchievementBaseReward(AchievementType type) const;
  int GetAchievementRewardIncrease(AchievementType type) const;
  int GetAchievementMaxReward(AchievementType type) const;

  std::vector<std::string> GetTrialDescriptions(int level) const;
  std::vector<Collectible> GetTrialRewards(int level) const;
  /// These three give nothing for a number outside their table.
  std::vector<Collectible> GetChallengeRewards(Difficult difficult, int bossDie) const;
  std::string GetDescriptionBuff(int index) const;
  std::string GetDescriptionNeff(int index) const;

  /// Empty before the first milestone.
  std::optional<Collectible> GetChapterChestReward(int minutes, int chapter) const;
  int GetChapterChestFinishChapterMinutes() const;
  /// The milestone after the one reached, and the first again after the last.
  int GetNextSurviveMinutes(int currentMinutes) const;
  static int GetNextSurviveMinutes(int currentMinutes, const std::vector<int>& surviveMinutes);
  /// The milestones of a chapter of that many minutes.
  std::vector<int> GetNewSurviveMinutes(int lastMinute) const;
  static int MakeChapterChestRewardID(int chapter, int minutes);
  /// The chapter and the minutes.
  static std::array<int, 2> ResolveChapterChestRewardID(int id);
  int GetFirstChapterChestRewardID() const;
  int GetNextChapterChestRewardId(int currentID) const;

  ChestRate GetChestRate(ChestType chestType) const;
  /// A chest's tiers, and the running totals of their rates.
  std::vector<int> GetRewards(ChestType chestType) const;
  std::vector<int> BuildGatchaRange(ChestType chestType) const;
  int GetArmyCrateCooldownBySeconds() const;
  int GetEdpSupplyCooldownBySeconds() const;
  Collectible GetCoinPack(CoinPackType type, int chapter) const;
  int GetCoinPackPrice(CoinPackType type) const;
  int NumberOfDailyGemInDay() const;
  int GetDailyGemCooldownBySeconds() const;
  int GetNumberOfFreeCoinsInDay() const;
  int GetFreeCoinCooldownBySeconds() const;

  bool HasProduct(std::string_view id) const;
  /// For an unknown id, the first gives the first product and the second gives nothing.
  std::vector<Collectible> GetIAPProductByID(std::string_view id) const;
  Reward GetPurchasedRewardsByID(std::string_view id) const;
  bool IsLimitedTimeOfferEnable() const;
  std::chrono::seconds GetLimitedTimeOfferCooldown() const;
  int GetLimitedTimeOfferDaysToReopen() const;
  std::vector<int> GetGemRange(PiggySize piggySize) const;
  float GetGemMultipler(int minutes) const;
  /// In days.
  int GetPiggyBankCooldown() const;
  /// The free, gold and diamond rewards of a level that counts from 0; all three are empty outside the pass.
  std::vector<Collectible> GetRoyalPassRewardByLevel(int level) const;
  int GetNumberVideoPerSecond() const;
  int GetSizeRewardPass() const;

  bool CheckDeviceId(std::string_view deviceId) const;
  AdsSettings GetAdsSettings() const;
  int GetInterstitialStartChapter(int userTier) const;
  /// In seconds, or -1 for no interstitials.
  double GetInterstitialCooldown(int userTier) const;
  bool IsFullAdsEnable() const;
  bool IsNativeAdsEnable() const;

 private:
  /// Registration comes before the creation of anything that could ask for a table.
  void OnRegistration() override;

  std::unique_ptr<Tables> tables_;
};

}  // namespace quarnix
