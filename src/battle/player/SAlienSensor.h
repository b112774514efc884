#pragma once

#include <array>

#include "core/BehaviourCore.h"

namespace quarnix {

class SAlien;

/// Keeps track of the aliens around the hero, for the skills that aim.
class SAlienSensor : public BehaviourCore {
 public:
  static constexpr float kRange = 10;
  static constexpr int kSlots = 20;

  /// Draws one of all the slots, so it may find none, or an alien that was in range a while ago.
  Ref<SAlien> PickRandomAlien() const;
  Ref<SceneObject> PickRandomAlienTransform() const;

  /// The best target. While nothing is in range it stays the last one found.
  Ref<SAlien> closestAliens;

 private:
  void OnPhysicsStep(float seconds) override;

  std::array<Ref<SAlien>, kSlots> inRangeAliens_;
};

}  // namespace quarnix
