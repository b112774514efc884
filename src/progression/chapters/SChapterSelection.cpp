/*
 * Lets the player drag through the chapters and pick an unlocked one. The carousel drives the
 * screen: the start of a drag hides the controls, and a panel coming to rest fills in that
 * chapter's texts and brings the controls back. Panels count from 0 and chapters from 1, so each
 * crossing between them adds or subtracts one. A pick is stored in the theme controller and then
 * announced by an event.
 */
#include "progression/chapters/SChapterSelection.h"

#include "battle/arena/ThemeController.h"
#include "core/GameEvent.h"
#include "core/SGameInstance.h"
#include "data/SDataFactory.h"
#include "data/icons/IconManager.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/WidgetTweens.h"

namespace quarnix {
namespace {

constexpr float kFadeSeconds = 0.1f;

void Fade(Widget& piece, bool isShown) {
  // Switches at once while the alpha takes its time, so a piece that is fading out no longer takes
  // taps.
  piece.takesTaps = isShown;
  TweenAlpha(piece, std::nullopt, isShown ? 1.0f : 0.0f, {.seconds = kFadeSeconds});
}

void FadeAndScale(Widget& piece, bool isShown) {
  constexpr float kShrunk = 0.3f;
  Fade(piece, isShown);
  TweenScale(piece.Object(), Vec3(isShown ? 1 : kShrunk), {.seconds = kFadeSeconds});
}

}  // namespace

void SChapterItem::SetLockState(LockState state) {
  constexpr Color kDark = Color::Hex(0x7D7D7D);
  const bool isLocked = state == LockState::NotAvailableYet;
  lockImage->SetVisible(isLocked);
  chapterIcon->SetColor(isLocked ? kDark : kWhite);
}

void SScrollSnapper::OnCreated() {
  const SGameInstance& game = ServiceAccess::GameInstance();
  for (int chapter = 1; const Ref<SChapterItem>& item : chapterItems) {
    item->chapterIcon->SetPicture(game.iconManager->GetChapterIcon(chapter));
    item->SetLockState(chapter > game.LastestAvailableChapter() ? LockState::NotAvailableYet
                                                                : LockState::Unlocked);
    ++chapter;
  }
}

void SScrollSnapper::OnAfterFrame() {
  constexpr float kSmallestScale = 0.2f;
  const float width = Size().x;
  for (int panel = 0; const Ref<SChapterItem>& item : chapterItems) {
    // With a width of 1000, a planet 500 from the middle gets 0.25, and one a full width away gets
    // 0.5.
    const float distance = std::abs(DisplacementOf(panel++).x) / width / 2;
    const float scale = std::lerp(borderScale, centerScale, scalingCurve(distance));
    // The floor holds even if the curve leaves the range from 0 to 1, where lerp goes beyond both
    // scales.
    item->chapterIcon->Object().SetLocalScale(std::max(scale, kSmallestScale));
  }
}

void SScrollSnapper::OnBeginDrag(const Pointer& pointer) {
  Carousel::OnBeginDrag(pointer);
  OnDragStart();
}

void SChapterSelection::OnCreated() {
  scrollSnapper->OnDragStart = {this, &SChapterSelection::SetUIDisappear};
  scrollSnapper->onPanelCentered.Add(this, &SChapterSelection::SetUIAppear);
  // The jump to the current chapter waits for the carousel to report that its setup is finished.
  scrollSnapper->onSetupFinished.Add(this, &SChapterSelection::SetCenteredChapter);
  lastestUnlockChapter_ = GameInstance().LastestAvailableChapter();
}

void SChapterSelection::SetSelectingChapter() {
  const int chapter = scrollSnapper->CenteredPanel() + 1;
  // Over a locked chapter nothing changes and the screen stays open.
  if (chapter > lastestUnlockChapter_) return;
  // Set before the event, because SChapterDataDisplayer reads the chapter from here when the event
  // reaches it.
  GameInstance().themeController->selectingChapter = chapter;
  Events().OnSelectingChapterChange();
  Destroy();
}

void SChapterSelection::SetCenteredChapter() {
  const int chapter = GameInstance().themeController->selectingChapter;
  scrollSnapper->JumpToPanel(chapter - 1);
  SetInfoDisplay(chapter);
}

void SChapterSelection::SetInfoDisplay(int chapter) {
  const SDataFactory& tables = DataFactory();
  chapterTitle->SetText(fmt::format("{}. {}", chapter, tables.GetChapterTitle(chapter)));
  // The length is in seconds and the division drops the remainder: 930 shows as 15 minutes.
  titleDescription->SetText(fmt::format("Survive for {} minutes", tables.GetChapterLength(chapter) / 60));
  chapterDescription->SetText(tables.GetChapterDescription(chapter));
  lockHint->SetText(fmt::format("Win chapter {} to unlock", chapter - 1));
}

void SChapterSelection::SetUIDisappear() { ShowControls(false, false); }

void SChapterSelection::SetUIAppear(int panelIndex) {
  const int chapter = panelIndex + 1;
  SetInfoDisplay(chapter);
  ShowControls(true, chapter <= lastestUnlockChapter_);
}

void SChapterSelection::ShowControls(bool isShown, bool canSelect) {
  FadeAndScale(*ribbon, isShown);
  Fade(*chapterDescriptionBox, isShown);
  FadeAndScale(*selectButton, canSelect);
  // Needs both conditions: during a drag canSelect is false too, and the hint would otherwise show
  // while the other controls are gone.
  lockHint->SetVisible(isShown && !canSelect);
  FadeAndScale(*exitButton, isShown);
}

}  // namespace quarnix
