#include "battle/alien/SFrostbite.h"

#include "battle/movement/SMovement.h"
#include "engine/animation/RigRenderer.h"

namespace quarnix {

void SFrostbite::OnCreated() {
  SMovement::OnMovableChanged().Add(this, &SFrostbite::Show);
  Show();
}

void SFrostbite::Show() {
  const bool frozen = !SMovement::IsMovable();
  figure_->rig.speed = frozen ? 0 : 1;
  figure_->color = frozen ? frost_ : kWhite;
  figure_->outline = frozen ? kWhite : kClear;
}

}  // namespace quarnix
