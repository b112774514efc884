/*
 * Shows `displayedFunctions` one by one from a coroutine that starts when the opening animation
 * ends, and closes the menu after the last. The index is already past the function on screen, so
 * `IsContinue` tells whether another one follows. A function whose tutorial was queued is
 * announced by that tutorial's callback; the others are collected and announced in `Destroy`.
 */
#include "progression/locks/SFunctionUnlockMenu.h"

#include "core/SGameInstance.h"
#include "data/SDataFactory.h"
#include "data/config/Lookup.h"
#include "engine/widgets/Label.h"
#include "progression/tutorial/TutorialController.h"

namespace quarnix {

void SFunctionUnlockMenu::Display() {
  AnnouncementPopup::Display();
  Log("unlock menu display");
}

void SFunctionUnlockMenu::Destroy() {
  // The exchange empties the list first, so a second call announces nothing twice.
  for (const FunctionType type : std::exchange(withoutTutorial_, {})) OnAnnounced(type);
  AnnouncementPopup::Destroy();
}

void SFunctionUnlockMenu::OnOpenAnimationEnd() {
  SetFunctionIconAndTitle();
  SetButton();
  StartCoroutine(AppearanceRoutine());
}

void SFunctionUnlockMenu::Continue() {
  if (IsContinue()) {
    CurrentIcon()->Hide();
    functionTitle->Hide();
    SetFunctionIconAndTitle();
    StartCoroutine(IconAppearRoutine());
  }
  // Checked after the index has moved: with two functions, the call that shows the second one
  // already brings up the close button.
  closeButton->Object().SetActive(!IsContinue());
  continueButton->Object().SetActive(IsContinue());
}

void SFunctionUnlockMenu::SetFunctionIconAndTitle() {
  // `at` throws on an empty list, so the menu needs at least one function before it opens.
  const FunctionType type = displayedFunctions.at(currentFunctionIndex_++);
  // This writes into the second slot of `appearedObjects`, so it has to come before the routine
  // that displays them.
  CurrentIcon() = EntryAt(functionIcons, ToInt(type));
  DisplayGuideMessage(type);
  functionTitleText->SetText(
      fmt::format("<COLOR=#FFBB00>{}</color> unlocked", DataFactory().GetFunctionName(type)));
}

void SFunctionUnlockMenu::SetButton() {
  appearedObjects.back() = displayedFunctions.size() == 1 ? closeButton : continueButton;
}

void SFunctionUnlockMenu::DisplayGuideMessage(FunctionType type) {
  // The callback holds a copy of `OnAnnounced` and is bound to the game instance, because it runs
  // after this menu has gone.
  if (!QueueTutorial(type, {GameInstance(), [announced = OnAnnounced, type] { announced(type); }}))
    withoutTutorial_.push_back(type);
}

bool SFunctionUnlockMenu::QueueTutorial(FunctionType type, Callback<> onShown) {
  TutorialController& tutorials = *GameInstance().tutorialController;
  switch (type) {
    case FunctionType::Hero:
      return tutorials.AddEquipmentTutorial(std::move(onShown));
    case FunctionType::Talent:
      return tutorials.AddTalentTutorial(std::move(onShown));
    case FunctionType::Trial:
      return tutorials.AddTrialTutorial(std::move(onShown));
    case FunctionType::Shop:
      return tutorials.AddShopTutorial(std::move(onShown));
    default:
      return false;
  }
}

Routine SFunctionUnlockMenu::AppearanceRoutine() {
  constexpr Wait kTimePerFunction = GameSeconds(1.5f);
  for (size_t i = 0; i < appearedObjects.size(); ++i) {
    if (i > 0) co_yield kObjectDelay;
    appearedObjects[i]->Display();
  }
  co_yield kTimePerFunction;
  // The index is read afresh after each wait, so a function that `Continue` has already shown in
  // the meantime is not shown again.
  while (IsContinue()) {
    Continue();
    co_yield kTimePerFunction;
  }
  Destroy();
}

Routine SFunctionUnlockMenu::IconAppearRoutine() {
  CurrentIcon()->Display();
  co_yield kObjectDelay;
  functionTitle->Display();
}

}  // namespace quarnix
