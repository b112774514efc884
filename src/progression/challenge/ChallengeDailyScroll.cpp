/*
 * Runs the challenge panel: it draws the day's cards if needed, lets the player step through the
 * difficulties, and shows the cards and chests that go with the one selected. On creation it picks
 * up a difficulty already played today and locks the arrows to it. Each enable refills the cards,
 * and each step passes the new difficulty to the buff manager and the save before the chests are
 * rebuilt.
 */
#include "progression/challenge/ChallengeDailyScroll.h"

#include "battle/stats/BuffPlayerManager.h"
#include "core/SGameInstance.h"
#include "data/SDataController.h"
#include "data/SDataFactory.h"
#include "data/save/GameData.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "progression/challenge/SDailyChallenge.h"
#include "ui/reward/RewardTiles.h"

namespace quarnix {
namespace {

constexpr float kRewardScale = 0.7f;

GameData& Save() { return ServiceAccess::DataController().GetGameData(); }

}  // namespace

void Challenge::DisplayChallenge() {
  // Cards that hinder are multiples of the factor: 70 gives 7 and takes that hindrance's text,
  // while a helping card such as 3 gives 0 and takes the other branch.
  const int debuff = ToInt(type) / SDailyChallenge::kCounterpartFactor;
  description->SetText(debuff > 0 ? DataFactory().GetDescriptionNeff(debuff)
                                  : DataFactory().GetDescriptionBuff(ToInt(type)));
  avatar->SetPicture(avatars[type]);
}

void Process::DoneAndUnlockChest() {
  chestLock->SetActive(false);
  chestUnlock->SetActive(true);
  done->SetVisible(true);
}

void ChallengeDailyScroll::OnCreated() {
  // Before the cards are first filled, or a new day would begin with those of the last.
  GameInstance().dailyChallenge->CheckAndGenerateChallenge();
  const Difficult played = Save().currentChallengeDifficultToDay;
  isLocked_ = played != SDailyChallenge::kNotPlayed;
  if (isLocked_) currentDifficult_ = played;
}

void ChallengeDailyScroll::OnFirstFrame() {
  DisplayProcessing();
  OnSelectionChanged();
}

void ChallengeDailyScroll::AddChallengeUI() {
  // Refers to the saved list itself, so a draw on the next line is visible through it. The at()
  // below throws if there are more buttons than cards.
  const std::vector<TypeChallenge>& cards = Save().challengesDaily;
  if (cards.size() < SDailyChallenge::kCards) SDailyChallenge::GenerateChallenge(SDailyChallenge::kCards);
  for (size_t i = 0; i < buttonBuffAndChallenge.size(); ++i) {
    buttonBuffAndChallenge[i]->type = cards.at(i);
    buttonBuffAndChallenge[i]->DisplayChallenge();
  }
  DisplayBuffAndChallenge();
}

void ChallengeDailyScroll::DisplayBuffAndChallenge() {
  std::vector<TypeChallenge>& inForce = GameInstance().buffPlayerManager->challenges;
  // Overwrites the buff manager's own list through the reference, so it holds the same cards that
  // stay visible below.
  inForce = SDailyChallenge::CardsFor(currentDifficult_);
  for (size_t i = 0; i < buttonBuffAndChallenge.size(); ++i)
    buttonBuffAndChallenge[i]->Object().SetActive(i < inForce.size());
}

void ChallengeDailyScroll::DisplayProcessing() {
  // Capped by the number of markers. This opens chests but never closes one again.
  const int paid = std::min(Save().currentRewardsToday, int(process.size()));
  for (int boss = 0; boss < paid; ++boss) process[size_t(boss)]->DoneAndUnlockChest();
}

void ChallengeDailyScroll::OnSelectionChanged() {
  // Changes the save data in memory; this method does not ask for it to be written.
  Save().currentChallengeDifficult = currentDifficult_;
  DisplayDifficult();
  GetCurrentRewards();
  nextCellButton->SetVisible(CanStep(+1));
  prevCellButton->SetVisible(CanStep(-1));
  lockImage->SetVisible(isLocked_);
}

void ChallengeDailyScroll::DisplayDifficult() {
  selectedItemInfo->SetText(NameOf(currentDifficult_));
  difficultHint->SetText(difficultHints.at(ToIndex(currentDifficult_)));
  difficultImage->SetPicture(difficultSprites.at(ToIndex(currentDifficult_)));
}

void ChallengeDailyScroll::GetCurrentRewards() {
  for (int boss = 1; const Ref<SceneObject>& slot : rewards) {
    for (SceneObject* item : slot->Children()) {
      // Hidden at once, so an old item cannot show beside the new ones even if its destruction
      // takes effect later.
      item->SetActive(false);
      item->Destroy();
    }
    // The range is evaluated once per slot, so boss goes up by one each time: the first slot shows
    // the chest of boss 1, the second that of boss 2.
    for (const Collectible& reward : SDailyChallenge::ChestOf(currentDifficult_, boss++)) {
      if (reward.amount == 0) continue;
      const auto item = Instantiate(itemPrefab, {.parent = &*slot});
      item->Object().SetLocalScale(kRewardScale);
      item->SetRewardToDisplay(reward, reward.amount);
      item->Display();
    }
  }
}

bool ChallengeDailyScroll::CanStep(int step) const {
  return !isLocked_ && currentDifficult_ != (step > 0 ? Difficult::HARD : Difficult::EASY);
}

void ChallengeDailyScroll::StepDifficult(int step) {
  // Keeps the difficulty between EASY and HARD, which the at() lookups in DisplayDifficult rely
  // on.
  if (!CanStep(step)) return;
  currentDifficult_ = Difficult{ToInt(currentDifficult_) + step};
  DisplayBuffAndChallenge();
  OnSelectionChanged();
}

}  // namespace quarnix
