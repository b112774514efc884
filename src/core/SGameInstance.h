#pragma once

#include <functional>
#include <memory>
#include <unordered_map>

#include "core/BehaviourCore.h"
#include "engine/scene/SceneSingleton.h"

namespace quarnix {

class AchievementController;
class BuffPlayerManager;
class Camera;
class ChapterChestController;
class CollectibleRewardResolver;
class DailyQuestController;
class DailyRewardController;
class EquipmentDowngradeController;
class EquipmentIconManager;
class EquipmentUpgradableChecker;
class ExplosionSpawner;
class FireBallAlienSkill;
class FirebaseEventTracker;
class FunctionLockController;
class IconManager;
class LimitedTimeOfferController;
class NeighbourPositions;
class OfflineEarning;
class PiggyBankController;
class RatingController;
class ResourceFlyingController;
class SAlien;
class SDailyChallenge;
class SExpItem;
class SNewGround;
class SPlayer;
class SettingController;
class SkillDataController;
class ThemeController;
class TrialChapter;
class TutorialController;
class UserLevelUpHandler;
class UserLevelUpNotificationController;
class VibrationController;
struct Cheat;
struct ThemeAttribute;
enum class SceneType;

/// The root of the game scene. It owns the event hub and the plain controllers for one load of that scene,
/// and keeps what the home screen and the run both need to know.
class SGameInstance : public SceneSingleton<SGameInstance, BehaviourCore> {
 public:
  static constexpr float BOUNCY_BALL_DURATION = 5;

  /// Only the scene knows every controller, so it gives the steps that make them and get them going.
  std::function<void(SGameInstance&)> createControllers, startControllers;

  Ref<SPlayer> player;
  Ref<Camera> mainCam;

  std::shared_ptr<GameEvent> gameEvent;

  // Made when the root is created.
  std::shared_ptr<SkillDataController> skillDataController;
  std::shared_ptr<NeighbourPositions> neighbourPositions;
  std::shared_ptr<TrialChapter> trialChapterPlay;
  std::shared_ptr<UserLevelUpHandler> userLevelUpHandler;
  std::shared_ptr<FireBallAlienSkill> fireBallAlienSkill;
  std::shared_ptr<AchievementController> achievementController;
  std::shared_ptr<CollectibleRewardResolver> collectibleRewardResolver;
  std::shared_ptr<VibrationController> vibrationController;
  std::shared_ptr<FirebaseEventTracker> firebaseEventTracker;
  std::shared_ptr<EquipmentUpgradableChecker> equipmentUpgradableChecker;
  std::shared_ptr<EquipmentDowngradeController> equipmentDowngradeController;
  std::shared_ptr<BuffPlayerManager> buffPlayerManager;
  std::shared_ptr<SDailyChallenge> dailyChallenge;

  // Carried by the scene with their templates and settings.
  std::shared_ptr<ChapterChestController> chapterChestController;
  std::shared_ptr<UserLevelUpNotificationController> userLevelUpNotificationController;
  std::shared_ptr<LimitedTimeOfferController> limitedTimeOfferController;
  std::shared_ptr<ExplosionSpawner> explosionSpawner;
  std::shared_ptr<ResourceFlyingController> resourceFlyingController;
  std::shared_ptr<OfflineEarning> offlineEarning;
  std::shared_ptr<PiggyBankController> piggyBankController;
  std::shared_ptr<FunctionLockController> functionLockController;
  std::shared_ptr<DailyRewardController> dailyRewardController;
  std::shared_ptr<DailyQuestController> dailyQuestController;
  std::shared_ptr<TutorialController> tutorialController;
  std::shared_ptr<RatingController> ratingController;
  std::shared_ptr<SettingController> settingController;
  std::shared_ptr<ThemeController> themeController;
  std::shared_ptr<IconManager> iconManager;
  std::shared_ptr<EquipmentIconManager> equipmentIconManager;
  std::shared_ptr<Cheat> cheat;

  SceneType sceneType{};
  std::shared_ptr<const ThemeAttribute> currentTheme;
  Ref<SNewGround> ground;
  /// The full-screen panel that a change of tab closes.
  Ref<SceneObject> currentPopupDisplay;
  Wait bouncyBallDuration = GameSeconds(BOUNCY_BALL_DURATION);
  int numberOfActiveAliens = 0;
  int currentNumberOfActiveExps = 0;
  int numberOfBossDie = 0;
  /// -1 outside a trial.
  int trialLevel = -1;
  /// While false, going to the background does not make the run resumable.
  bool isSavingAvailable = true;
  bool isTutorialEnable = false;
  bool isChallengeMode = false;

  /// Whether the current or last run is a trial. It outlasts the scene, for the home screen that follows the
  /// run.
  static bool StartWithTrial();
  static void SetStartWithTrial(bool isTrial);

  /// Account levels gained and not yet announced.
  static int NumberOfLevel();
  static void SetNumberOfLevel(int levels);
  /// Whether the save holds a run that can be resumed.
  static bool IsGameStateDataSaved();
  static void SetIsGameStateDataSaved(bool isSaved);

  /// Registries for trigger handlers, which know only the object that they touched.
  void AddAlien(SAlien& alien);
  void AddExp(SExpItem& exp);
  SAlien* GetAlienReference(const SceneObject& object) const;
  SExpItem* GetExpReference(const SceneObject& object) const;

  int LastestAvailableChapter() const;
  void CalculateBouncyBallDuration();
  /// Takes the arena shape and the theme from the chapter that is selected.
  void UpdateCurrentTheme();

 private:
  void OnCreated() override;
  void OnFirstFrame() override;
  void OnBackground() override;

  std::unordered_map<const SceneObject*, Ref<SAlien>> alienDictionary_;
  std::unordered_map<const SceneObject*, Ref<SExpItem>> expDictionary_;
};

}  // namespace quarnix
