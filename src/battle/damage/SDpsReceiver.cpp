/*
 * Damages a character standing in the hero's zones. Collider tags pick the matching zone handler,
 * and each handler keeps its own timer, so different zones hurt side by side while two overlapping
 * zones of one kind share a single rhythm.
 */
#include "battle/damage/SDpsReceiver.h"

#include <array>

#include "battle/damage/DamageReceiver.h"
#include "battle/damage/ZonePowers.h"
#include "battle/movement/SMovement.h"
#include "battle/stats/PlayerProperties.h"
#include "core/sound/SSoundController.h"
#include "engine/physics/Collider.h"

namespace quarnix {
namespace {

constexpr float kCrackleVolume = 0.8f;
constexpr float kCrackleWindow = 2;
constexpr int kCracklesPerWindow = 5;

}  // namespace

// Called for every contact, but passes on a hit only once the interval since the last one has run
// out.
void SBaseDpsReceiver::Stay(DamageReceiver& receiver) {
  const double now = GetTime().Now();
  if (now + Time::kTolerance < inzoneTime_) return;
  OnZoneStay(receiver);
  inzoneTime_ = now + DamageInterval();
}

void SBaseDpsReceiver::OnZoneStay(DamageReceiver& receiver) { receiver.TakeDamage(Power()); }

float SBurningDpsReceiver::Power() const { return ZonePowers::Get().burningField; }
float SAmaterasuDpsReceiver::Power() const { return ZonePowers::Get().amaterasuField; }
float SMagneticfieldDpsReceiver::Power() const { return ZonePowers::Get().magneticField; }

// Entering and leaving check the same switch, and both do nothing for a character without
// movement.
void SMagneticfieldDpsReceiver::OnZoneEnter() {
  if (movement && ZonePowers::Get().isSlowDownTriggered) movement->OnSlowdownTriggered();
}

void SMagneticfieldDpsReceiver::OnZoneExit() {
  if (movement && ZonePowers::Get().isSlowDownTriggered) movement->ResetToPreviousSpeed();
}

// The damage comes first, so a missing clip or a sound already playing silences only the crackle.
void SMagneticfieldDpsReceiver::OnZoneStay(DamageReceiver& receiver) {
  SBaseDpsReceiver::OnZoneStay(receiver);
  SSoundController& sound = ServiceAccess::SoundController();
  if (!hitEnemy || sound.magneticSkillSfx->IsPlaying()) return;
  sound.PlayWithTimeStamp(hitEnemy, AudioType::Skill, kCrackleVolume, kCrackleWindow, kCracklesPerWindow,
                          SkillType::Magent);
}

// The aura's power is fixed here from the hero's current stats. A damage of 20 with a multiplier
// of 0.5 gives 30. The other zones look their power up at each hit.
void SDpsReceiver::OnCreated() {
  const PlayerProperties& player = GetPlayerProperties();
  aura_.power = player.damage * (1 + player.auraDamageMultiply);
}

void SDpsReceiver::OnTriggerEnter(Collider& other) {
  if (SBaseDpsReceiver* zone = ReceiverFor(other)) zone->OnZoneEnter();
}

void SDpsReceiver::OnTriggerStay(Collider& other) {
  if (SBaseDpsReceiver* zone = ReceiverFor(other)) zone->Stay(*damageReceiver);
}

void SDpsReceiver::OnTriggerLeave(Collider& other) {
  if (SBaseDpsReceiver* zone = ReceiverFor(other)) zone->OnZoneExit();
}

// Gives null for a collider whose tag is no zone's, which the trigger handlers take as nothing to
// do.
SBaseDpsReceiver* SDpsReceiver::ReceiverFor(const Collider& other) {
  const std::array<SBaseDpsReceiver*, 4> dpsReceivers{&magneticField, &aura_, &burning_, &amaterasu_};
  const auto zone = std::ranges::find(dpsReceivers, other.GetTag(), &SBaseDpsReceiver::ZoneTag);
  return zone == dpsReceivers.end() ? nullptr : *zone;
}

}  // namespace quarnix
