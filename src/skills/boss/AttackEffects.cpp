/*
 * Times a lightning strike from its warning to its end, and switches a flame jet and a fan of
 * warning lines on and off. The strike runs as one routine: red circle, then lightning with its
 * damage collider, then hiding.
 */
#include "skills/boss/AttackEffects.h"

#include "engine/graphics/ParticleSystem.h"
#include "engine/physics/Collider.h"

namespace quarnix {
namespace {

constexpr Wait kHidingDelay = GameSeconds(0.5f);

}  // namespace

Routine SBossThunderFX::ThunderRoutine() {
  StartRedlineState();
  co_yield GameSeconds(kRedCircleDelay);
  StartThunderState();
  StartHideCoroutine();
}

void SBossThunderFX::StartRedlineState() {
  redCircle->Play();
  // A reused strike still has its collider enabled from the last fall, and the warning alone must
  // not hurt.
  damageCollider->SetEnabled(false);
}

void SBossThunderFX::StartThunderState() {
  redCircle->Clear();
  thunderFX->SetActive(true);
  damageCollider->SetEnabled(true);
}

// Hiding comes 0.5 seconds after the fall, so a strike lasts 1.35 seconds in all.
void SBossThunderFX::StartHideCoroutine() { DelayCallAction(&SHazard::Hide, kHidingDelay); }

void SBossThunderFX::ChangeRedCircleLifeTime(float lifeTime) { redCircle->SetLifetime(lifeTime); }

void SBossFlameThrower::StartFlame() {
  for (const auto& box : damageBoxes) box->SetEnabled(true);
  flameParticle->Play();
}

void SBossFlameThrower::StopFlame() {
  for (const auto& box : damageBoxes) box->SetEnabled(false);
  flameParticle->Stop();
}

void STsunamiRedlines::SetRedlines(Vec3 direction, int number) {
  for (int i = 0; i < std::min(number, int(redlines.size())); ++i) {
    // The angle is worked out from the full number even when there are fewer lines. Three lines
    // for 5 shots stand at -40, -20 and 0 degrees from the direction, matching the first three
    // shots.
    redlines[i]->SetLocalHeading(HeadingOf(direction) + FanTurn(i, number));
    redlines[i]->SetActive(true);
  }
}

void STsunamiRedlines::ClearAllRedlines() {
  for (const auto& line : redlines) line->SetActive(false);
}

}  // namespace quarnix
