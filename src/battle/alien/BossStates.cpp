/*
 * Runs a boss's fight as a set of states, each of which does its work on being enabled. The
 * entrance switches the boss off, plays its effects and hands over to the next state; walking
 * waits briefly and then changes to the skill that fits the boss's health; death disarms the boss
 * and later destroys its object. The states share the boss, its mover and its collider, so each
 * must leave these as the next one needs them.
 */
#include "battle/alien/BossStates.h"

#include "battle/alien/SNewBoss.h"
#include "battle/damage/SDpsAttacker.h"
#include "battle/movement/SMovement.h"
#include "core/GameEvent.h"
#include "core/sound/SSoundController.h"
#include "data/SDataFactory.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"

namespace quarnix {
namespace {

constexpr float kConvergingSeconds = 3.5f;
constexpr float kBurstSeconds = 0.3f;
constexpr float kArrivalSeconds = 0.9f;
constexpr float kAppearVolume = 0.5f;
constexpr float kPickDelay = 0.1f;

}  // namespace

void SLiveState::EnableBehaviours(bool enable) {
  for (const Ref<SceneObject>& object : displayedObjects) object->SetActive(enable);
  boss->movement->SetEnabled(enable);
  bossCollider->SetEnabled(enable);
}

void SReadyState::OnEnabled() {
  EnableBehaviours(false);
  StartCoroutine(Appear());
}

// The boss is switched on only after the burst has covered its spot for a moment, and it has the
// arrival time to itself before the next state takes over.
Routine SReadyState::Appear() {
  convergingFx->Play();
  co_yield GameSeconds(kConvergingSeconds);
  convergingFx->Clear();
  Instantiate(exploseFx, {.position = Position()})->Play();
  SoundController().PlayOneShot(appearSound, AudioType::NotificationSound, kAppearVolume);
  co_yield GameSeconds(kBurstSeconds);
  EnableBehaviours(true);
  co_yield GameSeconds(kArrivalSeconds);
  Next();
}

void SWalkingState::OnCreated() {
  healthThresold_ =
      SDataFactory::GetBossHealthThreshold(int(bossSkillStates.size()), boss->alienProperties.maxHealth);
}

void SWalkingState::OnEnabled() {
  movement->ResetMovement();
  DelayCallAction(&SWalkingState::PickSkill, GameSeconds(kPickDelay));
}

// Searches from the lowest threshold upwards and takes the first that is not below the present
// health. With thresholds 1000, 600 and 300 and health 500, band 2 fails (300 < 500) and band 1 is
// picked (600 >= 500). The callback runs before the state changes.
void SWalkingState::PickSkill() {
  for (size_t band = healthThresold_.size(); band-- > 0;) {
    if (healthThresold_[band] < boss->alienProperties.health) continue;
    if (band < OnHealthReachThresold.size()) OnHealthReachThresold[band]();
    if (band < bossSkillStates.size()) ChangeState(bossSkillStates[band]->Object());
    return;
  }
}

void SDeadState::OnEnabled() {
  OnDeadStateEnable();
  newBoss->movement->SetEnabled(false);
  newBoss->alienProperties.speed = 0;
  newBoss->damageReceiver->isAttackable = false;
  bossCollider->SetEnabled(false);
  newBoss->characterDps->SetEnabled(false);
  animator->Play("Dead");
  Events().OnBossDefeated(*newBoss);
  DelayCallAction(&SDeadState::RemoveBody, GameSeconds(kBodySeconds));
}

void SDeadState::RemoveBody() {
  newBoss->Object().Destroy();
  Events().OnBossDestroyed(*newBoss);
}

}  // namespace quarnix
