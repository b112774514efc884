#pragma once

#include "data/config/ProgressionTypes.h"
#include "progression/AnnouncementPopup.h"

namespace quarnix {

class Label;

/// Presents newly opened functions in turn, queues their tutorials behind itself, and then closes.
/// The second of its `appearedObjects` is the place of the icon, and the last that of the button.
class SFunctionUnlockMenu : public AnnouncementPopup {
 public:
  Ref<Label> functionTitleText;
  Ref<SAnimAppearance> functionTitle, continueButton, closeButton;
  std::vector<FunctionType> displayedFunctions;
  /// By `FunctionType`.
  std::vector<Ref<SAnimAppearance>> functionIcons;
  /// For each function: as its tutorial shows, or, for one without, as the menu closes. Its owner outlives
  /// the menu, which has closed by the time that its tutorials show.
  Callback<FunctionType> OnAnnounced;

  void Display() override;
  void Destroy() override;
  /// Moves on to the next function, if there is one.
  void Continue();

 private:
  void OnOpenAnimationEnd() override;

  bool IsContinue() const { return currentFunctionIndex_ < displayedFunctions.size(); }
  Ref<SAnimAppearance>& CurrentIcon() { return appearedObjects.at(1); }
  void SetFunctionIconAndTitle();
  void SetButton();
  void DisplayGuideMessage(FunctionType type);
  bool QueueTutorial(FunctionType type, Callback<> onShown);
  Routine AppearanceRoutine();
  Routine IconAppearRoutine();

  /// Of the next function to show.
  size_t currentFunctionIndex_ = 0;
  /// Shown, with no tutorial queued.
  std::vector<FunctionType> withoutTutorial_;
};

}  // namespace quarnix
