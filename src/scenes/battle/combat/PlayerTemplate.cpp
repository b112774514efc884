/*
 * Assembles the hero as one scene object, with children for the figure, the immunity bubble, the
 * halo, the bumper and the sensors. `BuildPlayer` adds the player and movement components first,
 * because the helpers reach through `SPlayer`: the figure's animator goes into the movement
 * component, and the wall detector points back at it. Damage and immunity reach the looks through
 * callbacks that are hooked up here.
 */
#include "scenes/battle/combat/PlayerTemplate.h"

#include "battle/movement/Movers.h"
#include "battle/player/SAlienSensor.h"
#include "battle/player/SPlayer.h"
#include "battle/player/SPlayerMovementController.h"
#include "core/Layer.h"
#include "core/Tag.h"
#include "engine/animation/Animator.h"
#include "engine/animation/RigRenderer.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/widgets/FloatingStick.h"
#include "scenes/battle/combat/Figures.h"
#include "scenes/battle/loot/Drops.h"
#include "scenes/equipment/EffectLooks.h"

namespace quarnix {
namespace {

constexpr float kTurnSpeed = 18;
constexpr Vec3 kBodyCentre{0, 0.3f, 0};
/// The middle of the figure, as the tilted camera sees it.
constexpr Vec3 kChest{0, 1.4f, 0};
constexpr float kHurtRadius = 0.5f;
/// A little inside the hurt radius, so that what presses on the bumper reaches the hero.
constexpr float kBumperRadius = 0.42f;
/// Far heavier than an alien and far lighter than a boss.
constexpr float kBumperMass = 30;
// The same as the hurt radius and about the same centre, so walls are felt at the edge of the
// body.
constexpr float kWallDistance = 0.5f;
constexpr Color kHurtFlash = Color::Hex(0xFF2A3C, 0.55f);

Ref<FloatingStick> BuildJoystick(Scene& scene) {
  const auto stick = scene.Create("Stick").Add<FloatingStick>("effects/stick_base", "effects/stick_knob");
  stick->reach = 104;
  return stick;
}

Ref<SFollower> BuildFollower(Scene& scene) { return scene.Create("Follower").Add<SFollower>(); }

Ref<Animator> AddHeroAnimator(const Ref<RigRenderer>& figure) {
  const auto animator = figure->Object().Add<Animator>();
  // The states play their clips on the very rig that the figure draws.
  animator->rig = figure->rig;
  animator->AddState("Idle", {.clip = "idle"});
  animator->AddState("Run", {.clip = "run"});
  animator->AddState("Dead", {.clip = "death"});
  // Names no state to come from, so that death can cut in on idling and running alike. No
  // transition leads out again.
  animator->AddTransition({.to = "Dead", .when = "IsDead"});
  animator->AddTransition({.from = "Idle", .to = "Run", .when = "IsRunning"});
  animator->AddTransition({.from = "Run", .to = "Idle", .when = "IsRunning", .is = false});
  return animator;
}

void AddFigure(const Ref<SPlayer>& player) {
  SceneObject& object = player->Object().AddChild("Astronaut");
  const auto figure = object.Add<RigRenderer>("hero/astronaut");
  // In front of the horde, its smoke and its damage numbers.
  figure->layer = SortingLayer::Overlay;
  figure->order = 1;
  object.Add<SFaceHeading>(figure);
  player->figure = figure;
  player->movementComponent->animator = AddHeroAnimator(figure);
  // The share scales the flash colour's own alpha: 0.5 gives 0.275, 1 gives the full 0.55, and 0
  // takes the tint away.
  const Callback<float> blush{
      figure, [figure](float share) { figure->flash = kHurtFlash.WithAlpha(kHurtFlash.a * share); }};
  player->damageReceiver.OnCharacterTakeDamage.Add(AddHitFlash(figure, blush),
                                                   &SSpritePingPong::TriggerPingPong);

  SceneObject& bubble = player->Object().AddChild("Immunity");
  bubble.SetLocalPosition(kChest);
  const auto shield =
      bubble.Add<SpriteRenderer>("effects/shield", SpriteStyle{.layer = SortingLayer::Overlay});
  // One above the figure's order on the same layer, so the bubble is drawn over the hero.
  shield->order = 2;
  // Hidden from the start, since the callback below shows it only when the immunity changes.
  shield->SetVisible(false);
  player->OnImmunityChange = {shield, &SpriteRenderer::SetVisible};
}

/// Dims whatever presses close around the hero, so that they stand out of the thickest crowd.
void AddHalo(SceneObject& hero) {
  SceneObject& halo = hero.AddChild("Halo");
  halo.SetLocalPosition(kChest);
  halo.Add<SpriteRenderer>("effects/hero_halo")->order = 1;
}

void AddColliders(const Ref<SPlayer>& player) {
  SceneObject& hero = player->Object();
  hero.Add<SphereCollider>(Layer::Player, kHurtRadius)->centre = kBodyCentre;

  // The bumper is a child with a body of its own, which keeps the solid contact with the crowd
  // apart from the hurt collider on the hero, which is not marked solid.
  SceneObject& bumper = hero.AddChild("Bumper");
  bumper.Add<Body>()->mass = kBumperMass;
  bumper.Add<SphereCollider>(Layer::PlayerBumper, kBumperRadius, Touch::Solid);
  bumper.Add<SCrowdBumper>();

  SceneObject& detector = hero.AddChild("WallDetector");
  detector.Add<SphereCollider>(Layer::WallSensor, kWallDistance)->centre = kBodyCentre;
  detector.Add<SWallDetector>()->playerMovementController = player->movementComponent;
}

}  // namespace

Ref<SPlayer> BuildPlayer(Scene& scene) {
  SceneObject& hero = scene.Create("Player");
  hero.SetTag(Tag::PLAYER);
  const auto player = hero.Add<SPlayer>();
  // Must come before `AddFigure` and `AddColliders`, which both use `movementComponent`.
  player->movementComponent = hero.Add<SPlayerMovementController>();
  // The stick, like the follower below, is handed over as a function, so nothing is built until
  // that function is called.
  player->movementComponent->joystickPrefab = BuildJoystick;
  player->movementComponent->rotateSpeed = kTurnSpeed;
  player->alienSensor = hero.AddChild("AlienSensor").Add<SAlienSensor>();
  player->equipmentEffectHandler = MakeEquipmentEffectHandler();
  player->followerPrefab = BuildFollower;
  player->levelUpAudio = {AudioClip("level_up_1"), AudioClip("level_up_2")};
  player->playerDieAudio = AudioClip("player_die");
  player->percent30HpAudio = AudioClip("health_low");
  player->percent70HpAudio = AudioClip("health_warning");
  AddFigure(player);
  AddHalo(hero);
  AddColliders(player);
  AddMagnet(*player);
  return player;
}

}  // namespace quarnix
