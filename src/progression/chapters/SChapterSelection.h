#pragma once

#include <vector>

#include "data/config/ProgressionTypes.h"
#include "engine/widgets/Carousel.h"
#include "ui/SGameUI.h"

namespace quarnix {

class Image;
class Label;

/// One planet of the carousel.
class SChapterItem : public Component {
 public:
  Ref<Image> chapterIcon, lockImage;

  void SetLockState(LockState state);
};

/// The carousel of chapters, whose planets shrink as they leave the middle.
class SScrollSnapper : public Carousel {
 public:
  /// From a planet's distance to the middle, where the carousel's width is 0.5, to its share of the way from
  /// `borderScale` to `centerScale`.
  Curve scalingCurve;
  float centerScale = 1, borderScale = 1;
  /// In the order of the chapters.
  std::vector<Ref<SChapterItem>> chapterItems;
  Callback<> OnDragStart;

  using Carousel::Carousel;

 private:
  void OnCreated() override;
  void OnAfterFrame() override;
  void OnBeginDrag(const Pointer& pointer) override;
};

/// The screen on which the player picks a chapter.
class SChapterSelection : public SGameUI {
 public:
  Ref<SScrollSnapper> scrollSnapper;
  /// These fade away while the carousel is dragged.
  Ref<Widget> ribbon, chapterDescriptionBox, selectButton, exitButton;
  Ref<Label> chapterTitle, titleDescription, chapterDescription;
  /// Stands in for the select button over a locked chapter.
  Ref<Label> lockHint;

  /// Takes the chapter in the middle and closes, unless it is locked.
  void SetSelectingChapter();
  void SetUIDisappear();

 private:
  void OnCreated() override;

  void SetCenteredChapter();
  void SetInfoDisplay(int chapter);
  void SetUIAppear(int panelIndex);
  void ShowControls(bool isShown, bool canSelect);

  int lastestUnlockChapter_ = 1;
};

}  // namespace quarnix
