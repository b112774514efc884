#pragma once

#include "ui/popup/SPopupMenu.h"

namespace quarnix {

class Button;

class SRateUsPopup : public SPopupMenu {
 public:
  /// Not interactable until the popup has opened.
  Ref<Button> closeButton;

  /// Spares the player another prompt until the next launch.
  void CheckPopupInteracted();

 private:
  void OnOpenAnimationEnd() override;
};

}  // namespace quarnix
