#include "battle/arena/VisibleZones.h"

#include "battle/alien/SAlien.h"
#include "core/GameEvent.h"
#include "core/SGameInstance.h"
#include "core/Tag.h"
#include "engine/physics/Collider.h"

namespace quarnix {

void SAlienVisibleZone::OnTriggerLeave(Collider& other) {
  if (!Tag::CompareAlienTag(other)) return;
  const SAlien* alien = GameInstance().GetAlienReference(other.Object());
  if (alien && !alien->alienProperties.ignoreVisibleZoneEffect) other.Object().SetActive(false);
}

void SExpVisibleZone::OnTriggerLeave(Collider& other) {
  if (!other.HasTag(Tag::EXP)) return;
  if (SExpItem* expItem = GameInstance().GetExpReference(other.Object())) {
    // Hidden first, since its worth may come back at once in this very object.
    other.Object().SetActive(false);
    Events().OnExpOutOfVisibleZone(*expItem);
  }
}

}  // namespace quarnix
