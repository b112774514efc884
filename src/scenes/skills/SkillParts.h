#pragma once

#include "battle/damage/SDamageTrigger.h"
#include "core/Layer.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/graphics/TrailRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "skills/ISkillBulletReferences.h"

/// What the templates of the hero's skills are put together from.
namespace quarnix::skill_parts {

/// The hero's effects are ice blue, and violet once evolved, so that red and orange always mean danger.
inline constexpr Color kRegularGlow = Color::Hex(0x6FD8FF), kEvolvedGlow = Color::Hex(0xA97DFF);
constexpr Color GlowOf(bool evolved) { return evolved ? kEvolvedGlow : kRegularGlow; }

/// Where the picture of a projectile is, if the projectile itself slides along the ground.
inline constexpr Vec3 kFlightHeight{0, 0.5f, 0};

struct HitSounds {
  AudioClip hurt, kill = "alien_pop";
  float volume = 0.4f;
  bool isSerial = false;
};

/// Hurts what enters the object's trigger.
Ref<SDamageTrigger> AddDamage(SceneObject& object, SkillType skill, const HitSounds& sounds);
/// A round trigger that hurts and strikes sparks.
Ref<SDamageTrigger> AddStrike(SceneObject& object, float radius, SkillType skill, const HitSounds& sounds,
                              Layer layer = Layer::PlayerAttack);
/// Goes before the damage trigger, which may hide the object.
void AddHitSparks(SceneObject& object);

/// A child with a picture that points the way its parent flies.
Ref<SpriteRenderer> AddPointedImage(SceneObject& parent, Picture picture, Vec3 position = kFlightHeight);
/// A child with a picture that spins clockwise.
Ref<SpriteRenderer> AddSpinningImage(SceneObject& parent, Picture picture, float degreesPerSecond,
                                     Vec3 position = kFlightHeight);
void AddTrail(SceneObject& object, Color color, float width, float seconds);
/// Particles that are drawn behind the object's picture.
void AddWake(SceneObject& object, const ParticleStyle& style);
/// Glitter that a moving object leaves behind.
ParticleStyle Glitter(Color color, float rate);
/// A fireball with its shock ring and sparks, over in half a second.
Ref<ParticleSystem> AddBlast(SceneObject& object, Picture fireball, float radius, Color glow, int sparks);

SceneObject& AddHiddenChild(SceneObject& parent, std::string name);

void AddWeaponTemplates(ISkillBulletReferences& templates);
void AddThrownTemplates(ISkillBulletReferences& templates);
void AddAreaTemplates(ISkillBulletReferences& templates);

}  // namespace quarnix::skill_parts
