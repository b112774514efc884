/*
 * Builds the daggers, the lasso, the bullets and the chaos meteor, each as a root object whose
 * skill component is given references to its triggers, pictures and effects. Daggers and bullets
 * come in variants made by one function template each, while the lasso and the meteor are single
 * objects that hold what both stages need. Parts that must wait for their moment, such as the
 * lashes and the meteor's explosion and fire, are hidden children. AddWeaponTemplates stores the
 * builders, which run when a template is called with a scene.
 */
#include "battle/movement/Movers.h"
#include "core/Tag.h"
#include "scenes/skills/SkillParts.h"
#include "skills/weapons/ChaosMeteorSkill.h"
#include "skills/weapons/DaggerSkill.h"
#include "skills/weapons/FlamingLassoSkill.h"
#include "skills/weapons/GunslingerRifleSkill.h"

namespace quarnix::skill_parts {
namespace {

// Type and flag are independent: the type decides whether the dagger splits, while the flag
// changes the name, picture handling and trail and is not stored in the component.
// AddWeaponTemplates uses all four pairings.
template <class Dagger>
Ref<Dagger> BuildDagger(Scene& scene, Picture picture, bool evolved) {
  SceneObject& object = scene.Create(evolved ? "Shuriken" : "Dagger");
  const auto dagger = object.Add<Dagger>();
  // Tall, since the pieces of a split dagger fly higher than a whole one.
  object.Add<BoxCollider>(Layer::PlayerAttack, Vec3(0.45f, 2, 0.8f));
  // AddStrike would bring a round trigger, so with a box the sparks and the damage are added by
  // hand, and in this order.
  AddHitSparks(object);
  dagger->damageTrigger = AddDamage(object, SkillType::Dagger, {.hurt = "hit_blade"});
  dagger->lookAt = object.Add<SLookAt>();
  dagger->skillBulletMovement = object.Add<SSkillBulletMovement>();
  dagger->launchSounds = {"dagger_1", "dagger_2", "dagger_3"};

  // A shuriken has no front, so it spins instead of pointing along its flight. At 1400 degrees a
  // second it makes almost four turns a second.
  const auto image = evolved ? AddSpinningImage(object, picture, 1400) : AddPointedImage(object, picture);
  image->Object().SetLocalScale(1.15f);
  AddTrail(image->Object(), GlowOf(evolved), evolved ? 0.55f : 0.3f, 0.16f);
  return dagger;
}

// Adds one hidden lash that points along the heading, in degrees. Its centre lies 1.9 from the
// lasso and the box is 4 long, so it reaches from 0.1 behind the lasso's centre to 3.9 ahead and
// leaves no gap next to it.
void AddLash(SLasso& lasso, float heading) {
  constexpr float kLength = 4, kWidth = 2.2f, kRestDistance = 1.9f;
  SceneObject& lash = AddHiddenChild(lasso.Object(), "Lash");
  lash.SetLocalHeading(heading);
  lash.SetLocalPosition(DirectionOf(heading) * kRestDistance);
  lash.Add<BoxCollider>(Layer::PlayerAttack, Vec3(kWidth, 2, kLength));
  AddHitSparks(lash);
  // Each lash adds one entry here but two to lassoImages, the flames and then the picture. Lash i
  // therefore owns images 2i and 2i + 1: the third lash, at index 2, has images 4 and 5. Code that
  // pairs the lists depends on this.
  lasso.lassoChildObject.push_back(
      AddDamage(lash, SkillType::FlamingLasso, {.hurt = "hit_whip", .kill = "alien_splat"}));

  const auto flames = lash.Add<ParticleSystem>(ParticleStyle{.picture = "effects/glow",
                                                             .burst = 1,
                                                             .lifetime = 0.25f,
                                                             .size = 3.6f,
                                                             .color = kWhite.WithAlpha(0.55f),
                                                             .additive = true});
  // A second layer in the same particle system, so that glow and flames share one entry in
  // lassoImages and take one colour together.
  flames->Add({.picture = "effects/flame",
               .burst = 9,
               .rate = 40,
               .lifetime = {0.12f, 0.2f},
               .size = {0.35f, 0.6f},
               .endScale = 0.5f,
               .radius = 1.1f,
               .speed = {3, 8},
               .arc = 70,
               .rise = {2, 5},
               .additive = true});
  flames->color = kRegularGlow;
  lasso.lassoImages.push_back(flames);
  const auto image =
      lash.Add<SpriteRenderer>("projectiles/lasso", SpriteStyle{.layer = SortingLayer::Effects,
                                                                .size = Vec2(kLength + 0.4f, kWidth),
                                                                .flat = true,
                                                                .pointsForward = true});
  image->order = 1;
  lasso.lassoImages.push_back(image);
}

// The headings form four opposite pairs: 0 with 180, 25 with 205, 335 with 155 and 90 with 270.
// Their order is also the order of lassoChildObject, so moving a heading changes which lash an
// index means.
Ref<SLasso> BuildLasso(Scene& scene) {
  const auto lasso = scene.Create("Lasso").Add<SLasso>();
  lasso->evolutionColor = kEvolvedGlow;
  // Close together, so that a boss ahead or behind takes several lashes.
  for (const float heading : {0.0f, 180.0f, 25.0f, 205.0f, 335.0f, 155.0f, 90.0f, 270.0f})
    AddLash(*lasso, heading);
  return lasso;
}

template <class Bullet>
Ref<Bullet> BuildBullet(Scene& scene, Picture picture, Color glow) {
  SceneObject& object = scene.Create("Bullet");
  const auto bullet = object.Add<Bullet>();
  bullet->speed = 19;
  bullet->damageTrigger = AddStrike(object, 0.35f, SkillType::ShotGun, {.hurt = "hit_bullet"});
  bullet->shootSound = "rifle_shot";
  bullet->volume = 0.4f;
  // Picture and trail both sit at the bullet's own position and not at kFlightHeight, so whoever
  // places the bullet also sets the height at which it is drawn.
  AddPointedImage(object, picture, Vec3(0));
  AddTrail(object, glow, 0.2f, 0.1f);
  // Born before the bullet's first move, so that it stays at the muzzle.
  object.Add<ParticleSystem>(ParticleStyle{.picture = "effects/muzzle_flash",
                                           .burst = 1,
                                           .lifetime = 0.08f,
                                           .size = 0.9f,
                                           .endScale = 1.4f,
                                           .speed = 9,
                                           .arc = 0,
                                           .pointsForward = true,
                                           .leftBehind = true});
  return bullet;
}

/// The fire is drawn at the meteor's drawn radius, and the meteor scales it to its zone.
SceneObject& AddFire(SceneObject& burning, bool evolved) {
  // The sizes below are multiples of this radius, so that one scale fits the whole fire to a zone.
  // The ground picture is two radii across, and flames are born within 0.85 of the radius, inside
  // its edge.
  constexpr float kRadius = SChaosMeteor::kDrawnRadius;
  SceneObject& fire = burning.AddChild(evolved ? "EvolvedFire" : "Fire");
  const auto ground = fire.Add<ParticleSystem>(
      ParticleStyle{.picture = evolved ? "effects/burning_field_evolved" : "effects/burning_field",
                    .burst = 1,
                    .lifetime = evolved ? 5.0f : 3.0f,
                    .size = 2 * kRadius,
                    .pulse = 0.03f,
                    .fadeIn = 0.03f,
                    .fadeOut = 0.1f,
                    .flat = true});
  ground->order = 1;
  // New flames stop early enough for the last to die with the ground picture: 2.4 seconds of
  // births plus a life of up to 0.6 make 3, and 4.4 plus 0.6 make 5. Change these times together.
  fire.Add<ParticleSystem>(ParticleStyle{.picture = "effects/flame",
                                         .rate = 12,
                                         .duration = evolved ? 4.4f : 2.4f,
                                         .lifetime = {0.4f, 0.6f},
                                         .size = {kRadius * 0.25f, kRadius * 0.42f},
                                         .endScale = 0.4f,
                                         .color = GlowOf(evolved),
                                         .fadeIn = 0.2f,
                                         .radius = kRadius * 0.85f,
                                         .rise = {kRadius * 1.5f, kRadius * 3},
                                         .additive = true});
  return fire;
}

// One object covers the fall, the explosion and the burning ground. The rock and the scorch mark
// are there from the start, and the other two stages are hidden children that the meteor holds by
// reference.
Ref<SChaosMeteor> BuildChaosMeteor(Scene& scene) {
  SceneObject& object = scene.Create("ChaosMeteor");
  const auto meteor = object.Add<SChaosMeteor>();
  // The icons must be set before the rock's sprite is made, since the sprite starts with
  // regularIcon.
  meteor->regularIcon = "projectiles/meteor";
  meteor->evolutionIcon = "projectiles/meteor_evolved";

  SceneObject& rock = object.AddChild("Rock");
  rock.SetRoll(22);
  meteor->chaosMeteorImage =
      rock.Add<SpriteRenderer>(meteor->regularIcon, SpriteStyle{.layer = SortingLayer::Effects});
  // The same rock serves both stages, so its trail takes the colour halfway between the two glows.
  AddTrail(rock, Lerp(kRegularGlow, kEvolvedGlow, 0.5f), 0.7f, 0.3f);
  // The mark lasts exactly as long as the fall and grows sixfold on the way, from 0.3 to 1.8, so
  // its size tells how near the impact is.
  object.Add<ParticleSystem>(ParticleStyle{.picture = "effects/scorch",
                                           .burst = 1,
                                           .lifetime = SChaosMeteor::kTimeFallChaos.seconds,
                                           .size = 0.3f,
                                           .endScale = 6,
                                           .fadeIn = 0.8f,
                                           .fadeOut = 0.02f,
                                           .flat = true});

  SceneObject& explosion = AddHiddenChild(object, "Explosion");
  explosion.SetTag(Tag::BURNING_FIELD);
  // The zone has the radius at which the fire is drawn, so one scale factor suits both. It belongs
  // to the explosion; the burning child below gets pictures but no collider.
  meteor->damageZone = explosion.Add<SphereCollider>(Layer::PlayerAttack, SChaosMeteor::kDrawnRadius);
  // Both looks are built up front, regular first. The pair must be filled before the AddBlast
  // calls, which reach the children through it.
  meteor->blast = {explosion.AddChild("Blast"), explosion.AddChild("EvolvedBlast")};
  AddBlast(*meteor->blast.regular, "effects/blast", 1.5f, kRegularGlow, 8);
  AddBlast(*meteor->blast.evolved, "effects/blast_evolved", 1.7f, kEvolvedGlow, 8);
  meteor->explosionChaosMeteorFX = explosion;

  SceneObject& burning = AddHiddenChild(object, "Burning");
  meteor->burningChaosMeteorFX = burning;
  meteor->fire = {AddFire(burning, false), AddFire(burning, true)};
  return meteor;
}

}  // namespace

void AddWeaponTemplates(ISkillBulletReferences& templates) {
  templates.Dagger = [](Scene& scene) { return BuildDagger<SDagger>(scene, "projectiles/dagger", false); };
  templates.Shuriken = [](Scene& scene) { return BuildDagger<SDagger>(scene, "projectiles/shuriken", true); };
  templates.SplitableDagger = [](Scene& scene) {
    return BuildDagger<SSplitableDagger>(scene, "projectiles/dagger_split", false);
  };
  templates.SplitableShuriken = [](Scene& scene) {
    return BuildDagger<SSplitableDagger>(scene, "projectiles/shuriken_split", true);
  };
  templates.Lasso = BuildLasso;
  templates.LazeBullet = [](Scene& scene) {
    return BuildBullet<SLazeBullet>(scene, "projectiles/laser_bullet", kRegularGlow);
  };
  templates.ThroughAliensBullet = [](Scene& scene) {
    return BuildBullet<SThroughAliensBullet>(scene, "projectiles/laser_bullet_piercing", kEvolvedGlow);
  };
  templates.ChaosMeteor = BuildChaosMeteor;
}

}  // namespace quarnix::skill_parts
