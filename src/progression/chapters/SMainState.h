#pragma once

#include "core/BehaviourCore.h"
#include "engine/scene/Template.h"

namespace quarnix {

class Button;
class Image;
class Label;
class SGameUI;
class Slider;

/// Keeps the home screen's chapter panel in step with the selected chapter.
class SChapterDataDisplayer : public BehaviourCore {
 public:
  Ref<Image> chapterImage;
  Ref<Label> chapterName, chapterTitle, chapterDescription;
  /// With the chapter, whenever the panel has been filled.
  Event<int> onChapterShown;

  void UpdateSelectingChapterInfo();

 private:
  void OnCreated() override;
  void OnEnabled() override { UpdateSelectingChapterInfo(); }
};

/// The home screen's middle tab: the chapter to play or the daily challenge, and the royal pass's bar.
class SMainState : public BehaviourCore {
 public:
  Template<SGameUI> chapterSelectionUI, royalPassUI;
  /// The chapter's view, and the challenge's that takes its place. Each may be left out.
  Ref<SceneObject> stateInfo, stateImage, chapterChest, challengeDailyUI;
  Ref<Button> challengeDailyButton, royalPassButton, exitChallengeDailyButton;
  /// The energy cost on the play button.
  Ref<Label> powerToPlay;
  Ref<SChapterDataDisplayer> chapterDataDisplayer;
  Ref<Slider> levelSliderMainScene;
  Ref<Label> processLevelMainScene, levelTextMainScene;

  void DisplayLevelMainScene();
  void DisplayChapterSelection();
  void DisplayRoyalPassUI();
  void DisplayChallengeDaily();
  void ExitChallengeDaily();

 private:
  void OnFirstFrame() override;
  void OnFrame() override { DisplayLevelMainScene(); }

  void SetChallengeMode(bool isChallenge);
};

}  // namespace quarnix
