/*
 * Carries a run's chapter and mode between the live game and the saved run record.
 * RestoreRecordedMode reads back what RecordRunMode wrote, so that a resumed run plays under the
 * same rules.
 */
#include "battle/states/RunSetup.h"

#include "battle/arena/ThemeController.h"
#include "battle/stats/BuffPlayerManager.h"
#include "battle/stats/TrialChapter.h"
#include "core/SGameInstance.h"
#include "data/SDataController.h"
#include "data/save/GameStateData.h"
#include "skills/controller/SkillDataController.h"

namespace quarnix {

void SelectRecordedChapter() {
  SGameInstance& game = ServiceAccess::GameInstance();
  // The chapter has to be selected before the theme is updated.
  game.themeController->selectingChapter = ServiceAccess::DataController().GetGameStateData()->currentChapter;
  game.UpdateCurrentTheme();
}

void RecordRunMode() {
  const SGameInstance& game = ServiceAccess::GameInstance();
  GameStateData& run = *ServiceAccess::DataController().GetGameStateData();
  run.isChallengeMode = game.isChallengeMode;
  if (game.isChallengeMode) run.challenges = game.buffPlayerManager->challenges;
  run.trialLevel = game.trialLevel;
}

void RestoreRecordedMode() {
  SGameInstance& game = ServiceAccess::GameInstance();
  const GameStateData& run = *ServiceAccess::DataController().GetGameStateData();
  game.isChallengeMode = run.isChallengeMode;
  // This only puts the list of cards back; their effects come from
  // BuffPlayerManager::GetChallenge.
  game.buffPlayerManager->challenges = run.challenges;
  // A recorded level of 2 restores that trial's modifiers. Anything outside 1 to 3 becomes -1 with
  // an all-zero TrialChapter, which AlienProperties reads in ordinary runs too.
  const bool isTrial = run.trialLevel >= 1 && run.trialLevel <= TrialChapter::kLevels;
  game.trialLevel = isTrial ? run.trialLevel : -1;
  game.trialChapterPlay =
      std::make_shared<TrialChapter>(isTrial ? TrialChapter::OfLevel(run.trialLevel) : TrialChapter());
  SGameInstance::SetStartWithTrial(isTrial);
}

void PrepareSkills() {
  SkillDataController& skills = *ServiceAccess::GameInstance().skillDataController;
  skills.PickDefaultSkill();
  skills.RemoveEquipmentSkill();
}

}  // namespace quarnix
