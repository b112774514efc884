/*
 * Builds the templates for ordinary aliens, aliens that cross the field, minibosses and item
 * chests. The three creatures share BuildCreature, which puts body, hit sphere, contact attack,
 * figure and effects on one hidden object; the caller then adds the movement. The chest is put
 * together by itself from the same smaller helpers. AddHitSphere and AddContactAttack also store
 * what they create in the alien, and later steps rely on those fields, so the order of the calls
 * matters.
 */
#include "scenes/battle/combat/AlienTemplates.h"

#include "battle/alien/SFrostbite.h"
#include "battle/alien/SMiniBoss.h"
#include "battle/damage/SDpsAttacker.h"
#include "battle/damage/SDpsReceiver.h"
#include "battle/feedback/SFallenFigures.h"
#include "battle/movement/Movers.h"
#include "battle/movement/SMovement.h"
#include "core/Layer.h"
#include "core/Tag.h"
#include "engine/physics/Collider.h"
#include "scenes/battle/combat/Figures.h"

namespace quarnix {
namespace {

constexpr Vec3 kSphereCentre{0, 0.3f, 0};
// A damage interval of half a second means at most two bites a second from one attacker.
constexpr float kSecondsBetweenBites = 0.5f;
constexpr Color kIce = Color::Hex(0x7FE4FF, 0.45f);
constexpr Color kHitFlash = kWhite.WithAlpha(0.9f);

struct Build {
  float radius;
  float mass;
};
constexpr Build kOrdinary{.radius = 0.42f, .mass = 1};
constexpr Build kCrosser{.radius = 0.42f, .mass = 6};
constexpr Build kElite{.radius = 0.85f, .mass = 25};

// The alien's figure and the SFallenFigures instance are looked up when the alien falls, not here.
// So the figure may still change after this call, and the instance need not exist yet while
// templates are being set up.
void ShowItsDeath(SAlien& alien) {
  alien.OnFall = {&alien, [&alien] { SFallenFigures::Instance()->Fell(*alien.figure); }};
}

/// An alien is a single object, since there are about a thousand of them.
template <class Alien>
Ref<Alien> BuildCreature(Scene& scene, std::string name, Build build) {
  SceneObject& object = scene.Create(std::move(name));
  // Switched off before the first component goes on, so that nothing is added to a live object.
  object.SetActive(false);
  const auto alien = object.Add<Alien>();
  object.Add<Body>()->mass = build.mass;
  AddHitSphere(*alien, build.radius);
  AddContactAttack(*alien);

  // The rig is empty for now; just the name of the clip, "walk", is fixed here.
  const auto figure = alien->figure = object.Add<RigRenderer>(Rig(), "walk");
  const auto frostbite = object.Add<SFrostbite>(figure, kIce);
  // The flash passes through the frostbite component instead of colouring the figure directly, so
  // the ice tint and the hit flash on one figure are handled in one place.
  alien->spritePingPong =
      AddHitFlash(figure, {frostbite, [frostbite](float share) { frostbite->Flash(kHitFlash, share); }});
  // characterDps was set by AddContactAttack above, so this line can't move before that call.
  alien->characterDps->OnAttack = {figure, [figure] { figure->rig.PlayOver("attack"); }};
  ShowItsDeath(*alien);
  return alien;
}

// Needs an alien that already has its Body, dpsReceiver and figure, which BuildCreature provides.
// The same mover is given to the alien and to its magnetic field, so both act on one movement.
void AddPursuit(SAlien& alien) {
  const auto pursuit = alien.Object().Add<SPursuingMovement>();
  pursuit->rb = alien.Object().Get<Body>();
  alien.movement = alien.dpsReceiver->magneticField.movement = pursuit;
  alien.Object().Add<SSpriteAutoFlipperUpdate>()->spriteRenderer = alien.figure;
}

}  // namespace

// Creates the receiver and stores it in the alien before anything reads it; AddPursuit and the
// boss both write to its magneticField afterwards. The sphere is returned for callers that need to
// hold on to it, as the boss's states do.
Ref<SphereCollider> AddHitSphere(SAlien& alien, float radius) {
  SceneObject& object = alien.Object();
  object.SetTag(Tag::ALIEN);
  alien.dpsReceiver = object.Add<SDpsReceiver>();
  alien.dpsReceiver->magneticField.hitEnemy = AudioClip("hit_magnetic");
  const auto sphere = object.Add<SphereCollider>(Layer::Alien, radius, Touch::Solid);
  sphere->centre = kSphereCentre;
  return sphere;
}

void AddContactAttack(SAlien& alien) {
  alien.characterDps = alien.Object().Add<SDpsAttacker>();
  alien.characterDps->damageInterval = kSecondsBetweenBites;
}

Ref<SAlien> BuildAlien(Scene& scene) {
  const auto alien = BuildCreature<SAlien>(scene, "Alien", kOrdinary);
  AddPursuit(*alien);
  return alien;
}

// Takes the plain SMovement in place of AddPursuit, so its magnetic field gets no mover here. It
// also passes through walls, where the other creatures keep their body's default, and its mass is
// 6 against the ordinary 1.
Ref<SAlien> BuildLinearMoveAlien(Scene& scene) {
  const auto alien = BuildCreature<SLinearMoveAlien>(scene, "LinearMoveAlien", kCrosser);
  alien->alienProperties.countOnTotal = false;
  alien->alienProperties.ignoreVisibleZoneEffect = true;
  alien->movement = alien->Object().Add<SMovement>();
  alien->Object().Get<Body>()->stopsAtWalls = false;
  alien->Object().Add<SFaceHeading>(alien->figure);
  return alien;
}

Ref<SMiniBoss> BuildMiniBoss(Scene& scene) {
  const auto miniBoss = BuildCreature<SMiniBoss>(scene, "MiniBoss", kElite);
  miniBoss->alienProperties.damage = 40;
  miniBoss->alienProperties.exp = 100;
  miniBoss->alienProperties.countOnTotal = false;
  miniBoss->alienProperties.ignoreVisibleZoneEffect = true;
  AddPursuit(*miniBoss);
  return miniBoss;
}

// A chest is treated as an alien so that it can be hit, but it gets no Body, no movement and no
// contact attack. It isn't switched off here, unlike the creatures.
Ref<SItemChest> BuildItemChest(Scene& scene) {
  SceneObject& object = scene.Create("ItemChest");
  const auto chest = object.Add<SItemChest>();
  AlienProperties& properties = chest->alienProperties;
  properties.maxHealth = 1;
  properties.countOnTotal = properties.invokeDamageTextWhenTakeDamage = false;
  properties.ignoreVisibleZoneEffect = properties.immuteWithDeadZone = true;
  const auto figure = chest->figure = object.Add<RigRenderer>("props/item_chest", "drop");
  // The chest begins with "drop" and settles into "idle" once that clip completes.
  figure->rig.onComplete.Add(figure, [figure] { figure->rig.Play("idle"); });
  ShowItsDeath(*chest);
  AddHitSphere(*chest, 0.5f);
  return chest;
}

std::vector<Rig> AlienFigures() {
  // A figure is picked by its position, so a new one belongs at the end. "aliens/gloop" is at
  // index 0 and the six elites take 18 to 23.
  return {"aliens/gloop",       "aliens/pincher",       "aliens/skimmer",      "aliens/jelly",
          "aliens/shroom",      "aliens/grub",          "aliens/chomper",      "aliens/tripod",
          "aliens/tuft",        "aliens/flitter",       "aliens/dart",         "aliens/spinner",
          "aliens/boulder",     "aliens/beetle",        "aliens/spitter",      "aliens/saucer",
          "aliens/stinger",     "aliens/snail",         "aliens/gloop_elite",  "aliens/pincher_elite",
          "aliens/jelly_elite", "aliens/chomper_elite", "aliens/beetle_elite", "aliens/boulder_elite"};
}

}  // namespace quarnix
