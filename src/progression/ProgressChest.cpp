/*
 * Shows either the still icon or its animation, never both; the button takes taps just while the
 * chest is claimable.
 */
#include "progression/ProgressChest.h"

#include "engine/widgets/Image.h"
#include "ui/Interaction.h"

namespace quarnix {

void ProgressChest::ShowClaimable(bool isClaimable) {
  button->SetInteractable(isClaimable);
  icon->SetVisible(!isClaimable);
  iconAnimation->SetVisible(isClaimable);
}

void ProgressChest::ShowOpened(bool isOpened) { icon->SetPicture(isOpened ? openSprite : closeSprite); }

}  // namespace quarnix
