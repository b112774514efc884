/*
 * Builds the templates for skills that strike an area or accompany the hero: the guardian ring,
 * the two drones with their rocket, the thunder and the magnetic field. Each builder creates a
 * scene object, adds the script that runs it, and stores in that script the colliders, pictures
 * and sounds it works with. Parts that must not show at once start inactive or do not play when
 * enabled. AddAreaTemplates registers the builders as functions, so nothing is created until a
 * skill asks for it.
 */
#include "core/Tag.h"
#include "engine/audio/AudioSource.h"
#include "engine/tween/Tween.h"
#include "scenes/skills/SkillParts.h"
#include "skills/escorts/DroneSkills.h"
#include "skills/escorts/GuardianSkill.h"
#include "skills/ground/MagneticFieldSkill.h"
#include "skills/ground/ThunderSkill.h"

namespace quarnix::skill_parts {
namespace {

// Creates the largest ring at once, with its eight guardians hidden, so gaining one means
// switching it on rather than building it.
Ref<SGuardianRotator> BuildGuardianRotator(Scene& scene) {
  constexpr int kGuardians = 8;
  // For a ring that starts out evolved; otherwise the table's scale replaces it.
  constexpr float kScale = 1.3f;
  SceneObject& object = scene.Create("Guardians");
  const auto ring = object.Add<SGuardianRotator>();
  ring->audioSource = object.Add<AudioSource>();
  ring->audioSource->clip = "guardian_spin";
  ring->audioSource->SetVolume(0.25f);

  for (int i = 0; i < kGuardians; ++i) {
    SceneObject& guardian = AddHiddenChild(object, "Guardian");
    guardian.SetTag(Tag::GUARDIAN_CHILD);
    guardian.SetLocalScale(kScale);
    // childObject and images are filled in the same pass, so the same index means the same
    // guardian in both. Anything that adds or removes one has to treat the two alike.
    ring->childObject.push_back(AddStrike(guardian, 0.55f, SkillType::Guardian,
                                          {.hurt = "hit_blade", .isSerial = true}, Layer::Guardian));
    // At 800 degrees per second the picture makes a little over two turns a second. It spins on a
    // child object, so the guardian's own rotation is left alone.
    const auto image = AddSpinningImage(guardian, "projectiles/guardian", 800, Vec3(0));
    image->size = Vec2(1.15f);
    ring->images.push_back(image);
    AddTrail(guardian, kRegularGlow, 0.8f, 0.22f);
  }
  return ring;
}

/// `side` is -1 for a drone on the hero's left and 1 for one on the right.
Ref<SDrone> BuildDrone(Scene& scene, Picture picture, float side) {
  SceneObject& object = scene.Create("Drone");
  const auto drone = object.Add<SDrone>();
  drone->evolutionSprite = "projectiles/drone_evolved";
  drone->rocketLaunch = "drone_launch";
  drone->volume = 0.3f;

  // The picture has an object of its own because the tween below keeps setting its position. On
  // the drone itself it would fight with the script that moves it.
  SceneObject& image = object.AddChild("Image");
  drone->droneImage = image.Add<SpriteRenderer>(picture, SpriteStyle{.layer = SortingLayer::Effects});
  // Lifts the drone above its wake, which AddWake puts at order -1.
  drone->droneImage->order = 1;
  const Vec3 perch(side * 1.3f, 0.5f, 1.5f);
  // The side also changes the pace: 0.8 - 0.1 = 0.7 seconds for the left drone and 0.9 for the
  // right, so a pair does not bob in step.
  TweenLocalPosition(image, perch, perch + Vec3(0, 0.4f, 0),
                     {.seconds = 0.8f + side * 0.1f, .ease = Ease::InOut, .repeat = Repeat::PingPong});
  AddWake(image, {.picture = "effects/glow",
                  .rate = 12,
                  .lifetime = 0.4f,
                  .size = 0.5f,
                  .endScale = 0.3f,
                  .color = kRegularGlow,
                  .radius = 0.25f,
                  .height = -0.6f,
                  .rise = -2,
                  .additive = true,
                  .leftBehind = true});
  return drone;
}

// One object carries the whole strike: the marker on the ground, the rocket in flight and the
// explosion. The marker is active from the start, while the other two wait for the script to
// switch them on.
Ref<SRocketFX> BuildRocketFx(Scene& scene) {
  // The collider and the blast's picture both take this radius, so what the player sees matches
  // what is hit. Change it here and not in one of them.
  constexpr float kBlastRadius = 1.15f;
  SceneObject& object = scene.Create("DroneStrike");
  const auto strike = object.Add<SRocketFX>();
  strike->damageCollider = object.Add<SphereCollider>(Layer::PlayerAttack, kBlastRadius);
  strike->damageTrigger =
      AddDamage(object, SkillType::WhiteDrone, {.hurt = "explosion_small", .volume = 0.25f});
  strike->targetIndicator = object.AddChild("Marker").Add<SpriteRenderer>(
      "effects/target_marker",
      SpriteStyle{.layer = SortingLayer::GroundMarks, .size = Vec2(0.9f), .flat = true});

  SceneObject& rocket = AddHiddenChild(object, "Rocket");
  strike->rocket = rocket.Add<SRocket>();
  strike->rocket->speed = 8;
  strike->rocket->rotateSpeed = 11;
  AddPointedImage(rocket, "projectiles/drone_rocket", Vec3(0))->Object().SetLocalScale(1.2f);
  AddTrail(rocket, kRegularGlow, 0.18f, 0.2f);

  strike->explosion = AddHiddenChild(object, "Explosion");
  AddBlast(*strike->explosion, "effects/blast_small", kBlastRadius, kRegularGlow, 3);
  return strike;
}

// Layers a flash, a mark on the ground, the bolt and sparks in one particle system. Sizes and
// times come from SThunderFX, so the picture follows the damage zone and the duration if those
// constants change.
SceneObject& AddBolt(SceneObject& strike, bool evolved) {
  constexpr float kSeconds = SThunderFX::kThunderExistent.seconds;
  constexpr float kRadius = SThunderFX::kDamageZoneRadius;
  SceneObject& bolt = strike.AddChild(evolved ? "EchoBolt" : "Bolt");
  const auto flash = bolt.Add<ParticleSystem>(ParticleStyle{.picture = "effects/glow",
                                                            .burst = 1,
                                                            .lifetime = kSeconds,
                                                            .size = kRadius * 5,
                                                            .color = GlowOf(evolved),
                                                            .fadeOut = 1,
                                                            .additive = true});
  flash->Add({.picture = "effects/thunder_impact",
              .burst = 1,
              .lifetime = kSeconds,
              .size = kRadius * 1.6f,
              .endScale = 1.5f,
              .color = evolved ? kEvolvedGlow : kWhite,
              .angle = {0, 360},
              .flat = true});
  // The few degrees of random tilt keep repeated strikes from looking the same.
  flash->Add({.picture = evolved ? "effects/thunder_bolt_evolved" : "effects/thunder_bolt",
              .burst = 1,
              .lifetime = kSeconds,
              .size = evolved ? 2.8f : 2.2f,
              .fadeOut = 0.6f,
              .angle = {-9, 9}});
  // The range starts at 0.2 seconds, so kSeconds must not fall below that or its ends would be
  // reversed.
  flash->Add({.picture = "effects/spark",
              .burst = 8,
              .lifetime = {0.2f, kSeconds},
              .size = {0.3f, 0.55f},
              .endColor = GlowOf(evolved),
              .speed = {4, 9},
              .rise = {2, 9},
              .drag = 5,
              .additive = true});
  return bolt;
}

Ref<SThunderFX> BuildThunderFx(Scene& scene) {
  SceneObject& object = scene.Create("Thunder");
  const auto thunder = object.Add<SThunderFX>();
  object.Add<SphereCollider>(Layer::PlayerAttack, SThunderFX::kDamageZoneRadius);
  thunder->damageTrigger = AddDamage(object, SkillType::Thunder, {.hurt = "hit_zap", .volume = 0.3f});
  // The plain bolt is at index 0 and the evolved one at 1. The braced list also fixes the order in
  // which the two children are created.
  thunder->bolt = {AddBolt(object, false), AddBolt(object, true)};
  thunder->thunderSounds = {"thunder_1", "thunder_2", "thunder_3"};
  thunder->volume = 0.4f;
  return thunder;
}

/// Drawn for a radius of 1; the field scales it.
Ref<ParticleSystem> AddFieldLook(SceneObject& field, bool evolved) {
  // A size of 2 is the diameter for a radius of 1. The rings keep to it in both directions: plain
  // ones grow from 0.5 by 4.2 to 2.1, evolved ones shrink from 2.1 by 0.25 to about 0.5. The spin
  // changes its sign along with them.
  const auto look = field.Add<ParticleSystem>(
      ParticleStyle{.picture = evolved ? "effects/magnetic_field_evolved" : "effects/magnetic_field",
                    .burst = 1,
                    .lifetime = kUntilStopped,
                    .size = 2,
                    .pulse = 0.015f,
                    .spin = evolved ? -70.0f : 40.0f,
                    .flat = true});
  // The plain field sends pulses out, and the evolved one drags them in.
  look->Add({.picture = "effects/ring",
             .rate = 2,
             .lifetime = 1,
             .size = evolved ? 2.1f : 0.5f,
             .endScale = evolved ? 0.25f : 4.2f,
             .color = GlowOf(evolved).WithAlpha(0.3f),
             .fadeIn = 0.3f,
             .flat = true,
             .additive = true});
  look->Add({.picture = "effects/spark",
             .rate = 14,
             .lifetime = {0.5f, 0.9f},
             .size = {0.07f, 0.13f},
             .color = GlowOf(evolved),
             .fadeIn = 0.3f,
             .radius = 0.95f,
             .speed = evolved ? -0.6f : 0.05f,
             .rise = 0.2f,
             .additive = true});
  // Both looks sit on the same object and are enabled together. Only the plain one starts by
  // itself, or the two would be drawn over each other; the evolved one has to be started by the
  // script.
  look->playOnEnable = !evolved;
  return look;
}

Ref<SMagneticFX> BuildMagneticFx(Scene& scene) {
  SceneObject& object = scene.Create("MagneticField");
  object.SetTag(Tag::MAGNETIC_FIELD);
  const auto field = object.Add<SMagneticFX>();
  // The radius of 1 matches the size the looks are drawn for, so scaling the object keeps the zone
  // and the picture together.
  field->damageZone = object.Add<SphereCollider>(Layer::PlayerAttack, 1.0f);
  field->damgeZoneParticle = AddFieldLook(object, false);
  field->damageZoneParticleEvo = AddFieldLook(object, true);
  field->sound = "magnetic_field";
  field->volume = 0.25f;
  return field;
}

}  // namespace

// The drones need lambdas because BuildDrone takes a picture and a side besides the scene. The
// other builders already have the expected signature.
void AddAreaTemplates(ISkillBulletReferences& templates) {
  templates.GuardianRotator = BuildGuardianRotator;
  templates.WhiteDrone = [](Scene& scene) { return BuildDrone(scene, "projectiles/drone_white", -1); };
  templates.BlackDrone = [](Scene& scene) { return BuildDrone(scene, "projectiles/drone_black", 1); };
  templates.RocketFx = BuildRocketFx;
  templates.ThunderFx = BuildThunderFx;
  templates.MagneticFx = BuildMagneticFx;
}

}  // namespace quarnix::skill_parts
