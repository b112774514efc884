#pragma once

#include <array>

#include "core/BehaviourCore.h"
#include "engine/audio/AudioClip.h"

namespace quarnix {

class DamageReceiver;
class SMovement;

/// Hurts an alien for as long as it stands in the aura, on burning ground, in the amaterasu fire or in the
/// magnetic field, each on a clock of its own. One component serves all four, because every contact of a
/// horde is handed to every component of its aliens.
class SDpsReceiver : public BehaviourCore {
 public:
  /// Handed over by the alien, which owns it.
  DamageReceiver* damageReceiver = nullptr;
  /// Slowed by the magnetic field, if there is one.
  Ref<SMovement> movement;
  /// The magnetic field's crackle.
  AudioClip hitEnemy;

 private:
  enum Zone : std::uint8_t { kMagnetic, kAura, kBurning, kAmaterasu, kZoneCount };

  void OnCreated() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerStay(Collider& other) override;
  void OnTriggerLeave(Collider& other) override;

  bool IsSlowedBy(const Collider& other) const;
  float PowerOf(Zone zone) const;
  void PlayMagneticHit() const;

  /// The game time of each zone's next tick.
  std::array<double, kZoneCount> inzoneTime_{};
  float auraPower_ = 0;
};

}  // namespace quarnix
