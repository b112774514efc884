/*
 * Carries an item from its drop to the hero. Enabling it resets the state left by its last use;
 * touching the magnet starts a short hop, after which ItemMotion homes in frame by frame until
 * contact with the hero collects the item and switches it off. Limited items also keep their
 * counter in step through the enable and disable hooks.
 */
#include "battle/drops/Item.h"

#include "battle/player/SPlayer.h"
#include "core/SGameInstance.h"
#include "core/Tag.h"
#include "core/sound/SSoundController.h"
#include "data/config/Enums.h"
#include "engine/physics/Collider.h"
#include "engine/time/Time.h"

namespace quarnix {
namespace {

constexpr float kHopSeconds = 0.3f;
constexpr float kHopDistance = 0.5f;
constexpr Vec3 kHopRise{0, 1, 0};
constexpr float kPickUpVolume = 0.5f;
/// Degrees a frame.
constexpr float kRotationMedium = 1.5f, kRotationSlow = 1;

}  // namespace

void ItemMotion::Settle(float seconds) { Begin(Phase::Settling, seconds); }

void ItemMotion::Fly(Vec3 hop) {
  hopStart_ = Position();
  hopEnd_ = hopStart_ + hop;
  Begin(Phase::Hopping, kHopSeconds);
}

void ItemMotion::Begin(Phase phase, float seconds) {
  phase_ = phase;
  secondsLeft_ = seconds;
  SetEnabled(true);
}

void ItemMotion::OnFrame() {
  secondsLeft_ -= DeltaTime();
  switch (phase_) {
    case Phase::Settling:
      if (secondsLeft_ > 0) break;
      item->SetSolid(false);
      SetEnabled(false);
      break;
    case Phase::Hopping:
      // The fraction falls from 1 to 0, so the item goes from start to end: with 0.15 of the 0.3
      // seconds left it is halfway. Clamping stops a long frame from overshooting.
      Object().SetPosition(Lerp(hopEnd_, hopStart_, Clamp01(secondsLeft_ / kHopSeconds)));
      if (secondsLeft_ <= 0) ActiveTrigger();
      break;
    case Phase::Homing:
      if (const Ref<SPlayer>& player = ServiceAccess::GameInstance().player) {
        Object().SetPosition(MoveTowards(Position(), player->Position(), item->Speed() * DeltaTime()));
      }
      break;
  }
}

void Item::ActiveTransition() {
  if (triggerTransition_) return;
  BeginTriggered();
  motion->Fly(kHopDistance * Normalized(Position() - GameInstance().player->Position()) + kHopRise);
}

void Item::BeginTriggered() {
  triggerTransition_ = true;
  // The hop replaces any settling phase, which would otherwise have switched the collider off
  // later.
  SetSolid(false);
}

void Item::SetSolid(bool solid) {
  preventOverlapCollider->SetEnabled(solid);
  preventOverlapCollider->Object().Get<Body>()->SetEnabled(solid);
}

void Item::AudioPickUp() const {
  if (pickUpAudio) SoundController().PlayOneShot(pickUpAudio, AudioType::Item, kPickUpVolume);
}

void Item::OnEnabled() {
  // Cleared before the last step, where ActiveTransition would otherwise return at once for a
  // reused item.
  triggerTransition_ = false;
  SetSolid(true);
  motion->SetEnabled(false);
  if (settleSeconds > 0) motion->Settle(settleSeconds);
  if (transitionOnEnable) ActiveTransition();
}

void Item::OnTriggerEnter(Collider& other) {
  if (Tag::ComparePlayerTag(other)) {
    OnPlayerCollided();
    Object().SetActive(false);
  } else if (other.HasTag(Tag::MAGNET)) {
    ActiveTransition();
  }
}

void LimitedItem::OnEnabled() {
  Item::OnEnabled();
  if (!collectibleCounter) return;
  // Counted first, because the check compares the new count with the limit.
  ++collectibleCounter->NumberOfItems[ToIndex(type_)];
  collectibleCounter->CheckItemAvailable(type_, ICollectibleCounter::MaxAmountOf(type_));
}

void LimitedItem::OnDisabled() {
  if (collectibleCounter) --collectibleCounter->NumberOfItems[ToIndex(type_)];
}

void ItemRotation::OnFrame() {
  const float degreesPerFrame = rotationType == RotationType::Medium ? kRotationMedium : kRotationSlow;
  const float heading = std::fmod(Object().LocalHeading() + degreesPerFrame * GetTime().Scale(), 360.0f);
  Object().SetLocalHeading(heading);
  // Edge on, at 90 degrees, the width is down to `thickness`; the bob peaks at 45 and 225 degrees,
  // twice a turn.
  Object().SetLocalScale({Lerp(thickness, 1.0f, std::abs(std::cos(Radians(heading)))), 1, 1});
  Object().SetLocalPosition(restPosition_ + Vec3(0, bobHeight * std::sin(Radians(2 * heading)), 0));
}

}  // namespace quarnix
