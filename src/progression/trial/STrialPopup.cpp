/*
 * Shows one trial's conditions and launches it. Whoever creates the popup must fill in the
 * chapter, the level and the attributes before its first frame, because the texts are built from
 * them once, at that moment. StartTrial then hands the choice to SGameInstance, from which the
 * battle is set up, and closes the popup.
 */
#include "progression/trial/STrialPopup.h"

#include "battle/arena/ThemeController.h"
#include "core/GameEvent.h"
#include "core/SGameInstance.h"
#include "data/SDataController.h"
#include "data/SDataFactory.h"
#include "data/save/GameData.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Label.h"
#include "services/analytics/FirebaseEventTracker.h"
#include "ui/reward/RewardTiles.h"

namespace quarnix {

std::string_view STrialPopup::GetChapterMode(int level) {
  return level == 1 ? "Normal" : level == 2 ? "Hard" : "Hell";
}

// "Speed: +20%" gives a green "Speed:" followed by " +20%". The value ends at a second colon, so
// "A:b:c" shows "A:b". Text without a colon comes back unchanged.
std::string STrialPopup::ResolveString(std::string_view description) {
  const size_t colon = description.find(':');
  if (colon == std::string_view::npos) return std::string(description);
  const std::string_view rest = description.substr(colon + 1);
  return fmt::format("<color=#25FF00>{}:</color>{}", description.substr(0, colon),
                     rest.substr(0, rest.find(':')));
}

void STrialPopup::OnFirstFrame() {
  chapterText->SetText(fmt::format("Chapter {}", chapter));
  modeText->SetText(GetChapterMode(level));
  DisplayDescriptions();
  // Won trials have a lower index than the newest unlocked one, so the reward shows only on the
  // equal index, the trial still to be won.
  if (TrialChapter::IndexOf(chapter, level) == DataController().GetGameData().lastestUnlockedTrial)
    DisplayReward();
}

void STrialPopup::DisplayDescriptions() {
  // Slots fill from the first on. at() throws if the table lists more conditions than the popup
  // has slots.
  for (size_t slot = 0; const std::string& text : DataFactory().GetTrialDescriptions(level)) {
    Label& description = *descriptions.at(slot++);
    description.SetVisible(true);
    description.SetText(ResolveString(text));
  }
}

void STrialPopup::DisplayReward() {
  constexpr float kTileScale = 0.7f;
  rewardSection->SetActive(true);
  for (const Collectible& reward : DataFactory().GetTrialRewards(level)) {
    const Ref<SCollectibleItem> tile = Instantiate(collectibleItemPrefab, {.parent = rewardContainer.Get()});
    tile->Object().SetLocalScale(kTileScale);
    tile->SetRewardToDisplay(reward, reward.amount);
  }
}

void STrialPopup::StartTrial() {
  // Closing is animated, so a second press can still arrive. It finds the flag set and does
  // nothing.
  if (std::exchange(started_, true)) return;
  SGameInstance::SetStartWithTrial(true);
  SGameInstance& game = GameInstance();
  // The run gets its own copy, which outlives this popup.
  game.trialChapterPlay = std::make_shared<TrialChapter>(trialChapterAttributes);
  game.themeController->selectingChapter = chapter;
  game.trialLevel = level;
  game.isSavingAvailable = false;
  // The middle tab may have been left showing the challenge.
  game.isChallengeMode = false;
  Events().OnTrialBattleClicked();
  game.firebaseEventTracker->TrackPlayTrial(chapter, GetChapterMode(level));
  game.UpdateCurrentTheme();
  DestroyWithAnimation();
}

}  // namespace quarnix
