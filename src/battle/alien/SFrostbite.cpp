/*
 * Keeps a figure's animation speed and tint in step with whether movement is allowed.
 */
#include "battle/alien/SFrostbite.h"

#include "battle/movement/SMovement.h"
#include "engine/animation/RigRenderer.h"

namespace quarnix {

void SFrostbite::Flash(Color flash, float share) {
  // Without ice the blend starts from the flash's own colour at zero alpha, so only its opacity
  // changes.
  figure_->flash = Lerp(frozen_ ? ice_ : flash.WithAlpha(0), flash, share);
}

void SFrostbite::OnCreated() {
  SMovement::OnMovableChanged().Add(this, &SFrostbite::Refresh);
  // An alien may be created during a freeze, when no change event is due.
  Refresh();
}

void SFrostbite::Refresh() {
  frozen_ = !SMovement::IsMovable();
  figure_->rig.speed = frozen_ ? 0 : 1;
  figure_->flash = frozen_ ? ice_ : kClear;
}

}  // namespace quarnix
