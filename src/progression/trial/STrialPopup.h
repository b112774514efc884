#pragma once

#include <string>
#include <vector>

#include "battle/stats/TrialChapter.h"
#include "engine/scene/Template.h"
#include "ui/popup/SPopupMenu.h"

namespace quarnix {

class Label;
class SCollectibleItem;

/// Tells a trial's conditions and, until it is first won, its reward, and starts it.
class STrialPopup : public SPopupMenu {
 public:
  Ref<Label> chapterText, modeText;
  Template<SCollectibleItem> collectibleItemPrefab;
  /// The reward's tiles go into the container. The section around it is hidden until it has some.
  Ref<SceneObject> rewardContainer, rewardSection;
  /// One hidden slot for each condition that a trial can have.
  std::vector<Ref<Label>> descriptions;

  TrialChapter trialChapterAttributes;
  int chapter = 1, level = 1;

  static std::string_view GetChapterMode(int level);
  /// Colours the header of "Header: text".
  static std::string ResolveString(std::string_view description);

  void StartTrial();

 private:
  void OnFirstFrame() override;

  void DisplayDescriptions();
  void DisplayReward();

  bool started_ = false;
};

}  // namespace quarnix
