/*
 * Brings tutorial hands and their controls together through keys in TutorialController. A control
 * registers itself when it is created, and the follower looks it up, hides without it and moves
 * onto it. The walking hint works apart from them and ends at the first joystick touch.
 */
#include "progression/tutorial/TutorialPointers.h"

#include "core/GameEvent.h"
#include "core/SGameInstance.h"
#include "engine/widgets/Widget.h"

namespace quarnix {

void STutorialPoint::OnCreated() {
  GameInstance().tutorialController->AddHandPointTransform(handPointType, Object());
}

void SSnapTutorialPosition::OnAfterFrame() {
  constexpr float kPatienceSeconds = 1.5f;
  constexpr double kSnapInterval = 0.2;
  // Asked again in each frame while it is empty, so the control may appear after the hand.
  if (!pointedObject)
    pointedObject = GameInstance().tutorialController->GetHandPointTransform(handPointTransform);

  const bool isInSight = pointedObject && pointedObject->IsActiveInHierarchy();
  for (const Ref<Widget>& follower : snappedTransform) follower->SetVisible(isInSight);
  if (!isInSight) {
    secondsWithoutTarget_ += DeltaTime(TimeBase::Real);
    if (secondsWithoutTarget_ < kPatienceSeconds) return;
    // Starting over makes the event come again after another 1.5 seconds without a target.
    secondsWithoutTarget_ = 0;
    return onTargetMissing();
  }

  secondsWithoutTarget_ = 0;
  // The due time starts at 0, so the first move does not wait for an interval.
  if (GetTime().Now(TimeBase::Game) < time_) return;
  time_ += kSnapInterval;
  const Vec2 place = Widget::Of(*pointedObject).Place();
  for (const Ref<Widget>& follower : snappedTransform) follower->SetPlace(place);
}

void SControlTutorial::OnFirstFrame() {
  Events().OnJoystickTouched.Add(this, &SControlTutorial::OnPointerDown);
}

void SControlTutorial::OnPointerDown() {
  // Removed before the callback runs, so that further touches cannot repeat it.
  Events().OnJoystickTouched.Remove(this);
  TouchControlTutorial();
  Object().SetActive(false);
}

}  // namespace quarnix
