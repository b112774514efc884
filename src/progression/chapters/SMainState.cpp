/*
 * Switches the home screen between normal play and the daily challenge, and shows the selected
 * chapter and the pass level. SetChallengeMode does the switching both ways: it first swaps the
 * visible pieces and the play cost, then sets the mode and the chapters, and finally has the theme
 * updated. The chapter display follows OnSelectingChapterChange, which the switch does not raise,
 * so leaving the challenge refreshes it by a direct call.
 */
#include "progression/chapters/SMainState.h"

#include "battle/arena/ThemeController.h"
#include "core/GameEvent.h"
#include "core/SGameInstance.h"
#include "data/SDataController.h"
#include "data/SDataFactory.h"
#include "data/icons/IconManager.h"
#include "data/save/GameData.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "shop/royal_pass/SPassCell.h"
#include "ui/home/SGameStartUI.h"

namespace quarnix {

void SChapterDataDisplayer::OnCreated() {
  Events().OnSelectingChapterChange.Add(this, &SChapterDataDisplayer::UpdateSelectingChapterInfo);
}

void SChapterDataDisplayer::UpdateSelectingChapterInfo() {
  const int chapter = GameInstance().themeController->selectingChapter;
  chapterImage->SetPicture(GameInstance().iconManager->GetChapterIcon(chapter));
  chapterName->SetText(fmt::format("Stage {}", chapter));
  chapterDescription->SetText(
      fmt::format("Survive in {} minutes", DataFactory().GetChapterLength(chapter) / 60));
  chapterTitle->SetText(DataFactory().GetChapterTitle(chapter));
  Log("Stage :{}", chapter);
  onChapterShown(chapter);
}

void SMainState::OnFirstFrame() {
  // The challenge is offered from the second unlocked chapter on.
  challengeDailyButton->SetVisible(DataController().GetGameData().lastestUnlockedChapter > 1);
}

void SMainState::DisplayLevelMainScene() {
  const PassProgress pass = PassProgress::Saved();
  levelTextMainScene->SetText(std::to_string(pass.reachedLevel));
  // The maximum goes in before the value, so that the value is set against the current level's
  // range and not an earlier one.
  levelSliderMainScene->SetMaxValue(float(pass.adsPerLevel));
  levelSliderMainScene->SetValue(float(pass.ads));
  processLevelMainScene->SetText(fmt::format("{}/{}", pass.ads, pass.adsPerLevel));
}

void SMainState::DisplayChapterSelection() { Instantiate(chapterSelectionUI); }

void SMainState::DisplayRoyalPassUI() { Instantiate(royalPassUI)->Display(); }

void SMainState::DisplayChallengeDaily() { SetChallengeMode(true); }

void SMainState::ExitChallengeDaily() {
  SetChallengeMode(false);
  // Has to follow the switch, which puts a normal chapter back into selectingChapter; before it,
  // the display would read the challenge's chapter.
  chapterDataDisplayer->UpdateSelectingChapterInfo();
}

void SMainState::SetChallengeMode(bool isChallenge) {
  for (const Ref<SceneObject>& piece : {stateInfo, stateImage, chapterChest}) {
    // These pieces and the challenge panel below may be left unset, and are then skipped.
    if (piece) piece->SetActive(!isChallenge);
  }
  challengeDailyButton->SetVisible(!isChallenge);
  royalPassButton->SetVisible(!isChallenge);
  exitChallengeDailyButton->SetVisible(isChallenge);
  if (challengeDailyUI) challengeDailyUI->SetActive(isChallenge);
  powerToPlay->SetText(
      fmt::format("X{}", isChallenge ? SGameStartUI::kChallengeCost : SGameStartUI::kPlayCost));

  SGameInstance& game = GameInstance();
  const GameData& save = DataController().GetGameData();
  game.isChallengeMode = isChallenge;
  constexpr int kChallengeChapter = ThemeController::kChallengeChapter;
  // The reference to the save is const, but the state behind its pointer is not, so this does
  // change the saved chapter.
  save.gameStateData->currentChapter = isChallenge ? kChallengeChapter : save.lastestUnlockedChapter;
  // Leaving the challenge selects the latest available chapter, not the one the player had picked
  // before entering.
  game.themeController->selectingChapter = isChallenge ? kChallengeChapter : game.LastestAvailableChapter();
  // Comes after the mode and the selected chapter are set, so that the update finds both in their
  // new state.
  game.UpdateCurrentTheme();
}

}  // namespace quarnix
