/*
 * Builds what the hero's item effects look like, and for two of them also what they hit. Three
 * small style helpers describe a steady picture, a ring on the ground and rising motes, and the
 * builders combine them into layers of one particle system. Most looks wait to be started, but the
 * shield and the aura play as soon as they are enabled. The handler receives the builders as
 * templates, so no look exists until one of them is called.
 */
#include "scenes/equipment/EffectLooks.h"

#include "battle/damage/SDamageTrigger.h"
#include "core/Layer.h"
#include "core/Tag.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "equipment/effects/EquipmentEffectHandler.h"

namespace quarnix {
namespace {

/// The middle of the hero's figure, as the tilted camera sees it.
constexpr Vec3 kChest{0, 1.4f, 0};
// Sets both the width of the picture and the reach of the collider, so that what the player sees
// is what hits.
constexpr float kAuraRadius = 1.5f;
constexpr Color kGold = Color::Hex(0xFFE066), kMint = Color::Hex(0x9CFFB0), kIce = Color::Hex(0xA8E4FF);

/// One picture that stays until the effect stops.
ParticleStyle Steady(Picture picture, float size) {
  // There is no rate, only a burst of one particle whose lifetime has no end, so a single picture
  // stays in place.
  return {.picture = picture, .burst = 1, .lifetime = kUntilStopped, .size = size, .pulse = 0.04f};
}

// Lays the steady picture flat. A negative spin turns it the other way, and 0 keeps it still.
ParticleStyle GroundRing(Picture picture, float size, float spin) {
  ParticleStyle ring = Steady(picture, size);
  ring.spin = spin;
  ring.flat = true;
  return ring;
}

// A rate of 9 and a lifetime of 0.8 keep about seven motes in the air at once.
ParticleStyle RisingMotes(Picture picture, Color color) {
  return {.picture = picture,
          .rate = 9,
          .lifetime = 0.8f,
          .size = {0.2f, 0.36f},
          .color = color,
          .fadeIn = 0.2f,
          .radius = 0.9f,
          .rise = {2, 3.5f}};
}

/// It waits to be started.
Ref<SEffectController> BuildLook(Scene& scene, std::string name, const ParticleStyle& style,
                                 Vec3 place = Vec3(0)) {
  const auto look = scene.Create(std::move(name)).Add<SEffectController>();
  SceneObject& particles = look->Object().AddChild("Particles");
  // Only the child is moved, so the root's own position stays free for whoever places the effect.
  particles.SetLocalPosition(place);
  look->effect = particles.Add<ParticleSystem>(style);
  // This is the default for all looks built here; builders that want to play at once set it back
  // to true afterwards.
  look->effect->playOnEnable = false;
  return look;
}

Ref<SSurvivalEffect> BuildSurvival(Scene& scene) {
  const auto look = BuildLook(scene, "Survival", GroundRing("effects/survival", 2.4f, 70));
  // Adds a second layer to the same system, so ring and motes start and stop together.
  look->effect->Add(RisingMotes("effects/spark", kGold));
  return look;
}

Ref<SEffectController> BuildBarrier(Scene& scene) {
  const auto look = BuildLook(scene, "Barrier", Steady("effects/barrier", 2.3f), kChest);
  look->clearWhenStop = true;
  return look;
}

/// Faint and underfoot, so that nobody takes it for the bubble that does protect.
Ref<SEffectController> BuildShield(Scene& scene) {
  ParticleStyle ring = GroundRing("effects/shield", 1.5f, 0);
  ring.color = kWhite.WithAlpha(0.6f);
  const auto look = BuildLook(scene, "Shield", ring);
  look->effect->playOnEnable = true;
  return look;
}

Ref<SEffectController> BuildEuphoric(Scene& scene) {
  const auto look = BuildLook(scene, "Euphoric", Steady("effects/euphoric", 2.2f), kChest);
  look->effect->Add(RisingMotes("effects/heal", kMint));
  return look;
}

Ref<SEffectController> BuildAura(Scene& scene) {
  // The ring is 2 * 1.5 = 3 across, which matches the collider of radius 1.5 below.
  const auto look = BuildLook(scene, "Aura", GroundRing("effects/aura", 2 * kAuraRadius, -40));
  look->effect->playOnEnable = true;
  // The tag sits on the same object as the collider, so whatever touches the field can recognise
  // it.
  look->Object().SetTag(Tag::AURA_FIELD);
  look->Object().Add<SphereCollider>(Layer::PlayerAttack, kAuraRadius);
  return look;
}

Ref<SEffectController> BuildHexaGlowing(Scene& scene) {
  const auto look = BuildLook(scene, "HexaGlowing", GroundRing("effects/hexa_glow", 2.8f, 120));
  look->effect->Add(RisingMotes("effects/star", kIce));
  return look;
}

// Shows one blast in three layers: a small ring that grows, a full ring that takes over from it,
// and a shower of sparks. Damage comes from a separate child object.
Ref<SDeadlyRadiation> BuildRadiation(Scene& scene) {
  SceneObject& object = scene.Create("Radiation");
  const auto radiation = object.Add<SDeadlyRadiation>();
  // The picture sizes are taken from the component's radius at the time of building, so a later
  // change of that radius does not reach them.
  const float across = 2 * radiation->radius;
  // Waits 0.2 and then fades in over 0.2, just as the growing ring below fades out.
  radiation->effect = object.Add<ParticleSystem>(ParticleStyle{.picture = "effects/radiation",
                                                               .burst = 1,
                                                               .delay = 0.2f,
                                                               .lifetime = 0.4f,
                                                               .size = across,
                                                               .fadeIn = 0.2f,
                                                               .flat = true});
  // Starts at a tenth of the width and grows tenfold. With a radius of 4 it goes from 0.8 to 8,
  // the size of the full ring.
  radiation->effect->Add({.picture = "effects/radiation",
                          .burst = 1,
                          .lifetime = 0.35f,
                          .size = across / 10,
                          .endScale = 10,
                          .fadeOut = 0.2f,
                          .flat = true});
  radiation->effect->Add({.picture = "effects/spark",
                          .burst = 24,
                          .lifetime = 0.5f,
                          .size = {0.25f, 0.5f},
                          .color = kMint,
                          .speed = {8, 14},
                          .drag = 4,
                          .additive = true});
  radiation->effect->color = kWhite.WithAlpha(0.6f);
  radiation->effect->playOnEnable = false;

  // Trigger and collider share a child of their own, so changing them does not touch the
  // particles.
  SceneObject& reach = object.AddChild("Reach");
  radiation->damageTrigger = reach.Add<SDamageTrigger>();
  radiation->damageTrigger->touchNotDead = "hit_zap";
  radiation->damageTrigger->touchDead = "alien_pop";
  // Starts with a radius of 0.5, independent of `radiation->radius`; the component keeps the
  // reference to it.
  radiation->sphereCollider = reach.Add<SphereCollider>(Layer::PlayerAttack, 0.5f);
  return radiation;
}

}  // namespace

// Stores functions, not finished looks, so each call of a template yields a new object in the
// given scene.
std::shared_ptr<EquipmentEffectHandler> MakeEquipmentEffectHandler() {
  auto handler = std::make_shared<EquipmentEffectHandler>();
  handler->survivalEffect = BuildSurvival;
  handler->barrierEffect = BuildBarrier;
  handler->deadlyRadiation = BuildRadiation;
  handler->shieldEffect = BuildShield;
  handler->euphoric = BuildEuphoric;
  handler->aura = BuildAura;
  handler->hexaGlowing = BuildHexaGlowing;
  return handler;
}

}  // namespace quarnix
