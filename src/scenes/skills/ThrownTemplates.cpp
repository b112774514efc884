/*
 * Builds the balls, drills, boomerangs, hammers and rockets that the hero throws. A builder
 * creates a root object in the scene it is given, puts the skill component on it, adds triggers,
 * pictures and trails, and returns the component with its fields pointing at those parts. The
 * sprites are children of the object that carries the trigger, so scaling or spinning one leaves
 * the hit area alone. AddThrownTemplates stores the builders as callables, so an object comes into
 * being when a template is called with a scene.
 */
#include "scenes/skills/SkillParts.h"
#include "skills/thrown/BoomerangSkill.h"
#include "skills/thrown/BouncyBalls.h"
#include "skills/thrown/ExplosionRocketSkill.h"
#include "skills/thrown/HammerSkill.h"

namespace quarnix::skill_parts {
namespace {

template <class Ball>
Ref<Ball> BuildBouncer(SceneObject& object, float radius, SkillType skill, AudioClip hitSound, Color glow) {
  const auto ball = object.Add<Ball>();
  ball->damageTrigger = AddStrike(object, radius, skill, {.hurt = hitSound}, Layer::BouncingAttack);
  ball->skillBulletMovement = object.Add<SSkillBulletMovement>();

  const auto ripple = object.Add<ParticleSystem>(ParticleStyle{.picture = "effects/ring",
                                                               .burst = 1,
                                                               .lifetime = 0.25f,
                                                               .size = radius * 1.5f,
                                                               .endScale = 2.4f,
                                                               .color = glow,
                                                               .height = 0.5f,
                                                               .additive = true,
                                                               .leftBehind = true});
  // A bounce shows up here as a change of direction, and each one replays the single ring. The
  // ring is left behind, so it marks the spot while the ball flies on.
  ball->OnForwardVectorChanged.Add(ripple, [ripple] { ripple->Play(); });
  return ball;
}

Ref<SAlienBouncyBall> BuildBall(Scene& scene) {
  SceneObject& object = scene.Create("Ball");
  const auto ball =
      BuildBouncer<SAlienBouncyBall>(object, 0.45f, SkillType::Ball, "hit_bounce", kRegularGlow);
  // The trail goes on the picture's object, which sits at kFlightHeight, and so runs through the
  // drawn ball instead of along the ground. The scale of 1.2 does not reach the trigger on the
  // parent.
  SceneObject& image = AddSpinningImage(object, "projectiles/ball", 720)->Object();
  image.SetLocalScale(1.2f);
  AddTrail(image, kRegularGlow, 0.6f, 0.25f);
  return ball;
}

Ref<SBouncyBall> BuildEvolutionBall(Scene& scene) {
  SceneObject& object = scene.Create("RobotBall");
  const auto robot = BuildBouncer<SRobotBb8>(object, 0.7f, SkillType::Ball, "hit_zap", kEvolvedGlow);
  robot->evolution = true;
  const auto addPart = [&object](const char* name, Picture picture, float height, float scale) {
    SceneObject& part = object.AddChild(name);
    part.SetLocalPosition({0, height, 0});
    part.SetLocalScale(scale);
    return part.Add<SpriteRenderer>(picture, SpriteStyle{.layer = SortingLayer::Effects});
  };
  robot->body = addPart("Body", "projectiles/ball_evolved", 0.7f, 1.5f);
  robot->head = addPart("Head", "projectiles/robot_head", 2.2f, 1.25f);
  // Body and head share a sorting layer, so the order keeps the head in front where they overlap.
  robot->head->order = 1;
  AddTrail(robot->body->Object(), kEvolvedGlow, 1, 0.3f);
  AddWake(robot->body->Object(), Glitter(kEvolvedGlow, 16));
  return robot;
}

// Unlike the ball, the drill has its picture at the root's own position, so the trail can go
// straight on the root and still meet the picture.
Ref<SDrillkBullet> BuildDrill(Scene& scene) {
  SceneObject& object = scene.Create("Drill");
  const auto drill = BuildBouncer<SDrillkBullet>(object, 0.4f, SkillType::Drill, "hit_drill", kRegularGlow);
  AddPointedImage(object, "projectiles/drill", Vec3(0))->Object().SetLocalScale(1.2f);
  AddTrail(object, kRegularGlow, 0.4f, 0.25f);
  return drill;
}

// Not made by BuildBouncer: it gets no SSkillBulletMovement and no ripple, and its trigger stays
// on the default PlayerAttack layer. A change to BuildBouncer does not reach it.
Ref<SEvolutionDrill> BuildEvolutionDrill(Scene& scene) {
  SceneObject& object = scene.Create("HunterDrill");
  const auto drill = object.Add<SEvolutionDrill>();
  drill->rotateSpeed = 4;
  drill->damageTrigger = AddStrike(object, 0.8f, SkillType::Drill, {.hurt = "hit_drill", .isSerial = true});
  SceneObject& image = AddPointedImage(object, "projectiles/drill_evolved")->Object();
  image.SetLocalScale(1.25f);
  AddTrail(image, kEvolvedGlow, 0.9f, 0.45f);
  AddWake(image, Glitter(kEvolvedGlow, 40));
  return drill;
}

Ref<SBoomerang> BuildBoomerang(Scene& scene) {
  SceneObject& object = scene.Create("Boomerang");
  const auto boomerang = object.Add<SBoomerang>();
  // The outer keys lie beyond the flight, so that it leaves the hand and the screen at full speed.
  boomerang->movementCurve = {{-0.3f, -1.3f}, {0.3f, 1.3f}, {1.7f, -7}};
  boomerang->damageTrigger = AddStrike(object, 0.55f, SkillType::Boomerang, {.hurt = "hit_blade"});
  AddTrail(AddSpinningImage(object, "projectiles/boomerang", 1000)->Object(), kRegularGlow, 0.6f, 0.25f);
  return boomerang;
}

// The hub carries the skill and the timer, while the blade moves forward as its child. The trigger
// sits on the blade, so aliens are hurt where the blade is and not at the hub.
Ref<SEvolutionBoomerang> BuildEvolutionBoomerang(Scene& scene) {
  SceneObject& hub = scene.Create("SpiralBoomerang");
  const auto boomerang = hub.Add<SEvolutionBoomerang>();
  boomerang->speed = 190;
  // Hiding the hub takes its children along, so the blade and its picture need no timer of their
  // own.
  hub.Add<SHideAfterDelay>()->delaySeconds = 3.2f;

  SceneObject& blade = hub.AddChild("Blade");
  blade.Add<ProjectileMoveForward>()->speed = 3;
  boomerang->boomerangObject = blade;
  boomerang->damageTrigger = AddStrike(blade, 0.7f, SkillType::Boomerang, {.hurt = "hit_blade"});
  SceneObject& image = AddSpinningImage(blade, "projectiles/boomerang_evolved", 1100)->Object();
  AddTrail(image, kEvolvedGlow, 1.1f, 0.4f);
  AddWake(image, Glitter(kEvolvedGlow, 16));
  return boomerang;
}

// The flag sets the name, radius, spin and glow, but not the type or the picture, so the caller
// must pass three that belong together. The anvil turns more slowly: 300 degrees a second is a
// turn in 1.2 seconds, against 0.45 for the hammer at 800.
template <class Hammer>
Ref<Hammer> BuildHammer(Scene& scene, Picture picture, bool evolved) {
  SceneObject& object = scene.Create(evolved ? "Anvil" : "Hammer");
  const auto hammer = object.Add<Hammer>();
  hammer->damageTrigger = AddStrike(object, evolved ? 0.75f : 0.6f, SkillType::Hammer,
                                    {.hurt = "hit_blunt", .kill = "alien_splat"});
  SceneObject& image = AddSpinningImage(object, picture, evolved ? 300 : 800)->Object();
  image.SetLocalScale(1.35f);
  AddTrail(image, GlowOf(evolved), 0.9f, 0.28f);
  return hammer;
}

template <class Rocket>
Ref<Rocket> BuildRocket(Scene& scene, bool evolved) {
  constexpr float kImpactPower = 30;
  const float blastRadius = evolved ? 3.4f : 1.9f;
  SceneObject& object = scene.Create(evolved ? "SiegeRocket" : "Rocket");
  const auto rocket = object.Add<Rocket>();
  rocket->rocketFlySound = "rocket_fly";
  rocket->skillBulletMovement = object.Add<SSkillBulletMovement>();
  rocket->damageTrigger =
      AddDamage(object, SkillType::ExplosionRocket, {.hurt = "explosion_small", .kill = "explosion_small"});
  // The fixed power goes to the direct hit on the root. The blast has a trigger of its own, which
  // keeps the power that AddDamage leaves it with.
  rocket->damageTrigger->power = kImpactPower;
  rocket->alienDectection = object.Add<SphereCollider>(Layer::PlayerAttack, 0.4f);
  // The evolved rocket passes over the aliens' heads.
  const Vec3 height = evolved ? Vec3(0, 2.5f, 0) : kFlightHeight;
  // The sphere must rise with the picture, or the rocket would hit where it is not seen. With a
  // radius of 0.4 it spans heights 0.1 to 0.9 for the regular rocket and 2.1 to 2.9 for the
  // evolved one.
  rocket->alienDectection->centre = height;

  SceneObject& image =
      AddPointedImage(object, evolved ? "projectiles/rocket_evolved" : "projectiles/rocket", height)
          ->Object();
  image.SetLocalScale(1.2f);
  AddTrail(image, GlowOf(evolved), 0.45f, 0.25f);
  AddWake(image, {.picture = "effects/smoke_1",
                  .rate = 28,
                  .lifetime = {0.3f, 0.5f},
                  .size = {0.25f, 0.4f},
                  .endScale = 2,
                  .color = kWhite.WithAlpha(0.7f),
                  .fadeOut = 0.8f,
                  .speed = {1, 2.5f},
                  .direction = 180,
                  .arc = 60,
                  .angle = {0, 360},
                  .leftBehind = true});
  // The picture is handed over by itself because the blast hangs from the same root: hiding the
  // root would hide the blast too.
  rocket->rocketImage = image;

  // While this child is hidden its collider touches nothing, so the blast cannot hurt before it is
  // shown. One radius feeds both the collider and the fireball, which ties what is seen to what
  // hurts.
  SceneObject& blast = AddHiddenChild(object, "Blast");
  blast.Add<SphereCollider>(Layer::PlayerAttack, blastRadius);
  rocket->explosionDamageTrigger =
      AddDamage(blast, SkillType::ExplosionRocket, {.kill = evolved ? "explosion" : "alien_splat"});
  AddBlast(blast, evolved ? "effects/blast_evolved" : "effects/blast", blastRadius, GlowOf(evolved),
           evolved ? 22 : 12);
  return rocket;
}

}  // namespace

void AddThrownTemplates(ISkillBulletReferences& templates) {
  templates.Ball = BuildBall;
  templates.EvolutionBall = BuildEvolutionBall;
  templates.DrillBullet = BuildDrill;
  templates.EvolutionDrill = BuildEvolutionDrill;
  templates.Boomerang = BuildBoomerang;
  templates.EvolutionBoomerang = BuildEvolutionBoomerang;
  templates.Hammer = [](Scene& scene) { return BuildHammer<SHammer>(scene, "projectiles/hammer", false); };
  templates.Anvil = [](Scene& scene) { return BuildHammer<SAnvil>(scene, "projectiles/anvil", true); };
  templates.ExplosionRocket = [](Scene& scene) { return BuildRocket<SExplosionRocket>(scene, false); };
  templates.EvolutionRocket = [](Scene& scene) { return BuildRocket<SRocketEvolution>(scene, true); };
}

}  // namespace quarnix::skill_parts
