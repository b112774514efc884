#include "battle/damage/SDpsReceiver.h"

#include "battle/damage/DamageReceiver.h"
#include "battle/damage/ZonePowers.h"
#include "battle/movement/SMovement.h"
#include "battle/stats/PlayerProperties.h"
#include "core/Tag.h"
#include "core/sound/SSoundController.h"
#include "engine/physics/Collider.h"

namespace quarnix {
namespace {

struct ZoneRule {
  std::string_view tag;
  float damageInterval;
};

/// In the order of SDpsReceiver::Zone.
constexpr ZoneRule kZoneRules[] = {{Tag::MAGNETIC_FIELD, 0.5f},
                                   {Tag::AURA_FIELD, 0.2f},
                                   {Tag::BURNING_FIELD, 0.2f},
                                   {Tag::AMATERATSU, 0.04f}};

constexpr float kCrackleVolume = 0.8f;
constexpr float kCrackleWindow = 2;
constexpr int kCracklesPerWindow = 5;

}  // namespace

void SDpsReceiver::OnCreated() {
  const PlayerProperties& player = GetPlayerProperties();
  auraPower_ = player.damage * (1 + player.auraDamageMultiply);
}

void SDpsReceiver::OnTriggerEnter(Collider& other) {
  if (IsSlowedBy(other)) movement->OnSlowdownTriggered();
}

void SDpsReceiver::OnTriggerLeave(Collider& other) {
  if (IsSlowedBy(other)) movement->ResetToPreviousSpeed();
}

void SDpsReceiver::OnTriggerStay(Collider& other) {
  const auto rule = std::ranges::find(kZoneRules, other.GetTag(), &ZoneRule::tag);
  if (rule == std::end(kZoneRules)) return;
  const auto zone = Zone(rule - kZoneRules);
  const double now = GetTime().Now();
  if (now + Time::kTolerance < inzoneTime_[zone]) return;

  damageReceiver->TakeDamage(PowerOf(zone));
  inzoneTime_[zone] = now + rule->damageInterval;
  if (zone == kMagnetic) PlayMagneticHit();
}

bool SDpsReceiver::IsSlowedBy(const Collider& other) const {
  return movement && other.HasTag(Tag::MAGNETIC_FIELD) && ZonePowers::Get().isSlowDownTriggered;
}

float SDpsReceiver::PowerOf(Zone zone) const {
  const ZonePowers& powers = ZonePowers::Get();
  return std::array{powers.magneticField, auraPower_, powers.burningField, powers.amaterasuField}[zone];
}

void SDpsReceiver::PlayMagneticHit() const {
  SSoundController& sound = SoundController();
  if (!hitEnemy || sound.magneticSkillSfx->IsPlaying()) return;
  sound.PlayWithTimeStamp(hitEnemy, AudioType::Skill, kCrackleVolume, kCrackleWindow, kCracklesPerWindow,
                          SkillType::Magent);
}

}  // namespace quarnix
