#include "ui/popup/SPausingPopup.h"

#include "core/BehaviourUtility.h"

namespace quarnix {

void SPausingPopup::OnCreated() {
  StartCoroutine(Freeze());
  SPopupMenu::OnCreated();
}

void SPausingPopup::OnDestroyAnimationEnd() {
  // Before the queue moves on, so that the next popup has the last word.
  BehaviourUtility::SetTimeScale(*this, 1);
  SPopupMenu::OnDestroyAnimationEnd();
}

Routine SPausingPopup::Freeze() {
  constexpr int kAttempts = 10;
  for (int i = 0; i < kAttempts; ++i) {
    BehaviourUtility::SetTimeScale(*this, 0);
    // This wait ends only if something else has set time running.
    co_yield GameSeconds(0.1f);
  }
}

}  // namespace quarnix
