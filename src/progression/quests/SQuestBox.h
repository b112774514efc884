#pragma once

#include "progression/TaskBox.h"

namespace quarnix {

class Image;
class ScrollView;

/// The row of one daily quest.
class SQuestBox : public TaskBox {
 public:
  /// With the points claimed.
  Event<int> OnQuestClaimed;
  Callback<> OnGoNowClicked, OnSortUnlockedQuest;
  Event<> OnClaimButtonClicked;

  DailyQuestType questType{};
  Ref<Label> pointsText;
  /// The window through which a description that is too long scrolls.
  Ref<ScrollView> descriptionScrollRect;
  Ref<Image> checkImage;

  void LoadQuestBox();
  void LoadButtonState() override;
  void Claim();
  void GoNowQuest();
  /// From 0 at the start of the text to 1 at its end.
  void UpdateDescriptionPosition(float position);

 protected:
  virtual void LoadProgress();

 private:
  void OnCreated() override;
  void ScrollLongDescription();

  int scores_ = 0;
};

/// A quest row that counts the steps of the one quest that takes several.
class SQuestBoxMultiProgress : public SQuestBox {
 private:
  void LoadProgress() override;
};

}  // namespace quarnix
