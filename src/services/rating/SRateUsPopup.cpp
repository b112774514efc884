/*
 * Marks the prompt as answered, so later wins no longer enable it, and frees the close button
 * after opening.
 */
#include "services/rating/SRateUsPopup.h"

#include "data/SDataController.h"
#include "data/save/GameData.h"
#include "engine/widgets/Button.h"

namespace quarnix {

void SRateUsPopup::CheckPopupInteracted() {
  DataController().GetGameData().ratingData.isPopupInteraced = true;
}

void SRateUsPopup::OnOpenAnimationEnd() { closeButton->SetInteractable(true); }

}  // namespace quarnix
