/*
 * Drones follow the hero and call rockets down around him. The skill's coroutine fires spaced
 * volleys until it evolves, and after that two strikes per step that sweep round in opposite
 * directions without a cooldown. A strike is a pooled SRocketFX with its own sequence: the
 * indicator shrinks and brightens, the rocket flies from the drone to it, and on arrival the
 * explosion and its collider are switched on for half a second. BlackDroneSkill reuses all this
 * with its own type, prefab, start angle and angle arithmetic.
 */
#include "skills/escorts/DroneSkills.h"

#include "battle/arena/NeighbourPositions.h"
#include "battle/damage/SDamageTrigger.h"
#include "battle/player/SPlayer.h"
#include "core/SGameInstance.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/math/Curve.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "skills/ISkillBulletReferences.h"

namespace quarnix {
namespace {

constexpr float kEvolutionScale = 1.2f;

constexpr Color kIndicatorColor = Color::Hex(0x00FF27);
constexpr float kIndicatorSeconds = 0.3f;
constexpr float kIndicatorStartScale = 2.2f;
constexpr Wait kExplosionExistent = GameSeconds(0.5f);

constexpr int kFullTurn = NeighbourPositions::kDirectionCount, kHalfTurn = kFullTurn / 2;
constexpr int kSweepStep = 3;
constexpr float kVolleyDistance = 5, kSweepDistance = 4.5f;
constexpr float kLeastScatter = 0.6f, kMostScatter = 0.8f;
constexpr Wait kRocketShootingDelay = GameSeconds(0.05f);
constexpr PoolSize kPoolSize{.growStep = 20, .readyMade = 100};

// Adds one turn at most, so the angle must not lie below -kFullTurn. Three quarters of a turn
// below 0 becomes one quarter.
int NotNegative(int angle) { return angle < 0 ? angle + kFullTurn : angle; }

}  // namespace

void SDrone::ChangeToEvolutionSprite() {
  droneImage->picture = evolutionSprite;
  droneImage->Object().SetLocalScale(kEvolutionScale);
}

void SRocketFX::OnCreated() {
  // Kept before any animation runs, so that each reuse scales from the original size and not from
  // what the last one left.
  indicatorScale_ = targetIndicator->Object().LocalScale();
  rocket->target = targetIndicator->Object();
  rocket->OnTargetReached = {this, &SRocketFX::TriggerExplosion};
}

void SRocketFX::OnEnabled() {
  SetExploded(false);
  StartCoroutine(TriggerAnimation());
}

// By hand rather than by tweens, since an evolved drone starts forty of these a second.
Routine SRocketFX::TriggerAnimation() {
  const auto show = [this](float share) {
    const float scale = Lerp(kIndicatorStartScale, 1.0f, Curve(Ease::Out)(share));
    targetIndicator->Object().SetLocalScale(indicatorScale_ * scale);
    targetIndicator->color = kIndicatorColor.WithAlpha(share);
  };
  for (float seconds = 0; seconds < kIndicatorSeconds; seconds += DeltaTime()) {
    show(seconds / kIndicatorSeconds);
    co_yield NextFrame();
  }
  // The loop ends at or past 0.3 seconds without having shown a share of 1, so the end state is
  // set here: normal scale, full alpha.
  show(1);
  DisplayRocket();
}

void SRocketFX::DisplayRocket() {
  // The drone's position is read only now, after the indicator has closed in, so the rocket leaves
  // from where the drone is by then.
  Launch(*rocket, drone->Position(), HeadingOf(GameInstance().neighbourPositions->GetNeighbourPos(1)));
}

void SRocketFX::TriggerExplosion() {
  SetExploded(true);
  DelayCallAction(&SRocketFX::Hide, kExplosionExistent);
}

void SRocketFX::SetExploded(bool exploded) {
  damageCollider->SetEnabled(exploded);
  explosion->SetActive(exploded);
  targetIndicator->SetVisible(!exploded);
}

WhiteDroneSkill::WhiteDroneSkill(const ISkillBulletReferences& references)
    : WhiteDroneSkill(SkillType::WhiteDrone, references.WhiteDrone, references.RocketFx, 0) {}

WhiteDroneSkill::WhiteDroneSkill(SkillType type, Template<SDrone> drone, Template<SRocketFX> rocket,
                                 int startAngle)
    : PooledSkill(type),
      dronePrefab_(std::move(drone)),
      rocketPool_(*this, std::move(rocket), kPoolSize),

