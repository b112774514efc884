/*
 * Builds the list of trials, a row for each chapter with a button for each level, and opens a
 * popup for the level pressed. One saved number, the newest unlocked index, decides how every
 * button looks. While the rows are made, the last one with an open trial is remembered, and the
 * list then scrolls to it.
 */
#include "progression/trial/STrialState.h"

#include "data/SDataController.h"
#include "data/SDataFactory.h"
#include "data/config/Lookup.h"
#include "data/save/GameData.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "progression/trial/STrialPopup.h"

namespace quarnix {

void STrialDisplayer::SetChapter(const std::vector<Picture>& icons, int chapter) {
  chapterIcon->SetPicture(EntryFor(icons, chapter));
}

void STrialDisplayer::SetUnlockState(bool isUnlock) {
  SetInteractable(isUnlock);
  instructionText->SetVisible(!isUnlock);
  chapterIcon->SetColor(isUnlock ? kWhite : lockColor);
}

void STrialChapter::SetupChapter(const std::vector<Picture>& icons, int chapter) {
  chapter_ = chapter;
  txtChapter->SetText(fmt::format("Chapter {}", chapter));
  const int lastestUnlockedIndex = DataController().GetGameData().lastestUnlockedTrial;
  // The level follows the place in the array, so the buttons must be stored from level 1 to 3.
  // With 4 saved, index 3 gets the won mark, 4 the newest mark, and 5 is locked.
  for (int level = 1; const Ref<STrialDisplayer>& button : trialDisplayers) {
    const int index = TrialChapter::IndexOf(chapter, level++);
    button->SetChapter(icons, chapter);
    button->SetUnlockState(index <= lastestUnlockedIndex);
    button->wonMark->SetVisible(index < lastestUnlockedIndex);
    button->newestMark->SetVisible(index == lastestUnlockedIndex);
  }
}

void STrialChapter::InstantiatePopup(int level) {
  const Ref<STrialPopup> popup = Instantiate(trialPopupPrefab);
  // The popup reads these fields in its first frame, so they are filled as soon as it exists.
  popup->trialChapterAttributes = TrialChapter::OfLevel(level);
  popup->chapter = chapter_;
  popup->level = level;
  popup->Display();
}

void STrialState::CreateChapter() {
  const int chapterNumber = DataFactory().GetChapterNumber();
  SceneObject& rows = chapterContainer->Content().Object();
  Ref<STrialChapter> lastOpenRow;
  for (int chapter = 1; chapter <= chapterNumber; ++chapter) {
    const Ref<STrialChapter> row = Instantiate(chapterPrefab, {.parent = &rows});
    row->SetupChapter(chapterIcon, chapter);
    // Chapters come in rising order and each open row replaces the one before, which leaves the
    // highest.
    if (row->trialDisplayers.front()->interactable) lastOpenRow = row;
  }
  Instantiate(gap, {.parent = &rows});
  // With no open row the list stays where it is.
  if (lastOpenRow) ScrollTo(lastOpenRow->Object());
}

void STrialState::ScrollTo(SceneObject& row) {
  ScrollView& list = *chapterContainer;
  // Shifts the present scroll by the row's distance below the list's own place. From scroll 0,
  // with the list at y 500 and the row at y 200, it becomes 300.
  list.SetScroll(list.Scroll() + list.Place().y - Widget::Of(row).Place().y);
}

}  // namespace quarnix
