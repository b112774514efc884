#pragma once

#include <memory>

#include "core/MessageManager.h"
#include "core/StateMachine.h"
#include "engine/scene/Template.h"
#include "ui/popup/SPopupMenu.h"

namespace quarnix {

class MergeEquipmentScreen;
class SGameStartUI;
class SceneController;
enum class AchievementType;
enum class DailyQuestType;
enum class FunctionType;

/// Offers to go on with the run that was under way when the game last went to the background.
class SContinueBattlePopup : public SPopupMenu {
 public:
  void OnResumeClick();
  void OnCancelClicked();
};

/// The home screen's state. It queues the popups of the day, and ends by starting or resuming a run.
class GameStartState : public State, public IMessageHandle {
 public:
  /// Hidden until the state is entered.
  Ref<SGameStartUI> gameStartUI;
  Template<SContinueBattlePopup> continueBattlePopup;
  Template<MergeEquipmentScreen> mergeScreenPrefab;
  std::shared_ptr<SceneController> sceneController;

  void Handle(const Message& message) override;

 private:
  void OnCreated() override;
  void OnEnabled() override;
  void OnFirstFrame() override;
  void OnDisabled() override;

  void QueuePopupsOfTheDay();
  /// Notes which of the last run's rewards are to fly to their counters. False when none is.
  bool CheckResourceFlyingAnimation();
  void BindHomeActions();
  void ResetUIInteractable();

  void StartNewRun();
  void ResumeRun();
  void EnterBattle();

  void GoToQuestDaily(DailyQuestType type);
  void GoToAchivement(AchievementType type);
  void OpenMergeScreen();
  void SelectTab(FunctionType tab);
};

}  // namespace quarnix