      startAngle_(startAngle) {}

void WhiteDroneSkill::SpawnSkillObjects() {
  drone_ = Instantiate(dronePrefab_, {.position = PlayerPosition()});
  drone_->target = Player().Object();
  PooledSkill::SpawnSkillObjects();
}

void WhiteDroneSkill::OnEvolutionTriggered() {
  ActiveSkill::OnEvolutionTriggered();
  drone_->ChangeToEvolutionSprite();
}

Routine WhiteDroneSkill::SkillCoroutine() {
  while (!evolution) {
    // Fixed for the whole volley, so a level-up in the middle cannot change the spacing. Evolution
    // too is noticed only when the loop tests it again, after the cooldown.
    const int rockets = number;
    for (int i = 0; i < rockets; ++i) {
      if (i > 0) co_yield kRocketShootingDelay;
      CallInRocket(CalculateOrigionAngle(startAngle_, Degree() / rockets, i), kVolleyDistance);
      drone_->PlayLaunchSound();
      UpdatePositionIndex();
    }
    startAngle_ = RecaculateStartAngle(startAngle_, Degree());
    co_yield CoolDownDelay();
  }
  while (true) {
    CallInRocket(neighbourPositionsIndex_, kSweepDistance);
    CallInRocket(neighbourPositionsIndexReverse_, kSweepDistance);
    drone_->PlayLaunchSound();
    UpdatePositionIndex();
    co_yield kRocketShootingDelay;
  }
}

int WhiteDroneSkill::Degree() const { return kHalfTurn; }

int WhiteDroneSkill::RecaculateStartAngle(int currentStartAngle, int degree) const {
  return (currentStartAngle + degree) % kFullTurn;
}

void WhiteDroneSkill::CallInRocket(int angle, float distance) {
  SRocketFX& strike = *rocketPool_.GetObject();
  strike.damageTrigger->power = power;
  strike.drone = drone_->droneImage->Object();
  const Vec3 scatter = Neighbours().GetNeighbourPos(RulesRandom().Range(kLeastScatter, kMostScatter));
  Launch(strike, PlayerPosition() + Neighbours().GetPosition(angle, distance) + scatter);
}

void WhiteDroneSkill::UpdatePositionIndex() {
  neighbourPositionsIndex_ = (neighbourPositionsIndex_ + kSweepStep) % kFullTurn;
  neighbourPositionsIndexReverse_ -= kSweepStep;
  // The forward index carries its remainder over, while this one restarts from the last direction:
  // 1 goes to -2 and then to kFullTurn - 1.
  if (neighbourPositionsIndexReverse_ < 0) neighbourPositionsIndexReverse_ = kFullTurn - 1;
}

BlackDroneSkill::BlackDroneSkill(const ISkillBulletReferences& references)
    : WhiteDroneSkill(SkillType::BlackDrone, references.BlackDrone, references.RocketFx, kFullTurn) {}

int BlackDroneSkill::Degree() const { return kFullTurn; }

int BlackDroneSkill::CalculateOrigionAngle(int startAngle, int angle, int i) const {
  // Counts down from the start angle: with 4 rockets and a start of 0, the shots lie at 0, then at
  // three quarters, half and one quarter of a turn.
  return NotNegative(startAngle - angle * i);
}

int BlackDroneSkill::RecaculateStartAngle(int currentStartAngle, int degree) const {
  return NotNegative(currentStartAngle - degree);
}

}  // namespace quarnix
