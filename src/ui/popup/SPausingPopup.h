#pragma once

#include "ui/popup/SPopupMenu.h"

namespace quarnix {

/// A popup of the run that holds game time from when it shows until it has closed.
class SPausingPopup : public SPopupMenu {
 protected:
  void OnCreated() override;
  void OnDestroyAnimationEnd() override;

 private:
  Routine Freeze();
};

}  // namespace quarnix
