/*
 * Provides the parts from which skill objects are assembled: damage triggers with their sounds,
 * hit sparks, pictures, trails, wakes and blasts. The helpers add components or children to an
 * object that the caller owns and mostly return the new part for further adjustment. AddStrike
 * combines the collider, the sparks and the damage, while the smaller helpers serve objects that
 * need just some of these.
 */
#include "scenes/skills/SkillParts.h"

#include "skills/SkillObjects.h"
#include "ui/effects/WorldEffects.h"

namespace quarnix::skill_parts {
namespace {

// A puff that stays where the hit landed, with three streaks flying out of it. Both are marked as
// left behind, so they do not travel on with the projectile.
Ref<ParticleSystem> BuildHitSparks(Scene& scene) {
  const auto sparks = scene.Create("HitSparks")
                          .Add<ParticleSystem>(ParticleStyle{.picture = "effects/hit",
                                                             .burst = 1,
                                                             .lifetime = 0.16f,
                                                             .size = {0.55f, 0.75f},
                                                             .endScale = 1.7f,
                                                             .radius = 0.2f,
                                                             .height = 0.9f,
                                                             .angle = {0, 360},
                                                             .leftBehind = true});
  sparks->Add({.picture = "effects/streak",
               .burst = 3,
               .lifetime = {0.15f, 0.28f},
               .size = {0.35f, 0.55f},
               .endScale = 0.4f,
               .endColor = kRegularGlow,
               .height = 0.9f,
               .speed = {5, 9},
               .drag = 7,
               .pointsForward = true,
               .additive = true,
               .leftBehind = true});
  // Without this the sparks would go off as soon as they were created, before anything was hit.
  // Whoever holds them has to start them.
  sparks->playOnEnable = false;
  return sparks;
}

// The picture goes on a child, so that it can be moved, scaled or spun without affecting the
// parent and its collider.
Ref<SpriteRenderer> AddImage(SceneObject& parent, Picture picture, Vec3 position) {
  SceneObject& image = parent.AddChild("Image");
  image.SetLocalPosition(position);
  return image.Add<SpriteRenderer>(picture, SpriteStyle{.layer = SortingLayer::Effects});
}

}  // namespace

Ref<SDamageTrigger> AddDamage(SceneObject& object, SkillType skill, const HitSounds& sounds) {
  const auto trigger = object.Add<SDamageTrigger>();
  trigger->skillType = skill;
  // The sounds are split by outcome: `hurt` is for a target that survives the touch and `kill` for
  // one that dies of it.
  trigger->touchNotDead = sounds.hurt;
  trigger->touchDead = sounds.kill;
  trigger->volume = sounds.volume;
  trigger->isSerialAudio = sounds.isSerial;
  return trigger;
}

// Gives an object all it needs to hit by touch. The layer decides what the collider can meet, and
// the trigger is returned for callers that must keep it.
Ref<SDamageTrigger> AddStrike(SceneObject& object, float radius, SkillType skill, const HitSounds& sounds,
                              Layer layer) {
  object.Add<SphereCollider>(layer, radius);
  AddHitSparks(object);
  return AddDamage(object, skill, sounds);
}

// Passes the builder and not a finished effect, so creating the sparks is left to SHitSparks.
void AddHitSparks(SceneObject& object) { object.Add<SHitSparks>(BuildHitSparks); }

Ref<SpriteRenderer> AddPointedImage(SceneObject& parent, Picture picture, Vec3 position) {
  const auto image = AddImage(parent, picture, position);
  image->pointsForward = true;
  return image;
}

Ref<SpriteRenderer> AddSpinningImage(SceneObject& parent, Picture picture, float degreesPerSecond,
                                     Vec3 position) {
  const auto image = AddImage(parent, picture, position);
  const auto spin = image->Object().Add<SRotate>();
  // The axis points along negative z, so a positive speed turns the picture the opposite way from
  // a positive angle about z.
  spin->rotateVector = {0, 0, -1};
  spin->speed = degreesPerSecond;
  return image;
}

void AddTrail(SceneObject& object, Color color, float width, float seconds) {
  // The colour's own alpha is replaced by 0.7, so a caller cannot fade the trail through it.
  object.Add<TrailRenderer>(TrailStyle{.seconds = seconds, .width = width, .color = color.WithAlpha(0.7f)})
      ->layer = SortingLayer::Effects;
}

void AddWake(SceneObject& object, const ParticleStyle& style) {
  // Order -1 puts the wake behind pictures at order 0 or above, provided they share its sorting
  // layer.
  object.Add<ParticleSystem>(style)->order = -1;
}

// Returns a style rather than a component, so the caller may alter it before passing it on, for
// instance to AddWake. The colour is where the sparks end, not where they begin.
ParticleStyle Glitter(Color color, float rate) {
  return {.picture = "effects/spark",
          .rate = rate,
          .lifetime = {0.3f, 0.5f},
          .size = {0.25f, 0.5f},
          .endScale = 0.3f,
          .endColor = color,
          .radius = 0.35f,
          .speed = {0.3f, 1.5f},
          .additive = true,
          .leftBehind = true};
}

// The sizes are diameters that scale with the radius. For 1.15 the ring grows from 0.92 to about
// 2.58, slightly past the 2.3 of the full zone, while the fireball stops at about 2.02, just
// inside it.
Ref<ParticleSystem> AddBlast(SceneObject& object, Picture fireball, float radius, Color glow, int sparks) {
  const auto blast = object.Add<ParticleSystem>(ParticleStyle{.picture = "effects/ring",
                                                              .burst = 1,
                                                              .lifetime = 0.4f,
                                                              .size = radius * 0.8f,
                                                              .endScale = 2.8f,
                                                              .color = glow,
                                                              .fadeOut = 0.7f,
                                                              .flat = true,
                                                              .additive = true});
  blast->layer = SortingLayer::Effects;
  blast->Add({.picture = fireball,
              .burst = 1,
              .lifetime = 0.36f,
              .size = radius * 0.8f,
              .endScale = 2.2f,
              .fadeOut = 0.65f,
              .height = 0.5f,
              .angle = {0, 360},
              .spin = {-60, 60}});
  // The speed also follows the radius, so a larger blast throws its streaks further in the same
  // time: for 1.15 they start at 4.6 to 9.2.
  blast->Add({.picture = "effects/streak",
              .burst = sparks,
              .lifetime = {0.25f, 0.48f},
              .size = {0.5f, 0.9f},
              .endScale = 0.3f,
              .endColor = glow,
              .height = 0.5f,
              .speed = {radius * 4, radius * 8},
              .drag = 5,
              .pointsForward = true,
              .additive = true});
  return blast;
}

// The child is switched off before the caller adds anything to it, so effects that play when
// enabled wait until it is activated. The parent holds the child, and the reference is for filling
// it in.
SceneObject& AddHiddenChild(SceneObject& parent, std::string name) {
  SceneObject& child = parent.AddChild(std::move(name));
  child.SetActive(false);
  return child;
}

}  // namespace quarnix::skill_parts
