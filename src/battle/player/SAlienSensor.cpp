/*
 * In a physics step the colliders around the hero are resolved to aliens, which fill the slots and
 * compete for the best target. The random pick draws from those same slots, so it knows only what
 * earlier steps have put there.
 */
#include "battle/player/SAlienSensor.h"

#include <limits>

#include "battle/alien/SAlien.h"
#include "core/Layer.h"
#include "core/SGameInstance.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"

namespace quarnix {
namespace {

/// What one step of priority is worth, in squared distance.
constexpr float kPriorityWeight = 100;

}  // namespace

Ref<SAlien> SAlienSensor::PickRandomAlien() const { return RulesRandom().Pick(inRangeAliens_); }

Ref<SceneObject> SAlienSensor::PickRandomAlienTransform() const {
  const Ref<SAlien> alien = PickRandomAlien();
  return alien ? &alien->Object() : nullptr;
}

void SAlienSensor::OnPhysicsStep(float /*seconds*/) {
  const Vec3 centre = Position();
  std::array<Collider*, kSlots> hits{};
  const int amount = GetPhysics().OverlapSphere(centre, kRange, Layer::Alien, hits);

  const SGameInstance& game = GameInstance();
  float closestDistance = std::numeric_limits<float>::infinity();
  for (int i = 0; i < amount; ++i) {
    SAlien* currentAlien = game.GetAlienReference(hits[i]->Object());
    inRangeAliens_[i] = currentAlien;
    if (!currentAlien) continue;
    const Vec3 offset = currentAlien->Position() - centre;
    // The lowest score wins, and it may be negative. An alien 9 units away with priority 1 scores
    // 81 - 100 = -19 and beats one 3 units away with priority 0, which scores 9.
    const float distanceToAlien =
        glm::dot(offset, offset) - kPriorityWeight * float(currentAlien->sensorPriority);
    if (distanceToAlien < closestDistance) {
      closestDistance = distanceToAlien;
      closestAliens = currentAlien;
    }
  }
}

}  // namespace quarnix
