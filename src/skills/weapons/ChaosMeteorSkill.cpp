/*
 * Drops meteors from a pool in endless rounds: scattered around the hero at first, in a ring once
 * evolved. The skill's coroutine picks the spots, and DropMeteor prepares and launches a meteor.
 * From there each meteor runs its own routine: it falls, lands, burns and switches itself off.
 * Only the picture falls; the object stands on its landing spot from the start.
 */
#include "skills/weapons/ChaosMeteorSkill.h"

#include "battle/arena/NeighbourPositions.h"
#include "battle/damage/ZonePowers.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"
#include "skills/ISkillBulletReferences.h"

namespace quarnix {
namespace {

// Where the picture starts, relative to the landing spot. The sideways part makes it fall at a
// slant.
constexpr Vec3 kRandomPositionStartDrop{-6, 30, 0};
constexpr Wait kTimeBurningChaos = GameSeconds(3), kTimeBurningEvolution = GameSeconds(5);

constexpr int kFullTurn = NeighbourPositions::kDirectionCount;
constexpr int kNearest = 2, kFurthest = 5;
constexpr int kLeastTurn = 60, kMostTurn = 89;

constexpr int kRingMeteors = 12;
constexpr float kRingRadius = 5;
constexpr Wait kEvolutionDelay = GameSeconds(0.1f);
/// The hours of the clock in which two rings in a row are filled.
constexpr int kRandomIndexs[] = {0, 10, 2, 1, 5, 3, 8, 7, 6, 9, 11, 4, 1, 9, 7, 3, 5, 6, 10, 11, 2, 8, 0, 4};

constexpr PoolSize kPoolSize{.growStep = 10, .readyMade = 20};

}  // namespace

void SChaosMeteor::SetRadius(float radius) {
  // Zone and drawing have to change together: a radius of 0.7 is twice kDrawnRadius, so the fire
  // is drawn at scale 2.
  damageZone->radius = radius;
  burningChaosMeteorFX->SetLocalScale(radius / kDrawnRadius);
}

Wait SChaosMeteor::TimeBurning() const { return evolution ? kTimeBurningEvolution : kTimeBurningChaos; }

// Reads `evolution`, so the flag must be set before the object is enabled.
void SChaosMeteor::OnEnabled() {
  chaosMeteorImage->picture = evolution ? evolutionIcon : regularIcon;
  blast.Show(evolution);
  fire.Show(evolution);
  // Lasts as long as the first wait in FallAndBurn, so the rock arrives just as the blast appears.
  TweenLocalPosition(chaosMeteorImage->Object(), kRandomPositionStartDrop, Vec3(0),
                     {.seconds = kTimeFallChaos.seconds});
}

Routine SChaosMeteor::FallAndBurn() {
  co_yield kTimeFallChaos;
  ExplosionChaosMeteor();
  co_yield TimeBurning();
  // Brings the rock back and hides the effects. Otherwise the pooled meteor's next fall would
  // begin with the ground already burning.
  SetLanded(false);
  Object().SetActive(false);
}

void SChaosMeteor::BurningChaosMeteor() const {
  (evolution ? blast.evolved : blast.regular)->SetActive(false);
}

void SChaosMeteor::SetLanded(bool landed) {
  chaosMeteorImage->Object().SetActive(!landed);
  explosionChaosMeteorFX->SetActive(landed);
  burningChaosMeteorFX->SetActive(landed);
}

ChaosMeteorSkill::ChaosMeteorSkill(const ISkillBulletReferences& references)
    : PooledSkill(SkillType::ChaosMeteor), chaosMeteorPool_(*this, references.ChaosMeteor, kPoolSize) {}

void ChaosMeteorSkill::OnLevelUpFinish() {
  ActiveSkill::OnLevelUpFinish();
  ZonePowers::Get().burningField = power;
}

Routine ChaosMeteorSkill::SkillCoroutine() {
  int direction = RulesRandom().Range(0, kFullTurn);
  std::size_t currentIndex = 0;
  while (true) {
    if (evolution) {
      // Read once, so the ring stays round although the hero may walk on during its 1.1 seconds.
      const Vec3 centre = PlayerPosition();
      for (int i = 0; i < kRingMeteors; ++i) {
        if (i > 0) co_yield kEvolutionDelay;
        // The index outlives the ring: the second ring reads entries 12 to 23, the third starts
        // over at 0. Hour 3 lies a quarter of a turn round.
        const int hour = kRandomIndexs[currentIndex++ % std::size(kRandomIndexs)];
        DropMeteor(centre + Neighbours().GetPosition(hour * kFullTurn / kRingMeteors, kRingRadius), true);
      }
    } else {
      for (int i = 0; i < number; ++i) {
        if (i > 0) co_yield kShootingDelay;
        const auto distance = float(RulesRandom().Range(kNearest, kFurthest + 1));
        DropMeteor(PlayerPosition() + Neighbours().GetPosition(direction, distance), false);
        // Turning on from the last direction, instead of rolling a new one, spreads successive
        // meteors. The direction carries over into the next round.
        direction = (direction + RulesRandom().Range(kLeastTurn, kMostTurn + 1)) % kFullTurn;
      }
    }
    co_yield CoolDownDelay();
  }
}

void ChaosMeteorSkill::DropMeteor(Vec3 position, bool evolved) {
  SChaosMeteor& meteor = *chaosMeteorPool_.GetObject();
  meteor.SetRadius(projectileScale);
  meteor.evolution = evolved;
  Launch(meteor, position);
  meteor.TriggerAffectChaosMeteor();
}

}  // namespace quarnix
