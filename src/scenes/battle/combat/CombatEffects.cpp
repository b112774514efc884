/*
 * Holds the builders of short-lived battle effects: explosions, smoke, fallen figures and floating
 * numbers. The Make functions and BuildFallenFigures don't create the effects; they hand the
 * builders to a spawner or controller, which can then make objects as it needs them. Smoke, alien
 * explosions and fallen figures switch themselves off at the end of their play and are not
 * destroyed. The order constants settle what is drawn over what, so they have to be read together.
 */
#include "scenes/battle/combat/CombatEffects.h"

#include "battle/damage/ExplosionSpawner.h"
#include "battle/feedback/DamagePopupController.h"
#include "battle/feedback/ParticleController.h"
#include "battle/feedback/SFallenFigures.h"
#include "core/Layer.h"
#include "engine/animation/RigRenderer.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics/Collider.h"
#include "scenes/Sounds.h"
#include "ui/effects/WorldEffects.h"

namespace quarnix {
namespace {

// Damage numbers use the lower order and recovery numbers the higher one, so healing shows in
// front.
constexpr std::int8_t kBehindHero = 0, kBeforeHero = 3;
/// A dying alien is seen against its smoke, and neither hides a projectile.
constexpr std::int8_t kSmokeOrder = -2, kFallenOrder = -1;

/// Hides a pooled effect when it has played. Unlike a routine, an animator costs no allocation each time.
Ref<Animator> HideAfter(SceneObject& effect, float seconds) {
  // The hiding event sits at the very end of the state, so the time passed in should cover the
  // effect's longest particle. The closure refers to the object that owns the animator, and so
  // doesn't outlive it.
  const auto animator = effect.Add<Animator>();
  animator->AddState("Play", {.seconds = seconds}).At(seconds, {effect, [&effect] {
                                                                  effect.SetActive(false);
                                                                }});
  return animator;
}

/// A ring of force that grows from the hero until it has swept the screen.
Ref<SDamageTrigger> BuildExplosion(Scene& scene) {
  // The collider takes this as its radius and the picture twice as much as its size, so the ring
  // that is seen and the area that hurts start out equal, 2 across. SScaleUp then works on the
  // object that carries both.
  constexpr float kRadius = 1;
  SceneObject& object = scene.Create("Explosion");
  object.Add<SphereCollider>(Layer::PlayerAttack, kRadius);
  object.Add<SpriteRenderer>(
      "effects/shockwave",
      SpriteStyle{.layer = SortingLayer::Effects, .size = Vec2(2 * kRadius), .flat = true});
  object.Add<SScaleUp>();
  AddSound(object, AudioClip("explosion"));
  const auto trigger = object.Add<SDamageTrigger>();
  trigger->deadzone = true;
  return trigger;
}

Ref<SDamageTrigger> BuildAlienExplosion(Scene& scene) {
  SceneObject& object = scene.Create("AlienExplosion");
  // The collider keeps its radius of 0.8, while the picture grows from 1 to 2 across, a radius of
  // 1, so the blast ends up looking slightly larger than it reaches.
  object.Add<SphereCollider>(Layer::PlayerAttack, 0.8f);
  object.Add<ParticleSystem>(ParticleStyle{.picture = "effects/blast_small",
                                           .burst = 1,
                                           .lifetime = 0.25f,
                                           .size = 1,
                                           .endScale = 2,
                                           .height = 0.5f});
  // Matches the particle's lifetime of 0.25 above; change the two together, or the blast is cut
  // off or lingers unseen with its collider.
  HideAfter(object, 0.25f);
  return object.Add<SDamageTrigger>();
}

Ref<Animator> BuildSmoke(Scene& scene) {
  // Used both as the longest life of the small puffs and as the time until hiding, so the last
  // puff ends as the object goes. The large puff is gone sooner, at 0.28.
  constexpr float kSeconds = 0.4f;
  SceneObject& object = scene.Create("Smoke");
  const auto puff = object.Add<ParticleSystem>(ParticleStyle{.picture = "effects/smoke_1",
                                                             .burst = 1,
                                                             .lifetime = 0.28f,
                                                             .size = 0.9f,
                                                             .endScale = 1.5f,
                                                             .height = 0.3f,
                                                             .angle = {0, 360}});
  puff->Add({.picture = "effects/smoke_2",
             .burst = 4,
             .lifetime = {0.28f, kSeconds},
             .size = {0.4f, 0.6f},
             .endScale = 0.4f,
             .fadeOut = 0.3f,
             .height = 0.3f,
             .speed = {3, 4.5f},
             .rise = 2,
             .drag = 5,
             .angle = {0, 360}});
  // At -2 the smoke lies under the fallen figure, which is at -1.
  puff->order = kSmokeOrder;
  return HideAfter(object, kSeconds);
}

// Starts with an empty rig and the "death" clip, and is hidden by the clip's completion, not by a
// fixed time, so figures with longer or shorter deaths each play to their end.
Ref<RigRenderer> BuildFallenFigure(Scene& scene) {
  SceneObject& object = scene.Create("FallenFigure");
  const auto figure = object.Add<RigRenderer>(Rig(), "death");
  figure->layer = SortingLayer::Effects;
  figure->order = kFallenOrder;
  figure->flash = kWhite.WithAlpha(0.25f);
  figure->rig.onComplete.Add(object, [&object] { object.SetActive(false); });
  return figure;
}

/// The scales are shares of the camera's size.
Template<SDamageImage> NumberTemplate(float startScale, float endScale, std::int8_t order) {
  // The three values are copied into the builder, because it runs after this function has
  // returned.
  return [startScale, endScale, order](Scene& scene) {
    const auto number = scene.Create("Number").Add<SDamageImage>();
    number->order = order;
    number->useScaleAnimation = number->scaleByCameraSize = true;
    number->startScaleFactor = startScale;
    number->endScaleFactor = endScale;
    return number;
  };
}

std::vector<NumberSprite> NumberSprites() {
  std::vector<NumberSprite> sprites;
  // C++ guarantees that the digits follow one another, so the loop meets all ten. Wrapping the
  // path in std::string is what makes the plus append a character: '7' gives "digits/7", whereas
  // adding to the bare literal would move a pointer.
  for (char digit = '0'; digit <= '9'; ++digit)
    sprites.push_back({digit, Picture(std::string("digits/") + digit)});
  // The dot, K and M bring the set to 13 characters, enough for shortened numbers such as "1.2K".
  // Any other character has no sprite in this list.
  sprites.insert(sprites.end(), {{'.', "digits/dot"}, {'K', "digits/k"}, {'M', "digits/m"}});
  return sprites;
}

}  // namespace

std::shared_ptr<ExplosionSpawner> MakeExplosionSpawner() {
  auto spawner = std::make_shared<ExplosionSpawner>();
  spawner->explosion = BuildExplosion;
  spawner->alienExplosion = BuildAlienExplosion;
  return spawner;
}

std::shared_ptr<DamagePopupController> MakeDamagePopupController() {
  auto numbers = std::make_shared<DamagePopupController>();
  // Both kinds of number shrink as they play, damage from 0.046 to 0.03 and recovery from 0.056 to
  // 0.04, so recovery stays the larger at either end.
  numbers->damageImagePrefab = NumberTemplate(0.046f, 0.03f, kBehindHero);
  numbers->recoveryImagePrefab = NumberTemplate(0.056f, 0.04f, kBeforeHero);
  numbers->numberSprites = NumberSprites();
  numbers->recoveryColor = Color::Hex(0x8CF26B);
  numbers->lowestValue = kWhite;
  numbers->higestValue = Color::Hex(0xFFD21F);
  numbers->offset = {0, 1.6f, 0};
  return numbers;
}

void BuildFallenFigures(Scene& scene) {
  // BuildFallenFigure is passed as the builder, so no figure is created by this line itself.
  scene.Create("FallenFigures").Add<SFallenFigures>(BuildFallenFigure);
}

std::shared_ptr<ParticleController> MakeParticleController() {
  auto particles = std::make_shared<ParticleController>();
  particles->smoke = BuildSmoke;
  return particles;
}

}  // namespace quarnix
