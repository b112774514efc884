/*
 * Makes the boss's own movement the attack, as a charge or as a run around the field. The charge
 * waits out its cooldown, aims for 1.5 seconds behind a growing preview, rushes for 2 seconds with
 * the damage field on, and returns to walking. The run only sets up movement and animator; its
 * routine then ends without leaving the state.
 */
#include "skills/boss/ChargeStates.h"

#include "battle/movement/SMovement.h"
#include "engine/animation/Animator.h"
#include "engine/tween/Tween.h"
#include "skills/boss/Bombs.h"

namespace quarnix {
namespace {

constexpr float kPreviewGrowthSeconds = 1;
constexpr Wait kAiming = GameSeconds(1.5f), kCharging = GameSeconds(2);

}  // namespace

void SCrashSkillState::SpawnSkillObjects() {
  field_ =
      Instantiate(damagePlayer, {.parent = objectContainer.Get(), .position = Vec3(0), .inactive = true});
  field_->power = power;
}

Routine SCrashSkillState::SkillCoroutine() {
  co_yield coolDownDelay;
  movement->lookAtTarget = true;
  movement->aimSpeed = aimSpeed;
  preview->SetActive(true);
  // Growth takes 1 of the 1.5 seconds of aiming, so the lane stands at full size for the last half
  // second as a warning.
  TweenScale(*preview, previewStartScale, previewEndScale,
             {.seconds = kPreviewGrowthSeconds, .ease = Ease::Out});
  co_yield kAiming;

  preview->SetActive(false);
  preview->SetLocalScale(previewStartScale);
  field_->Object().SetActive(true);
  // From here the boss no longer turns towards the hero, so the charge keeps the direction of the
  // last aim and can be sidestepped.
  movement->lookAtTarget = false;
  // In this state projectileSpeed is the speed of the boss itself, and the animator gets the same
  // value.
  movement->OnSpeedUpTriggered(projectileSpeed);
  animator->SetFloat(NameOf(animatorStateName), projectileSpeed);
  co_yield kCharging;

  movement->lookAtTarget = true;
  movement->ResetToDefaultSpeed();
  ReturnToWalking();
}

// Here rather than at the end of the routine, so that a boss that dies in mid-charge leaves nothing on.
void SCrashSkillState::OnDisabled() {
  preview->SetActive(false);
  field_->Object().SetActive(false);
  // Undoes the charging speed that the routine wrote to this same parameter.
  animator->SetFloat(NameOf(animatorStateName), movement->defaultSpeed);
}

void SCrashIceBombState::SpawnSkillObjects() {
  // The base call makes the damage field, which the inherited routine and OnDisabled both use.
  SCrashSkillState::SpawnSkillObjects();
  icebombPool_ = MakePool(iceBomb, {.growStep = 5, .readyMade = 10});
}

Routine SRunAroundState::SkillCoroutine() {
  movement->lookAtTarget = false;
  movement->wallCollision = true;
  animator->SetFloat(NameOf(animatorStateName), baseSpeed);
  co_yield NextFrame();
}

void SRunAroundState::OnDisabled() { animator->SetBool(NameOf(animatorStateName), false); }

}  // namespace quarnix
