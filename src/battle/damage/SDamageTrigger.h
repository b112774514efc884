#pragma once

#include "battle/damage/DamageReceiver.h"
#include "core/BehaviourCore.h"
#include "data/config/SkillType.h"
#include "engine/audio/AudioClip.h"

namespace quarnix {

class SAlien;

/// Hurts every alien that enters a trigger of its object.
class SDamageTrigger : public BehaviourCore {
 public:
  /// The power after the hero's double, rage and critical chances, which share one roll from 0 to 99.
  static float CalculatePower(float power, const PlayerProperties& player, int roll);

  /// One hit, as if the alien had entered the trigger.
  void Hit(SAlien& alien);

  /// The damage before the roll.
  float power = 0;
  /// Kills outright whatever is not immune, without a roll, a sound or a callback.
  bool deadzone = false;
  DamageMessage args;
  Callback<> OnAlienTouched;
  /// The last alien that was hit.
  Ref<SAlien> targetedAlien;

  /// The key by which the hit sounds are rationed.
  SkillType skillType = SkillType::None;
  AudioClip touchDead, touchNotDead;
  /// Keeps quiet while a lasting skill is sounding.
  bool isSerialAudio = false;
  float volume = 0.5f;

 private:
  void OnTriggerEnter(Collider& other) override;

  void PlayHitSound(bool killed) const;
};

}  // namespace quarnix
