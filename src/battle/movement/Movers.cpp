#include "battle/movement/Movers.h"

#include "battle/stats/PlayerProperties.h"
#include "core/BehaviourUtility.h"
#include "engine/graphics/Renderer.h"

namespace quarnix {
namespace {

// Squared distances.
constexpr float kNearTarget = 1.5f;
constexpr float kOnTarget = 0.1f;
constexpr float kOnDestination = 1e-10f;

constexpr float kSmoothSeconds = 0.7f;
/// A figure that heads almost straight up or down keeps its side, rather than flicker.
constexpr float kLeastSideways = 0.15f;

float Squared(Vec3 v) { return glm::dot(v, v); }

}  // namespace

void SSkillBulletMovement::OnEnabled() {
  const PlayerProperties& player = GetPlayerProperties();
  Object().Translate(offset);
  speed = baseSpeed * (1 + (player.bulletSpeed + player.projectileSpeedPercentage) / 100);
}

void SCurveMovement::OnFrame() {
  // Things only turn in the ground plane, so a difference in height must not keep it from arriving.
  const Vec3 direction = Flat(target->Position() - Position());
  const float distance = Squared(direction);
  if (distance > kNearTarget) {
    Object().TurnTowards(direction, rotateSpeed * DeltaTime());
    Advance();
    Advance();
    return;
  }

  // A long frame must not carry it to and fro across the target.
  Object().SetForward(direction);
  Object().SetPosition(MoveTowards(Position(), Position() + direction, speed * DeltaTime()));
  if (distance > kOnTarget) return;
  OnTargetReached();
  Object().SetActive(false);
}

void SBezierMovement::OnEnabled() {
  t_ = 0;
  eventTriggered_ = false;
}

void SBezierMovement::OnFrame() {
  if (t_ < 1 && Squared(targetTransform->Position() - destinationPoint) >= kOnDestination) {
    t_ += speed * DeltaTime();
    targetTransform->SetPosition(
        BehaviourUtility::GetPointInBezier(startPoint, startHandle, destinationHandle, destinationPoint, t_));
  } else if (!std::exchange(eventTriggered_, true)) {
    DestinationReachedEvent();
  }
}

void SSmoothFollower::OnFrame() {
  if (!target) return;
  const float seconds = DeltaTime();
  const float stiffness = 2 / kSmoothSeconds;
  const float decay = std::exp(-stiffness * seconds);
  const Vec3 goal = target->Position();
  const Vec3 gap = Position() - goal;
  const Vec3 drift = (velocity_ + gap * stiffness) * seconds;
  velocity_ = (velocity_ - drift * stiffness) * decay;
  Object().SetPosition(goal + (gap + drift) * decay);
}

void SLookAt::OnFrame() {
  if (target && target->IsActive()) Object().LookAt(target->Position() + offset);
}

void SFaceHeading::OnAfterFrame() {
  const float sideways = Object().Forward().x;
  if (std::abs(sideways) > kLeastSideways) figure_->flipX = sideways < 0;
}

}  // namespace quarnix
