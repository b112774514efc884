/*
 * Keeps one lasso object under the container and cracks its lashes at every cooldown.
 * SpawnSkillObjects has to come before the coroutine, which uses the lasso without a check.
 * Level-ups copy the skill's values into the lasso, and its own Attack routine reads them as it
 * goes from lash to lash. Hits come back through the damage triggers and may heal the hero.
 */
#include "skills/weapons/FlamingLassoSkill.h"

#include "battle/damage/SDamageTrigger.h"
#include "battle/player/SPlayer.h"
#include "core/SGameInstance.h"
#include "engine/graphics/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tween.h"
#include "skills/ISkillBulletReferences.h"

namespace quarnix {
namespace {

// As long as kLashSeconds, so one lash is back when the next cracks.
constexpr Wait kTriggerDelay = GameSeconds(0.2f);
constexpr float kLashSeconds = 0.2f;
constexpr float kLashStretch = 1.5f;

// Shares of the hero's maximum health.
constexpr float kEvolutionHeal = 0.01f;
constexpr float kEquipmentHeal = 0.03f;

}  // namespace

void SLasso::OnCreated() {
  for (const Ref<SDamageTrigger>& segment : lassoChildObject) {
    segment->OnAlienTouched = {this, &SLasso::OnAttack};
    // Stored by segment index, so the order of `lassoChildObject` must not change afterwards.
    restPositions_.push_back(segment->Object().LocalPosition());
  }
}

// Heals are shares of the maximum health as it stood when the lasso was enabled.
void SLasso::OnEnabled() { playerMaxHealth_ = GetPlayerProperties().maxHealth; }

void SLasso::SetLassoRevolutionImage() {
  for (const Ref<Renderer>& image : lassoImages) image->color = evolutionColor;
}

void SLasso::SetLassoAddtionalScale(float addtionalWidthMultipler) {
  // Works on the current scale, so calls add up: two with 0.5 give 2.25 times the size.
  Object().SetLocalScale(Object().LocalScale() * (1 + addtionalWidthMultipler));
}

Routine SLasso::Attack() {
  for (int i = 0; i < number; ++i) {
    // Starts over when there are more cracks than lashes: six cracks on four lashes go 0, 1, 2, 3,
    // 0, 1. There must be at least one lash.
    const std::size_t segment = std::size_t(i) % lassoChildObject.size();
    // Set at each crack, so a level-up in mid-attack counts for the lashes still to come.
    lassoChildObject[segment]->power = power;
    StartEffectTransition(segment);
    co_yield kTriggerDelay;
  }
}

void SLasso::StartEffectTransition(std::size_t segment) {
  SceneObject& lash = lassoChildObject[segment]->Object();
  const Vec3 rest = restPositions_[segment];
  const auto putBack = [&lash, rest] {
    lash.SetActive(false);
    lash.SetLocalPosition(rest);
  };
  // The lash may still be out from its last crack, so it is reset before it is shown again.
  putBack();
  lash.SetActive(true);
  TweenLocalPosition(lash, rest * kLashStretch, {.seconds = kLashSeconds, .onEnd = {lash, putBack}});
}

void SLasso::OnAttack() const {
  Recovery& playerRecovery = GameInstance().player->recovery;
  // The two heals add up: with a maximum health of 200, a hit restores 2 and 6.
  if (evolution) playerRecovery.Recover(playerMaxHealth_ * kEvolutionHeal);
  if (equipmentRecover) playerRecovery.Recover(playerMaxHealth_ * kEquipmentHeal);
}

FlamingLassoSkill::FlamingLassoSkill(SceneObject& container, const ISkillBulletReferences& references,
                                     const LassoBonuses& weapon)
    : ActiveSkill(SkillType::FlamingLasso),
      objectContainer_(container),
      flamingLasso_(weapon),
      lassoPrefab_(references.Lasso) {}

void FlamingLassoSkill::SpawnSkillObjects() {
  // Created switched off, so the bonuses are in place before SkillCoroutine enables it.
  lasso_ = Instantiate(lassoPrefab_,
                       {.parent = objectContainer_.Get(), .position = kProjectileOffset, .inactive = true});
  lasso_->SetLassoAddtionalScale(flamingLasso_.addtionalWidth);
  lasso_->equipmentRecover = flamingLasso_.restoreHPWhenAttack;
}

void FlamingLassoSkill::DestroySkillObject() {
  if (lasso_) lasso_->Object().Destroy();
}

void FlamingLassoSkill::OnLevelUpFinish() {
  ActiveSkill::OnLevelUpFinish();
  if (!lasso_) return;
  lasso_->number = number;
  lasso_->power = power;
  lasso_->evolution = evolution;
}

void FlamingLassoSkill::OnEvolutionTriggered() {
  ActiveSkill::OnEvolutionTriggered();
  if (lasso_) lasso_->SetLassoRevolutionImage();
}

Routine FlamingLassoSkill::SkillCoroutine() {
  lasso_->Object().SetActive(true);
  while (true) {
    // Turned anew for each attack, so the first lash points the way the hero faces at that moment.
    lasso_->Object().SetLocalHeading(Player().Object().Heading());
    lasso_->StartLassoEffect();
    StartCooldownAnimation();
    co_yield CoolDownDelay();
  }
}

}  // namespace quarnix
