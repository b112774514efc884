#pragma once

#include <memory>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Event.h"

namespace quarnix {

class AlienProperties;
class EffectEquipment;
class Equipment;
class SBlueprintChoosing;
class SChoosingEquipment;
class SEquipmentBlueprintMerge;
class SEquipmentMerge;
class SExpItem;
class SMiniBoss;
class SNewBoss;
class SceneObject;
struct Reward;
enum class AchievementType;
enum class CollectibleType;
enum class ConditionType;
enum class DailyQuestType;
enum class FunctionType;
enum class ResourceID;
enum class SkillChestRewardType;
enum class SkillType;
using EquipmentList = std::vector<std::shared_ptr<Equipment>>;

/// The game-wide events, through which screens, controllers and battle objects hear of each other.
/// Every load of the game scene starts with a new, empty hub.
struct GameEvent {
  // Aliens and bosses.
  Event<Vec3, AlienProperties&> OnAlienDie;
  Event<Vec3> OnAlienExplosionTriggered;
  /// Where, and how much.
  Event<Vec3, float> OnAlienTakeDamage;
  Event<Vec3> OnItemChestDestroyed;
  Event<SMiniBoss&> OnMiniBossDie;
  Event<> OnBossSpawned;
  Event<SNewBoss&> OnBossHealthBarRegistered;
  /// A boss has entered its dead state.
  Event<SNewBoss&> OnBossDefeated;
  /// The last boss on the field has been removed.
  Event<SNewBoss&> OnBossDie;
  /// A dead boss is being taken away.
  Event<SNewBoss&> OnBossDestroyed;

  // The run.
  Event<> OnJoystickTouched;
  Event<> OnExpTutorialHided;
  /// Every third minute.
  Event<> OnWaveChange;
  Event<> OnCameraZoomOut;
  /// A resumed run restores the zoom, from one size to another.
  Event<float, float> OnCameraZoomOutFromTo;
  Event<SExpItem&> OnExpOutOfVisibleZone;
  Event<> OnCollectingCoinsUpdate;
  Event<> OnMagnetItemCollected;
  Event<> OnHealthItemCollected;
  /// Dynamite goes off at the player.
  Event<> OnExplosionSpawned;
  /// The timeline clears the field; the flag says whether mini bosses leave a chest.
  Event<bool> OnExplosionSpawnedWithMessage;
  Event<> OnSnowFlakeItemCollected;
  Event<SkillChestRewardType> OnSkillChestOpened;

  // Skills.
  /// The level-up menu has closed.
  Event<> OnLevelupFinish;
  Event<> OnRecoverAfterLevelup;
  Event<> OnAddtionalSkillAcquired;
  Event<> OnRecoverySkillLevelUp;
  Event<> OnSkillDurationChange;
  Event<> OnInfluenceSkillLevelUp;
  Event<SkillType> OnSkillEvolutionTriggered;
  /// The skill and its new level.
  Event<SkillType, int> OnSkillChestAcquired;

  // Equipment.
  Event<> OnEquipmentChange;
  Event<EffectEquipment&> OnEquipmentEffectAdded;
  Event<SEquipmentMerge&> OnMergeEquipmentChange;
  Event<SChoosingEquipment&> OnMainChoosingEquipmentChange;
  Event<SChoosingEquipment&> OnSubChoosingEquipmentChange;
  Event<SEquipmentBlueprintMerge&> OnBluePrintMerge;
  Event<SBlueprintChoosing&> OnBluePrintChoose;
  Event<> OnHeroStateMenuPointerDown;

  // The home screen.
  Event<> OnSelectingChapterChange;
  Event<> OnResumeBattleClicked;
  Event<> OnTrialBattleClicked;
  Event<> StopAllRealtimeCountdown;
  /// Selects the bottom tab with this index.
  Event<int> ActiveNavButton;
  /// Shows or hides the home screen's top bar.
  Event<bool> OnGameStartTopviewDisplayed;
  Event<DailyQuestType> OnGoToQuest;
  Event<AchievementType> OnGoNowAchievement;
  Event<FunctionType> OnFunctionUnlocked;
  /// A badge condition may have changed.
  Event<ConditionType> OnRedNotificationTriggered;

  // Currencies and rewards.
  /// Saved currencies have changed.
  Event<> OnUpdateCollectible;
  Event<CollectibleType> OnUpdateATypeOfCollectible;
  /// The reward panel has opened (true) or closed.
  Event<bool> OnCollectibleRewardDisplayed;
  /// A flying icon has reached this counter.
  Event<ResourceID> TriggerResourceAnimation;
  /// These four count a counter up, from and to.
  Event<int, int> OnGemCountUpAnimationTriggered;
  Event<int, int> OnCoinCountAnimationTriggered;
  Event<int, int> OnEnegyCountAnimationTriggered;
  Event<int, int> OnPiggybankGemAnimationTriggered;
  /// The experience and the level held before the gain.
  Event<int, int> OnExpCountAnimationTriggered;
  Event<const Reward&> OnDailyQuestChestClicked;
  Event<> OnLimitedTimeOfferUpdate;
  Event<> OnPiggyBankPurchaseComplete;

  // Growth.
  Event<> OnTalentUpdate;
  /// The talent's icon and cell, its index, and whether it is a special one.
  Event<SceneObject&, SceneObject&, int, bool> OnTalentClick;
  Event<int> OnTalentUpgrade;
  Event<int> OnSpecialUpgrade;
  Event<> OnUserLevelUp;
  Event<> OnUserLevelUpNotificationEnable;

  // Tutorials.
  Event<> OnFirstTalentClicked;
  Event<> OnTalentTooltipClicked;
  Event<> OnShopAutoScrollStart;
  Event<> OnEpicChestTutorialClicked;
  Event<> OnNormalChestTutorialClicked;
  Event<const EquipmentList&> OnEpicChestShopTutorialOpened;
  Event<const EquipmentList&> OnNormalChestShopTutorialOpened;
  Event<> OnAnEquipmentTutorialClicked;
  Event<> OnEquipmentPopupTutorialClicked;
  Event<const std::shared_ptr<Equipment>&> OnEquipmentClickedInTutorial;

  // Test tools.
  Event<> OnChapterFinishByCheat;
  Event<float> OnDamageBossCheatTriggered;
  Event<> OnAlienCountChange;
  Event<SNewBoss&> OnBossActive;
  Event<SNewBoss&> OnBossDeactive;
};

}  // namespace quarnix
