#include "ui/home/Navigation.h"

#include "core/GameEvent.h"
#include "data/SDataController.h"
#include "data/save/GameData.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/WidgetTweens.h"

namespace quarnix {

void SNavButton::OnEnabled() {
  Events().OnFunctionUnlocked.Add(this, &SNavButton::UnlockFunctionEvent);
  ChangeButtonIcon();
}

void SNavButton::OnDisabled() { Events().OnFunctionUnlocked.Remove(this); }

bool SNavButton::IsLocked() const {
  return DataController().GetGameData().functionLockSateData.GetFunctionLockState(functionType) ==
         LockState::NotAvailableYet;
}

void SNavButton::ChangeButtonIcon() { buttonIcon->SetPicture(IsLocked() ? lockIcon : availableIcon); }

void SNavButton::UnlockFunctionEvent(FunctionType type) {
  if (type != functionType) return;
  ChangeButtonIcon();
  Log("change nav button icon");
}

void SNavButton::TriggerButtonAnimation(Vec2 from, Vec2 to, bool alsoScaleChild,
                                        Callback<> OnAnimationFinish) {
  constexpr float kSeconds = 0.1f;
  TweenSize(*buttonBackground, from, to, {.seconds = kSeconds, .onEnd = std::move(OnAnimationFinish)});
  TweenSize(*buttonIcon, std::nullopt,
            defaultIconSize * (alsoScaleChild ? SButtonNavigation::kChosenIconScale : 1),
            {.seconds = kSeconds});
  buttonTitle->SetVisible(alsoScaleChild);
}

void SNavButton::SetBackground(Picture picture) { buttonBackground->SetPicture(picture); }

void SButtonNavigation::TriggerEvent(SNavButton& button) {
  if (button.IsLocked() || choosingButton == &button) return;
  button.TriggerButtonAnimation(unchooseSize, choosenSize, true);
  choosingButton->TriggerButtonAnimation(choosenSize, unchooseSize, false);
  button.SetBackground(chosenBackground);
  choosingButton->SetBackground(otherBackground);
  choosingButton = button;
  buttonActions_.at(size_t(button.Object().SiblingIndex()))();
}

}  // namespace quarnix
