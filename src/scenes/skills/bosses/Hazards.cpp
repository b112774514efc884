/*
 * Builds the objects with which enemies hurt the hero, and the ground marks that give notice of
 * them. A template creates an object, adds the script that runs it and hands that script the
 * colliders, particle systems and children it works with. Damage areas lie on the EnemyAttack
 * layer and hurt either through SDamagePlayer or through an attacker that repeats at an interval.
 * Several parts start hidden, disabled or with playOnEnable off, so that the scripts choose the
 * moment they take effect. Warnings and damage areas are sized from shared radii, so a change to
 * one radius moves both.
 */
#include "scenes/skills/bosses/Hazards.h"

#include "core/Layer.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics/Collider.h"
#include "scenes/Sounds.h"
#include "scenes/skills/SkillParts.h"
#include "ui/effects/WorldEffects.h"

namespace quarnix::hazards {
namespace {

using skill_parts::AddHiddenChild;

constexpr Color kEmber = Color::Hex(0xFF7A2E), kHeat = Color::Hex(0xFFD25A), kBlood = Color::Hex(0xF0384F);
/// The hero's own width counts too, so an area hurts a little less far out than it is drawn.
constexpr float kGrace = 0.35f;
// Bombs draw their warning 4 across and hurt within 2 - 0.35 = 1.65 of the centre.
constexpr float kBlastRadius = 2;

/// On a child, so that the hazard's own object is free for another layer.
Ref<Collider> AddDamageSphere(SHazard& hazard, float radius) {
  // The hazard keeps the damage component, while the caller gets the collider, for hazards whose
  // script has to switch the area itself, such as Thunder.
  SceneObject& area = hazard.Object().AddChild("Damage");
  hazard.damagePlayer = area.Add<SDamagePlayer>();
  return area.Add<SphereCollider>(Layer::EnemyAttack, radius);
}

// `size` is the largest speck and also the radius in which specks appear. They stay where they
// were born, which draws a trail behind a moving object, and order -1 puts them behind its sprite.
void AddEmbers(SceneObject& object, float size) {
  object
      .Add<ParticleSystem>(ParticleStyle{.picture = "effects/dot",
                                         .rate = 18,
                                         .lifetime = {0.2f, 0.4f},
                                         .size = {size / 2, size},
                                         .endScale = 0.2f,
                                         .color = kHeat,
                                         .endColor = kBlood,
                                         .radius = size,
                                         .leftBehind = true})
      ->order = -1;
}

// The common body of all that flies straight. T has to be an SHazard with a `moveForward` member.
// `radius` sets the damage sphere and the embers but not the sprite, which is given no size here,
// so a new picture needs its radius matched by hand. kGrace is not taken off.
template <class T>
Ref<T> Projectile(Scene& scene, std::string name, Picture picture, float radius, bool flat = false) {
  SceneObject& object = scene.Create(std::move(name));
  const auto projectile = object.Add<T>();
  projectile->moveForward = object.Add<SMoveForward>();
  object.Add<SpriteRenderer>(
      picture, SpriteStyle{.layer = SortingLayer::Effects, .flat = flat, .pointsForward = true});
  AddDamageSphere(*projectile, radius);
  // For a radius of 0.25 the specks are 0.1 to 0.2 in size.
  AddEmbers(object, radius * 0.8f);
  return projectile;
}

// Serves as the template for IceBomb's bullet, so it stays out of the header.
Ref<SIceBullet> IceBullet(Scene& scene) {
  return Projectile<SIceBullet>(scene, "IceBullet", "projectiles/ice_bullet", 0.2f);
}

// The particle systems keep their default of playing when enabled, so showing the hidden child
// sets off scorch, fire and sparks together. The scorch lasts longest, 1.1 seconds, and is cut
// short if the child is hidden sooner.
SceneObject& AddBlast(SceneObject& parent, Picture picture) {
  SceneObject& blast = AddHiddenChild(parent, "Blast");
  blast.Add<ParticleSystem>(
      ParticleStyle{.picture = "effects/scorch", .burst = 1, .lifetime = 1.1f, .size = 3, .flat = true});
  // The fire grows from 2 to 2 * 2.1 = 4.2, just past the 4 of the warning circle.
  const auto fire = blast.Add<ParticleSystem>(ParticleStyle{.picture = picture,
                                                            .burst = 1,
                                                            .lifetime = 0.45f,
                                                            .size = kBlastRadius,
                                                            .endScale = 2.1f,
                                                            .height = 0.6f});
  fire->Add({.picture = "effects/spark",
             .burst = 12,
             .lifetime = {0.3f, 0.6f},
             .size = {0.25f, 0.5f},
             .color = kEmber,
             .speed = {5, 10},
             .drag = 4});
  AddSound(blast, "boss_bomb");
  return blast;
}

// Builds what every bomb has: warning, hidden blast, damage area and a shell that flashes. T
// brings the behaviour and must have the members of SBomb that are filled in here; the callers add
// what is special to their bomb.
template <class T>
Ref<T> Bomb(Scene& scene, std::string name, Picture picture, Picture blast) {
  SceneObject& object = scene.Create(std::move(name));
  const auto bomb = object.Add<T>();
  // The circle runs for the slow and the fast flicker together, so it is full when the fast
  // flicker ends. Taking both times from SBomb keeps the picture in step with the script.
  bomb->redZone =
      AddWarningCircle(object, kBlastRadius, SBomb::kDelayFlickerFast + SBomb::kFastFlickerSeconds);
  bomb->explosion = AddBlast(object, blast);
  bomb->explosionCollider = AddDamageSphere(*bomb, kBlastRadius - kGrace);

  SceneObject& shell = object.AddChild("Shell");
  shell.SetLocalPosition({0, 0.5f, 0});
  const auto icon = shell.Add<SpriteRenderer>(picture);
  icon->outline = kWhite;
  bomb->bombIcon = icon;

  // The curve's value becomes the opacity of the flash. Its keys are shares of a state's length,
  // so one curve serves both states: the glow peaks after 0.4 seconds in Slow and after 0.125 in
  // Fast.
  const Callback<float> glow{icon, [icon](float strength) { icon->flash = kHeat.WithAlpha(strength); }};
  const Curve flicker{{0, 0}, {0.5f, 0.7f}, {1, 0}};
  bomb->animator = object.Add<Animator>();
  bomb->animator->AddState("Slow", {.seconds = 0.8f, .loop = true}).Key(flicker, glow);
  bomb->animator->AddState("Fast", {.seconds = 0.25f, .loop = true}).Key(flicker, glow);
  // The script sets "Fast" to speed the flicker up. There is no transition back to Slow.
  bomb->animator->AddTransition({.from = "Slow", .to = "Fast", .when = "Fast"});
  return bomb;
}

// For harm that lasts, with a hit every half second. The collider goes on the given object itself,
// not on a child, so that object cannot serve another layer.
Ref<SDpsAttacker> AddPoison(SceneObject& object, float radius) {
  object.Add<SphereCollider>(Layer::EnemyAttack, radius - kGrace);
  const auto attacker = object.Add<SDpsAttacker>();
  attacker->damageInterval = 0.5f;
  return attacker;
}

// A single flat particle that lies for `seconds`. The size is a diameter, hence twice the radius,
// and the random angle keeps neighbouring puddles from looking alike.
Ref<ParticleSystem> AddPuddle(SceneObject& object, Picture picture, float radius, float seconds) {
  return object.Add<ParticleSystem>(ParticleStyle{.picture = picture,
                                                  .burst = 1,
                                                  .lifetime = seconds,
                                                  .size = 2 * radius,
                                                  .pulse = 0.03f,
                                                  .fadeIn = 0.03f,
                                                  .fadeOut = 0.08f,
                                                  .angle = {0, 360},
                                                  .flat = true});
}

// The object hides after the same 5 seconds that the picture lasts, so no unseen puddle goes on
// hurting. It hurts within 0.65 - 0.35 = 0.3 of its centre.
Ref<SDpsAttacker> TrailPuddle(Scene& scene) {
  constexpr float kRadius = 0.65f, kSeconds = 5;
  SceneObject& object = scene.Create("PoisonPuddle");
  AddPuddle(object, "effects/poison_trail", kRadius, kSeconds);
  object.Add<SHideAfterDelay>()->delaySeconds = kSeconds;
  return AddPoison(object, kRadius);
}

// Switches off the whole object, so pass one made for the strip alone. Its owner activates it when
// the warning is due.
SceneObject& MakeStrip(SceneObject& object, Picture picture, Vec2 size) {
  object.SetActive(false);
  object.Add<SpriteRenderer>(
      picture,
      SpriteStyle{.layer = SortingLayer::GroundMarks, .size = size, .flat = true, .pointsForward = true});
  return object;
}

}  // namespace

SceneObject& MakeLane(SceneObject& object, Vec2 size) {
  return MakeStrip(object, "effects/warning_lane", size);
}

SceneObject& MakeLine(SceneObject& object, float length) {
  return MakeStrip(object, "effects/warning_line", {length, 0.4f});
}

// Two particles lie on each other: a rim at full size and a disc that grows to meet it. With a
// radius of 2 the disc starts 4 / 8 = 0.5 across and reaches 4 as `seconds` run out. No fade at
// the end keeps both at full strength until the blow falls.
Ref<ParticleSystem> AddWarningCircle(SceneObject& object, float radius, float seconds) {
  constexpr float kGrowth = 8;
  const auto circle = object.Add<ParticleSystem>(ParticleStyle{.picture = "effects/warning_circle",
                                                               .burst = 1,
                                                               .lifetime = seconds,
                                                               .size = 2 * radius,
                                                               .fadeOut = 0,
                                                               .flat = true});
  circle->Add({.picture = "effects/warning_fill",
               .burst = 1,
               .lifetime = seconds,
               .size = 2 * radius / kGrowth,
               .endScale = kGrowth,
               .fadeOut = 0,
               .flat = true});
  // Left for the owner to play, as a bomb's fuse need not start when the bomb appears. Swamp turns
  // this back on.
  circle->playOnEnable = false;
  return circle;
}

Ref<SBossFireballFX> AlienFireball(Scene& scene) {
  return Projectile<SBossFireballFX>(scene, "AlienFireball", "projectiles/alien_fireball", 0.18f);
}

Ref<SMiniFireBallFX> MiniBossFireball(Scene& scene) {
  const auto fireball =
      Projectile<SMiniFireBallFX>(scene, "MiniBossFireball", "projectiles/mini_boss_fireball", 0.25f);
  fireball->moveForward->speed = 4.5f;
  // This second sphere needs the Swattable layer, which the root can take because the damage sits
  // on a child. It reaches 0.1 further than the damage.
  fireball->Object().Add<SphereCollider>(Layer::Swattable, 0.35f);
  fireball->fireringCollisionDetector = fireball->Object().Add<SFireringCollisionDetector>();
  return fireball;
}

Ref<SBossFireballFX> BossFireball(Scene& scene) {
  const auto fireball =
      Projectile<SBossFireballFX>(scene, "BossFireball", "projectiles/boss_fireball", 0.32f);
  AddSound(fireball->Object(), "boss_fireball", 0.2f);
  return fireball;
}

Ref<SBouncyFireBall> BouncyFireball(Scene& scene) {
  const auto fireball =
      Projectile<SBouncyFireBall>(scene, "BouncyFireball", "projectiles/bouncy_fireball", 0.32f);
  // Wider than the damage sphere, so a wall is noticed 0.08 before that sphere would touch it.
  fireball->Object().Add<SphereCollider>(Layer::WallSensor, 0.4f);
  AddSound(fireball->Object(), "boss_fireball", 0.3f);
  return fireball;
}

// The damage sphere spans the wave's full width, 1.3 / 2 = 0.65 to each side. Changing kWaveWidth
// does not resize the picture.
Ref<STsunamiBullet> Wave(Scene& scene) {
  const auto wave = Projectile<STsunamiBullet>(scene, "Wave", "projectiles/tsunami", kWaveWidth / 2, true);
  AddSound(wave->Object(), "boss_wave", 0.3f);
  return wave;
}

// First the circle fills for kRedCircleDelay, then the script has the bolt to show and the
// collider to enable. The circle and the impact on the ground are both 3 across, and the damage
// reaches 1.15 from the centre.
Ref<SBossThunderFX> Thunder(Scene& scene) {
  constexpr float kRadius = 1.5f;
  SceneObject& object = scene.Create("BossThunder");
  const auto thunder = object.Add<SBossThunderFX>();
  thunder->redCircle = AddWarningCircle(object, kRadius, SBossThunderFX::kRedCircleDelay);
  thunder->damageCollider = AddDamageSphere(*thunder, kRadius - kGrace);
  // Off from the start, or the hero would be hurt while the warning still runs.
  thunder->damageCollider->SetEnabled(false);

  SceneObject& bolt = AddHiddenChild(object, "Bolt");
  bolt.Add<ParticleSystem>(ParticleStyle{.picture = "effects/enemy_thunder_impact",
                                         .burst = 1,
                                         .lifetime = 0.5f,
                                         .size = 2 * kRadius,
                                         .flat = true});
  bolt.Add<ParticleSystem>(
      ParticleStyle{.picture = "effects/enemy_thunder_bolt", .burst = 1, .lifetime = 0.4f, .size = 2});
  AddSound(bolt, "boss_thunder");
  thunder->thunderFX = bolt;
  return thunder;
}

// This one is a bare SDamagePlayer without an SHazard, which AddDamageSphere requires, so the
// collider and the damage component go straight on the root.
Ref<SDamagePlayer> ChargeField(Scene& scene) {
  SceneObject& object = scene.Create("ChargeField");
  object.Add<SphereCollider>(Layer::EnemyAttack, 1.4f);
  SceneObject& bow = object.AddChild("Bow");
  bow.SetLocalPosition({0, 0, 0.6f});
  bow.Add<SpriteRenderer>(
      "effects/charge_field",
      SpriteStyle{.layer = SortingLayer::GroundMarks, .flat = true, .pointsForward = true});
  object
      .Add<ParticleSystem>(ParticleStyle{.picture = "effects/smoke_1",
                                         .rate = 24,
                                         .lifetime = {0.3f, 0.6f},
                                         .size = {0.6f, 1.1f},
                                         .endScale = 1.6f,
                                         .color = kWhite.WithAlpha(0.5f),
                                         .radius = 1,
                                         .leftBehind = true})
      ->layer = SortingLayer::Pickups;
  AddSound(object, "boss_charge");
  return object.Add<SDamagePlayer>();
}

// `bullet` takes the function itself as a template, so no bullet is made until the bomb asks for
// one.
Ref<SIceBomb> IceBomb(Scene& scene) {
  const auto bomb = Bomb<SIceBomb>(scene, "IceBomb", "projectiles/ice_bomb", "effects/enemy_ice_blast");
  bomb->bullet = IceBullet;
  return bomb;
}

Ref<SBouncyBulletBomb> BouncyBomb(Scene& scene) {
  const auto bomb =
      Bomb<SBouncyBulletBomb>(scene, "BouncyBomb", "projectiles/bouncy_bomb", "effects/enemy_blast");
  bomb->bullet = BouncyFireball;
  return bomb;
}

// A bomb that flies before it burns. It adds to the common bomb a curved flight, a mark where it
// will land and a small sensor for the hero.
Ref<SExplosionBomb> ThrownBomb(Scene& scene) {
  const auto bomb =
      Bomb<SExplosionBomb>(scene, "ThrownBomb", "projectiles/thrown_bomb", "effects/enemy_blast");
  SceneObject& object = bomb->Object();
  // Separate from the blast's damage sphere, which is far wider. It starts disabled, so touching
  // the bomb counts only once the script allows it.
  bomb->playerSensor = object.Add<SphereCollider>(Layer::EnemyAttack, 0.3f);
  bomb->playerSensor->SetEnabled(false);
  bomb->landingMark = object.AddChild("LandingMark");
  bomb->landingMark->Add<SpriteRenderer>(
      "effects/warning_circle",
      SpriteStyle{.layer = SortingLayer::GroundMarks, .size = Vec2(2 * kBlastRadius), .flat = true});
  bomb->bezierMovement = object.Add<SBezierMovement>();
  // The movement carries the bomb's own root, so shell, sensor and damage area travel together.
  bomb->bezierMovement->targetTransform = object;
  bomb->bezierMovement->speed = 0.8f;
  // This links the flight to the fuse: reaching the destination starts the explosion routine.
  bomb->bezierMovement->DestinationReachedEvent.Add(bomb, &SExplosionBomb::StartExplosionRoutine);
  return bomb;
}

// Two child states under a state machine: RedState warns, DamageState poisons. The root hides
// after both times together, so a change to either length carries over to the whole.
Ref<SPoisonSwam> Swamp(Scene& scene) {
  constexpr float kRadius = 1.9f, kPoisonSeconds = 6;
  SceneObject& object = scene.Create("PoisonSwamp");
  const auto swamp = object.Add<SPoisonSwam>();
  object.Add<SHideAfterDelay>()->delaySeconds = SPoisonSwamRedState::kWarningSeconds + kPoisonSeconds;

  const auto warning = object.AddChild("RedState").Add<SPoisonSwamRedState>();
  // The circle plays by itself as the state's object is enabled, unlike a bomb's.
  AddWarningCircle(warning->Object(), kRadius, SPoisonSwamRedState::kWarningSeconds)->playOnEnable = true;

  const auto poison = object.AddChild("DamageState").Add<SPoisonSwamDamageState>();
  poison->swam = AddPuddle(poison->Object(), "effects/poison_swamp", kRadius, kPoisonSeconds);
  poison->swam->Add({.picture = "effects/bubble",
                     .rate = 5,
                     .lifetime = {0.5f, 0.9f},
                     .size = {0.2f, 0.45f},
                     .color = kHeat,
                     .radius = kRadius * 0.7f,
                     .rise = 1});
  // The damage has a hidden child of its own, so that it can be switched apart from the puddle's
  // picture. It reaches 1.9 - 0.35 = 1.55 from the centre.
  poison->attacker = AddHiddenChild(poison->Object(), "Attacker");
  swamp->attacker = AddPoison(*poison->attacker, kRadius);
  AddSound(poison->Object(), "boss_poison", 0.3f);

  // Set last because it needs the RedState object; the swamp thus opens with its warning.
  object.Add<StateMachine>()->defaultState = warning->Object();
  return swamp;
}

// The trail has no collider of its own. The harm comes from the puddles made from its template.
Ref<SPoisonTrail> PoisonTrail(Scene& scene) {
  const auto trail = scene.Create("PoisonTrail").Add<SPoisonTrail>();
  trail->attacker = TrailPuddle;
  trail->attackerSpawnDelay = 0.55f;
  trail->power = 40;
  return trail;
}

// The flame is a child of the boss and so turns with it. Its script gets the damage box and the
// particles, both off at first.
Ref<SBossFlameThrower> AddFlameThrower(SceneObject& boss) {
  SceneObject& object = boss.AddChild("FlameThrower");
  object.SetLocalPosition({0, 0.4f, 1.2f});
  const auto flame = object.Add<SBossFlameThrower>();
  flame->damageInterval = 0.35f;

  // The nozzle sits 1.2 ahead of the boss, so the box is 6.5 - 1.2 = 5.3 long. Moving its centre
  // forward by half of that makes it start at the nozzle and end kFlameLength from the boss.
  const auto box = object.Add<BoxCollider>(Layer::EnemyAttack, Vec3(1.4f, 2, kFlameLength - 1.2f));
  box->centre.z = box->size.z / 2;
  box->SetEnabled(false);
  flame->damageBoxes = {box};

  // Speed times lifetime gives the visible reach, from 10 * 0.38 = 3.8 to 12 * 0.46 = 5.5, close
  // to the box's 5.3. These numbers do not follow kFlameLength, so adjust them along with it.
  flame->flameParticle = object.Add<ParticleSystem>(ParticleStyle{.picture = "effects/enemy_flame",
                                                                  .rate = 110,
                                                                  .lifetime = {0.38f, 0.46f},
                                                                  .size = {0.5f, 0.7f},
                                                                  .endScale = 2.6f,
                                                                  .fadeOut = 0.3f,
                                                                  .height = 0.6f,
                                                                  .speed = {10, 12},
                                                                  .arc = 16,
                                                                  .angle = {-20, 20}});
  flame->flameParticle->playOnEnable = false;
  return flame;
}

}  // namespace quarnix::hazards
