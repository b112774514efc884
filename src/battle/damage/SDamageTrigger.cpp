/*
 * Each alien that enters the trigger takes one hit, with power rolled afresh, followed by a sound
 * and the callback. Dead zones leave before all of that.
 */
#include "battle/damage/SDamageTrigger.h"

#include "battle/alien/SAlien.h"
#include "battle/stats/PlayerProperties.h"
#include "core/SGameInstance.h"
#include "core/Tag.h"
#include "core/sound/SSoundController.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"

namespace quarnix {
namespace {

constexpr float kDoubleFactor = 2;
constexpr float kRageFactor = 10;
constexpr float kDeadzoneOverkill = 2;

constexpr float kSerialVolume = 0.3f;
constexpr float kSoundWindow = 1.5f;
constexpr int kSoundsPerWindow = 5;

}  // namespace

// The bonuses stack. Take power 10, double 30, rage 5 and a critical rate of 20 that adds 50%: a
// roll of 3 gives 300, 10 gives 30, and 25 gives 20. A chance of 0 never succeeds, as the
// comparison is strict.
float SDamageTrigger::CalculatePower(float power, const PlayerProperties& player, int roll) {
  if (player.doublePowerPercentage > float(roll)) power *= kDoubleFactor;
  if (player.ragePowerPercentage > float(roll)) power *= kRageFactor;
  if (player.criticalRate > float(roll)) power += power * player.criticalPercentage / 100;
  return power;
}

void SDamageTrigger::OnTriggerEnter(Collider& other) {
  if (!Tag::CompareAlienTag(other)) return;
  if (SAlien* alien = GameInstance().GetAlienReference(other.Object())) Hit(*alien);
}

void SDamageTrigger::Hit(SAlien& alien) {
  targetedAlien = alien;
  if (deadzone) {
    const AlienProperties& victim = alien.alienProperties;
    if (!victim.immuteWithDeadZone) alien.damageReceiver->TakeDamage(victim.health + kDeadzoneOverkill, args);
    return;
  }

  const float damage = CalculatePower(power, GetPlayerProperties(), RulesRandom().Range(0, 100));
  PlayHitSound(alien.damageReceiver->TakeDamage(damage, args));
  OnAlienTouched();
}

// Serial sounds always use the skill's key, whereas others use it only for kills and share the
// None key for plain hits.
void SDamageTrigger::PlayHitSound(bool killed) const {
  const AudioClip clip = killed ? touchDead : touchNotDead;
  if (!clip) return;
  SSoundController& sound = SoundController();
  if (isSerialAudio && sound.durationSkillSfx->IsPlaying()) return;
  sound.PlayWithTimeStamp(clip, AudioType::Skill, isSerialAudio ? kSerialVolume : volume, kSoundWindow,
                          kSoundsPerWindow, isSerialAudio || killed ? skillType : SkillType::None);
}

}  // namespace quarnix
