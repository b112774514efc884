#pragma once

#include <memory>

#include "battle/spawning/AlienController.h"
#include "core/MessageManager.h"
#include "core/StateMachine.h"
#include "core/TimeCounter.h"

namespace quarnix {

class CollectibleController;
class DamagePopupController;
class GameLoseState;
class ParticleController;
class SAlienFiller;
class SGamePlayUI;
class SPlayer;
class SPopupMenu;
class SkillController;
class TalentSpecialHandler;
enum class SkillChestRewardType;
struct GameStateData;

/// A run, from the first touch of the stick to the last boss or the last life. It builds the battle from the
/// run record, keeps its clock, and saves it when the game goes to the background.
class GamePlayState : public State, public IMessageHandle {
 public:
  Template<SGamePlayUI> gamePlayUIPrefab;
  Template<SPopupMenu> pauseMenu, resurrectionPopup, openChestPopup, coinChestPopup, skillSuggestionPopup;
  Ref<SPlayer> player;
  /// Settles a loss at the final death, before the death has been shown.
  Ref<GameLoseState> loseState;
  Ref<SAlienFiller> alienFiller;

  AlienController alienController;
  std::shared_ptr<SkillController> skillController;
  std::shared_ptr<CollectibleController> collectibleController;
  std::shared_ptr<ParticleController> particleController;
  std::shared_ptr<DamagePopupController> damagePopupController;
  TimeCounter timeCounter;

  void Handle(const Message& message) override;

  void OnEveryTotalSecondsPassed(int totalSeconds);
  void OnEveryMinutesCount(int minutes);
  void OnCounterEnd();
  void StartSpawnFiller(int amount) { alienController.alienSpawner->StartFillingSpawn(amount); }

 private:
  /// A run is won or lost once: the first of the two holds.
  enum class Outcome { Open, Won, Lost };

  void OnCreated() override;
  void OnFirstFrame() override;
  void OnDisabled() override;
  void OnDestroyed() override;
  /// Nothing that happens in the arena from now on changes the result.
  void StopCountingResult();
  void OnBackground() override;
  /// Every write of the save, by whatever part of the game, holds the run so that it comes back as it is.
  void WriteAsResumed(GameStateData& run) const;

  void ShowBattleScreen();
  void OpenMask();
  void SetupPlayer();
  void StartControllers();
  void StartClock();
  void ReportStart() const;
  void TouchControlTutorial();

  void CheckAndSpawnBossWarning(int totalSeconds);
  void StopSpawnFiller() { alienController.alienSpawner->StopFillingSpawn(); }
  void OnBossSpawned();
  void OnBossDie(SNewBoss& boss);
  void SpawnItemsWhenBossDie(Vec3 position);
  void OnMiniBossDie(SMiniBoss& miniBoss);
  void OnAlienDie();
  void OnSkillChestAcquired(SkillChestRewardType type);
  void SpawnSkillSuggestionPopup();
  void FinishChapterByCheat();

  /// Won or lost, though the result may still be on its way: there is nothing left to pause or look up.
  bool IsDecided() const { return outcome_ != Outcome::Open || isLastBossDown_; }
  void Pause();
  void Resume();
  /// Takes down a pause menu that opened earlier in the frame in which the run was decided.
  void ClosePauseMenu();
  void SpawnResurrectionPopup();
  void OpenResurrectionOffer();
  void Revive(float health);
  void Defeat();
  Ref<SPopupMenu> QueuePopup(const Template<SPopupMenu>& prefab);
  void SetTimeRunning(bool running);

  Ref<SGamePlayUI> gamePlayUI_;
  std::shared_ptr<GameStateData> gameStateData_;
  std::shared_ptr<TalentSpecialHandler> talentSpecialHandler_;
  Ref<SPopupMenu> pauseMenu_, suggestionPopup_;
  /// In seconds.
  int chapterLength_ = 0;
  int currentMinutes_ = 0;
  Outcome outcome_ = Outcome::Open;
  bool hasTouchedStick_ = false;
  bool isBossEventOccur_ = false;
  bool isLastBossDown_ = false;
  /// From the pause until the resume is heard, which comes after the menu has begun to close.
  bool isPaused_ = false;
};

}  // namespace quarnix
