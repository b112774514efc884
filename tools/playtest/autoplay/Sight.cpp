/*
 * Turns the physics world around the hero into a Sight for steering. Look first ages the
 * remembered positions, then gathers enemies, prizes and walls within range, leaving out most of
 * what the camera does not show. The speed of a threat is worked out from where its collider was
 * at the look before, so at the first look everything seems to stand still. The range queries
 * share one buffer.
 */
#include "playtest/autoplay/Sight.h"

#include "battle/alien/SNewBoss.h"
#include "battle/drops/Items.h"
#include "battle/player/SPlayer.h"
#include "core/Layer.h"
#include "core/SGameInstance.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics/Physics.h"
#include "skills/boss/AttackEffects.h"
#include "skills/boss/Bombs.h"
#include "skills/boss/Poison.h"
#include "skills/controller/SkillDataController.h"

namespace quarnix {
namespace {

/// Nobody keeps track of more than this many things of a kind.
constexpr size_t kMostNoticed = 60;
constexpr float kRange = 16, kBossRange = 60;
/// Anything that seems faster has been taken from its pool anew.
constexpr float kFastest = 20;
constexpr float kRedCircleRadius = 1.8f;

bool IsOnScreen(Vec3 point) {
  constexpr float kOverhang = 0.03f;
  return Rect{Vec2(-kOverhang), Vec2(1 + kOverhang)}.Contains(Camera::Main()->WorldToViewport(point));
}

float WorthOf(const SceneObject& item, const PlayerProperties& hero) {
  if (item.Get<SExpItem>() || item.Get<SCoinItem>()) return 1;
  if (item.Get<SSkillChest>()) return 25;
  // Worth nothing at full health and 30 at a quarter, which is more than a chest.
  if (item.Get<SHealthItem>()) return 40 * (1 - hero.health / hero.maxHealth);
  return 8;
}

/// A boss's lanes and lines are the marks on the ground that start at it.
void SeeLanes(Sight& sight, const SceneObject& boss) {
  for (const Ref<SpriteRenderer>& mark : boss.GetAllInChildren<SpriteRenderer>()) {
    if (!mark->IsActiveAndEnabled() || mark->layer != SortingLayer::GroundMarks || !mark->size) continue;
    const SceneObject& lane = mark->Object();
    // The sprite's x runs along the lane: a mark of 10 by 2 becomes a box 2 wide and 10 long,
    // centred 5 ahead of the mark.
    const Vec3 size(mark->size->y, 2, mark->size->x);
    sight.dangerZones.push_back(
        Shape::Box(lane.Position() + lane.Forward() * (size.z / 2), size, lane.Heading()));
  }
}

void SeeRedCircles(Sight& sight) {
  for (const SceneObject* root : CurrentScene().Roots()) {
    if (root->Name() != "BossHazards") continue;
    for (const SceneObject* hazard : root->Children()) {
      if (!hazard->IsActive() || !IsOnScreen(hazard->Position())) continue;
      if (hazard->Get<SBossThunderFX>() || hazard->Get<SBomb>() || hazard->Get<SPoisonSwam>()) {
        sight.dangerZones.push_back(Shape::Sphere(Flat(hazard->Position()), kRedCircleRadius));
      }
    }
  }
}

}  // namespace

Sight Eyes::Look() {
  const SPlayer& player = *ServiceAccess::GameInstance().player;
  const Vec3 hero = player.Position();
  sinceLastLook_ = GetTime().Now() - std::exchange(lastLook_, GetTime().Now());
  // Has to come before the first VelocityOf, which compares the two maps. A collider that is
  // missing from one look is forgotten.
  before_ = std::exchange(now_, {});

  const bool hasDagger =
      ServiceAccess::GameInstance().skillDataController->GetCurrentSkillLevel(SkillType::Dagger) > 0;
  Sight sight{OnGround(hero), player.playerProperties.speed, OnGround(player.Object().Forward()), !hasDagger};
  SeeEnemies(sight, hero);
  sawBoss_ = sight.boss.has_value();
  SeePrizes(sight, hero);
  for (const Collider* wall : Near(hero, Layer::Wall, kRange)) sight.walls.push_back(wall->WorldShape());
  return sight;
}

void Eyes::SeeEnemies(Sight& sight, Vec3 hero) {
  for (const Collider* body : Near(hero, Layer::Alien, kBossRange)) {
    const Shape shape = body->WorldShape();
    const bool isBoss = body->Object().Get<SNewBoss>();
    if (isBoss) {
      // Set ahead of the screen check, so a boss within range but out of view is still known and
      // counts as in play.
      sight.boss = OnGround(shape.centre);
      SeeLanes(sight, body->Object());
    }
    // Asked before the screen check because it also records the position; otherwise a body that
    // has just come into view would seem to stand still.
    const Vec2 velocity = VelocityOf(*body);
    if (!IsOnScreen(shape.centre)) continue;
    const Vec2 toHero = Normalized(sight.hero - OnGround(shape.centre));
    // 0.8 allows a course of up to about 37 degrees off the straight line to the hero.
    const bool chases = !isBoss && glm::dot(Normalized(velocity), toHero) > 0.8f;
    sight.threats.push_back({OnGround(shape.centre), velocity, shape.radius, chases, isBoss});
  }
  if (sight.boss) SeeRedCircles(sight);

  for (const Collider* attack : Near(hero, Layer::EnemyAttack, kRange)) {
    const Shape shape = attack->WorldShape();
    const Vec2 velocity = VelocityOf(*attack);
    if (!IsOnScreen(shape.centre)) continue;
    // A box becomes fixed ground to avoid and its speed is dropped, while a round attack is
    // followed as a moving threat.
    if (shape.isBox) {
      sight.dangerZones.push_back(shape);
    } else {
      sight.threats.push_back({OnGround(shape.centre), velocity, shape.radius});
    }
  }
}

void Eyes::SeePrizes(Sight& sight, Vec3 hero) {
  const PlayerProperties& stats = ServiceAccess::GameInstance().player->playerProperties;
  for (const Collider* item : Near(hero, Layer::Item, kRange)) {
    // Chests have their arrows at the edge of the screen.
    if (!IsOnScreen(item->Position()) && !item->Object().Get<SSkillChest>()) continue;
    sight.prizes.push_back({OnGround(item->Position()), WorthOf(item->Object(), stats)});
  }
}

// The span points into found_, so it holds only until the next call, and a loop over it must not
// call Near again. The buffer's 60 places limit what one query can give.
std::span<Collider*> Eyes::Near(Vec3 centre, Layer layer, float range) {
  found_.resize(kMostNoticed);
  return std::span(found_).first(GetPhysics().OverlapSphere(centre, range, layer, found_));
}

// Moving 0.6 in 0.15 seconds gives a speed of 4, while a jump of 6 would give 40 and so counts as
// rest. The maps use the pointers only as keys, so a collider that has gone since the last look is
// not read.
Vec2 Eyes::VelocityOf(const Collider& collider) {
  const Vec2 position = now_[&collider] = OnGround(collider.Position());
  const auto earlier = before_.find(&collider);
  // Also covers two looks at the same game time, which would divide by zero.
  if (earlier == before_.end() || sinceLastLook_ <= 0) return Vec2(0);
  const Vec2 velocity = (position - earlier->second) / float(sinceLastLook_);
  return glm::length(velocity) < kFastest ? velocity : Vec2(0);
}

}  // namespace quarnix
