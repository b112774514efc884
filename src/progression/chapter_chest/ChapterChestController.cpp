/*
 * Turns survived minutes into a milestone id, keeps the highest one in the save, and lights the
 * chest's red dot while claims lag behind it. Init has to come first, as the other methods that
 * touch the chest data go through the pointer it sets.
 */
#include "progression/chapter_chest/ChapterChestController.h"

#include "battle/arena/ThemeController.h"
#include "data/SDataController.h"
#include "data/SDataFactory.h"
#include "data/save/GameData.h"
#include "engine/scene/Scene.h"
#include "progression/badges/SRedNotifier.h"
#include "ui/SGameUI.h"

namespace quarnix {
namespace {

/// Zero before the first milestone.
int LastMilestoneWithin(int minutes) {
  // With milestones at 5, 10 and 15, 12 minutes gives 10. The first test ends the loop once the
  // table offers nothing later.
  for (int reached = 0;;) {
    const int next = ServiceAccess::DataFactory().GetNextSurviveMinutes(reached);
    if (next <= reached || next > minutes) return reached;
    reached = next;
  }
}

}  // namespace

void ChapterChestController::Init() { chapterChestData_ = &DataController().GetGameData().chapterChestData; }

void ChapterChestController::TrackSurviveMinutes(int minutes) {
  const int chapter = DataController().GetGameStateData()->currentChapter;
  const int milestone = LastMilestoneWithin(minutes);
  if (chapter == ThemeController::kChallengeChapter || milestone == 0) return;
  int& furthest = chapterChestData_->lastestAvailableReward;
  // Keeping the maximum relies on later milestones having larger ids; a replay of an earlier
  // chapter then takes nothing back.
  furthest = std::max(furthest, SDataFactory::MakeChapterChestRewardID(chapter, milestone));
}

void ChapterChestController::TrackFinishChapter() {
  TrackSurviveMinutes(DataFactory().GetChapterChestFinishChapterMinutes());
}

void ChapterChestController::CheckAndInvokeRedNotification() {
  // Returns without saving when nothing is left to claim. This method never clears the dot;
  // SChapterChestMenu does so after the last claim.
  if (chapterChestData_->lastestClaimedReward >= chapterChestData_->lastestAvailableReward) return;
  SetRedDot(ConditionType::ChapterChest, true);
  DataController().SaveData();
}

void ChapterChestController::SpawnChapterChestMenu() { Instantiate(chapterChestMenu); }

}  // namespace quarnix
