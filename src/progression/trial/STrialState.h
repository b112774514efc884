#pragma once

#include <array>
#include <vector>

#include "battle/stats/TrialChapter.h"
#include "engine/graphics/Picture.h"
#include "engine/scene/Template.h"
#include "ui/Interaction.h"

namespace quarnix {

class Image;
class Label;
class STrialPopup;
class ScrollView;

/// The button of one trial.
class STrialDisplayer : public SInteractable {
 public:
  Ref<Image> chapterIcon;
  /// Says how a locked trial is opened.
  Ref<Widget> instructionText;
  /// On a trial that has been won, and on the one whose first win still pays.
  Ref<Widget> wonMark, newestMark;
  Color lockColor{0.5f, 0.5f, 0.5f, 1};

  void SetChapter(const std::vector<Picture>& icons, int chapter);
  void SetUnlockState(bool isUnlock);
};

/// The row of one chapter's three trials.
class STrialChapter : public SGameUI {
 public:
  std::array<Ref<STrialDisplayer>, TrialChapter::kLevels> trialDisplayers;
  Ref<Label> txtChapter;
  Template<STrialPopup> trialPopupPrefab;

  void SetupChapter(const std::vector<Picture>& icons, int chapter);
  void BtnLevel1() { InstantiatePopup(1); }
  void BtnLevel2() { InstantiatePopup(2); }
  void BtnLevel3() { InstantiatePopup(3); }

 private:
  void InstantiatePopup(int level);

  int chapter_ = 0;
};

/// The home screen's Trial tab. It opens at the newest trial.
class STrialState : public SGameUI {
 public:
  Template<STrialChapter> chapterPrefab;
  Ref<ScrollView> chapterContainer;
  /// Keeps the last row clear of the bottom bar.
  Template<Widget> gap;
  /// By chapter.
  std::vector<Picture> chapterIcon;

 private:
  void OnFirstFrame() override { CreateChapter(); }

  void CreateChapter();
  void ScrollTo(SceneObject& row);
};

}  // namespace quarnix
