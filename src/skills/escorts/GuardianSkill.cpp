/*
 * Turns a ring of guardians about the hero, shown in rounds until the skill evolves and from then
 * on kept up for good. The skill pushes its stats into the rotator after a level-up, and the
 * rotator turns them into one local place per guardian in use, which the placing and fly-out steps
 * then share. Number and power must be set before the places are worked out and handed on.
 */
#include "skills/escorts/GuardianSkill.h"

#include "battle/damage/SDamageTrigger.h"
#include "battle/stats/PlayerProperties.h"
#include "core/GameEvent.h"
#include "core/SGameInstance.h"
#include "data/SDataFactory.h"
#include "data/icons/IconManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "skills/ISkillBulletReferences.h"
#include "skills/SkillObjects.h"

namespace quarnix {
namespace {

constexpr float DEFAULT_RADIUS = 3.7f;
constexpr float kLeastRadius = 0.01f, kMostRadius = 100;
constexpr Vec3 kStartPos{0, 0.658f, 0};
constexpr float kFlyOutSeconds = 0.25f;
constexpr Wait kSoundCooldown = GameSeconds(10);

}  // namespace

void SGuardianRotator::SetRadius(float radius) { radius_ = std::clamp(radius, kLeastRadius, kMostRadius); }

// The ring must hold at least one guardian by now, because std::clamp needs an upper bound no
// lower than 1. The clamp also keeps every index into spawnPos_ valid for childObject.
void SGuardianRotator::SetNumber(int number) {
  const int totalNumberOfChild = int(childObject.size());
  number_ = std::clamp(number, 1, totalNumberOfChild);
}

void SGuardianRotator::OnFrame() {
  // The wrap at 360 keeps the heading small, so that float steps stay exact over a long run. At
  // 200 degrees a second a turn takes 1.8 seconds.
  Object().SetLocalHeading(std::fmod(Object().LocalHeading() + rotationSpeed * DeltaTime(), 360.0f));
}

void SGuardianRotator::CalculateCirclePos() {
  spawnPos_.clear();
  for (int i = 0; i < number_; ++i) {
    // With 4 guardians the angles are 0, 90, 180 and 270 degrees; at radius 3.7 the second one
    // stands at (0, 0.658, 3.7).
    const float angle = 2 * kPi * float(i) / float(number_);
    spawnPos_.push_back(kStartPos + Vec3(std::cos(angle), 0, std::sin(angle)) * radius_);
  }
}

// Relies on CalculateCirclePos having just run: guardians past the end of spawnPos_ are the spare
// ones.
void SGuardianRotator::VerifyChild() {
  for (std::size_t i = spawnPos_.size(); i < childObject.size(); ++i)
    childObject[i]->Object().SetActive(false);
}

void SGuardianRotator::RepositionAndEnableChildren() {
  for (std::size_t i = 0; i < spawnPos_.size(); ++i) {
    SceneObject& object = childObject[i]->Object();
    // One that is still flying out would end up at its old place.
    StopTweens(object);
    childObject[i]->power = power;
    object.SetLocalPosition(spawnPos_[i]);
    object.SetActive(true);
  }
}

void SGuardianRotator::EnableSkillWithAnimation() {
  // All guardians start from one point above the centre, whatever place they held before.
  for (std::size_t i = 0; i < spawnPos_.size(); ++i) {
    TweenLocalPosition(childObject[i]->Object(), kStartPos, spawnPos_[i], {.seconds = kFlyOutSeconds});
  }
}

void SGuardianRotator::DisableGuardianChilds() {
  for (std::size_t i = 0; i < spawnPos_.size(); ++i) {
    TweenLocalPosition(childObject[i]->Object(), kStartPos, {.seconds = kFlyOutSeconds});
  }
}

void SGuardianRotator::Clear() {
  for (const Ref<SDamageTrigger>& guardian : childObject) guardian->Object().SetActive(false);
}

void SGuardianRotator::ChangeImage(Picture sprite) {
  for (const Ref<SpriteRenderer>& image : images) image->picture = sprite;
}

void SGuardianRotator::ChangeChildScale(float scale) {
  for (const Ref<SDamageTrigger>& guardian : childObject) guardian->Object().SetLocalScale(scale);
}

void SGuardianRotator::PlaySound() { audioSource->Play(); }

void SGuardianRotator::StopSound() { audioSource->Stop(); }

void SGuardianRotator::PlayerSoundLoop() {
  // Each further level-up of an evolved skill comes here again; the check keeps a second loop from
  // doubling the sound.
  if (!soundCoroutine_.IsRunning()) soundCoroutine_ = StartCoroutine(RepeatSound());
}

Routine SGuardianRotator::RepeatSound() {
  while (true) {
    PlaySound();
    co_yield kSoundCooldown;
  }
}

GuardianSkill::GuardianSkill(SceneObject& container, const ISkillBulletReferences& references)
    : ActiveSkill(SkillType::Guardian),
      objectContainer_(container),
      rotatorPrefab_(references.GuardianRotator) {
  // A change of the radius bonus reaches the ring through this event, without a level-up of this
  // skill.
  Events().OnInfluenceSkillLevelUp.Add(this, &GuardianSkill::ChangeRotatorRadius);
}

void GuardianSkill::SpawnSkillObjects() {
  // Spawned switched off, so that nothing shows until ShowRing.
  guardianRotator_ =
      Instantiate(rotatorPrefab_, {.parent = objectContainer_.Get(), .position = Vec3(0), .inactive = true});
}

void GuardianSkill::StartSkillCoroutine() {
  // An evolved ring stays on, so the loop that would switch it off must not start again.
  if (!evolution) ActiveSkill::StartSkillCoroutine();
}

void GuardianSkill::DestroySkillObject() {
  if (guardianRotator_) DestroySoon(guardianRotator_->Object());
}

void GuardianSkill::OnLevelUpFinish() {
  ActiveSkill::OnLevelUpFinish();
  if (!guardianRotator_) return;
  // Power goes first, since ChangeRotatorRadius copies it to the guardians; the number also has to
  // be in place before the ring is divided.
  guardianRotator_->power = power;
  guardianRotator_->SetNumber(number);
  guardianRotator_->rotationSpeed = rotateSpeed;
  ChangeRotatorRadius();
  if (!evolution) return;

  // The loop may be in its cooldown with the ring off, so it is stopped first and the ring is then
  // shown regardless.
  StopCoroutineSkill();
  guardianRotator_->ChangeImage(GameInstance().iconManager->GetEvolutionSkillIcon(skillType));
  ShowRing();
  guardianRotator_->PlayerSoundLoop();
}

Routine GuardianSkill::SkillCoroutine() {
  while (true) {
    // Read anew each round, so a changed scale shows from the next round on.
    guardianRotator_->ChangeChildScale(projectileScale);
    ShowRing();
    guardianRotator_->PlaySound();
    co_yield CalculateDuration();
    guardianRotator_->Object().SetActive(false);
    guardianRotator_->StopSound();
    co_yield CoolDownDelay();
  }
}

Wait GuardianSkill::CalculateDuration() const {
  // The bonus is a fraction: 4 seconds with a bonus of 0.25 last 5.
  return GameSeconds(DataFactory().GetExistentTime(skillType, level) *
                     (1 + GetPlayerProperties().skillDurationPercentage));
}

void GuardianSkill::ChangeRotatorRadius() {
  if (!guardianRotator_) return;
  // The order matters: the places need the radius, and both later steps need the places. A bonus
  // of 0.2 gives a radius of 4.44.
  guardianRotator_->SetRadius(DEFAULT_RADIUS * (1 + GetPlayerProperties().skillRadiusPercentage));
  guardianRotator_->CalculateCirclePos();
  guardianRotator_->VerifyChild();
  guardianRotator_->RepositionAndEnableChildren();
}

void GuardianSkill::ShowRing() {
  guardianRotator_->Object().SetActive(true);
  guardianRotator_->EnableSkillWithAnimation();
}

}  // namespace quarnix
