#pragma once

#include "ui/popup/SPopupMenu.h"

namespace quarnix {

class Button;
class SRewardDisplayer;

/// A popup that offers one product, and closes once that has been collected. It cannot be closed by a stray
/// tap while it opens.
class SProductPopup : public SPopupMenu {
 public:
  Ref<Button> closeButton;
  /// A second way out, which shows after a moment.
  Ref<SAnimAppearance> nothankText;
  Ref<SRewardDisplayer> rewardDisplayer;

  void Display() override;

 protected:
  void OnCreated() override;

 private:
  void OnOpenAnimationEnd() override;
  void OnCloseRewardDisplayer() { DestroyWithAnimation(); }
};

}  // namespace quarnix
