/*
 * Holds the close button dead from `Display` until the opening animation ends, and only then
 * starts the delay for the decline text. Closing the reward displayer closes this popup too.
 */
#include "shop/SProductPopup.h"

#include "engine/widgets/Button.h"
#include "ui/reward/SRewardDisplayer.h"

namespace quarnix {

void SProductPopup::OnCreated() {
  SPopupMenu::OnCreated();
  nothankText->Hide();
  rewardDisplayer->ClosePopup = {this, &SProductPopup::OnCloseRewardDisplayer};
}

void SProductPopup::Display() {
  closeButton->SetInteractable(false);
  SPopupMenu::Display();
}

void SProductPopup::OnOpenAnimationEnd() {
  constexpr float kDeclineDelay = 2;
  closeButton->SetInteractable(true);
  nothankText->DisplayAfter(kDeclineDelay);
}

}  // namespace quarnix
