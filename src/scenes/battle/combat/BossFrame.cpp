/*
 * Builds the part that bosses have in common, ready to be given skills. The root object holds the
 * boss, its body, mover and hit sphere; the "Figure" child holds what is seen, and the "States"
 * child holds the state machine with its ready, walking and dead states. BuildBossFrame creates
 * the parts first and then hands the same boss, sphere, mover and animator to the states that need
 * them. The returned BossFrame keeps the references through which AddSkill later hangs further
 * states on the machine.
 */
#include "scenes/battle/combat/BossFrame.h"

#include "battle/damage/SDpsReceiver.h"
#include "battle/movement/Movers.h"
#include "engine/animation/RigRenderer.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "scenes/Sounds.h"
#include "scenes/battle/combat/AlienTemplates.h"
#include "ui/effects/WorldEffects.h"

namespace quarnix {
namespace {

// Against the miniboss's 25 this is 120 times the mass, and against an ordinary alien's 1 it is
// 3000 times.
constexpr float kBossMass = 3000;
constexpr Color kEmber = Color::Hex(0xFF7A2E);
/// The share of the death clip after which the figure would begin to fade.
constexpr float kFallenPose = 0.7f;

// Three flat layers make up the warning. The circle stays until it is stopped, while the fill
// grows from 0.3 by a factor of 15 to 4.5, the circle's own size, over 3.6 seconds. The streaks
// start at radius 4.5 and move inwards because their speed is negative: 7 a second for 0.6 seconds
// is 4.2, which ends just short of the middle. A new size for the circle has to be carried over to
// the other two.
Ref<ParticleSystem> AddConvergingLight(SceneObject& state) {
  const auto light = state.Add<ParticleSystem>(ParticleStyle{.picture = "effects/warning_circle",
                                                             .burst = 1,
                                                             .lifetime = kUntilStopped,
                                                             .size = 4.5f,
                                                             .pulse = 0.06f,
                                                             .spin = 30,
                                                             .flat = true});
  light->Add({.picture = "effects/warning_fill",
              .burst = 1,
              .lifetime = 3.6f,
              .size = 0.3f,
              .endScale = 15,
              .fadeOut = 0,
              .flat = true});
  light->Add({.picture = "effects/streak",
              .rate = 40,
              .lifetime = 0.6f,
              .size = {0.7f, 1.3f},
              .color = kEmber,
              .fadeIn = 0.3f,
              .fadeOut = 0.2f,
              .radius = 4.5f,
              .speed = -7,
              .pointsForward = true,
              .flat = true});
  // Switching on the ready state, which holds this system, doesn't start the light by itself; the
  // state gets it as convergingFx.
  light->playOnEnable = false;
  return light;
}

Ref<ParticleSystem> BuildArrivalBurst(Scene& scene) {
  SceneObject& object = scene.Create("BossArrival");
  const auto burst = object.Add<ParticleSystem>(ParticleStyle{.picture = "effects/enemy_blast",
                                                              .burst = 1,
                                                              .lifetime = 0.6f,
                                                              .size = 3,
                                                              .endScale = 2.4f,
                                                              .height = 1.5f});
  burst->Add({.picture = "effects/smoke_2",
              .burst = 14,
              .lifetime = {0.6f, 1},
              .size = {1.2f, 2},
              .endScale = 1.5f,
              .speed = {6, 10},
              .drag = 3});
  burst->Add({.picture = "effects/spark",
              .burst = 24,
              .lifetime = {0.4f, 0.8f},
              .size = {0.3f, 0.6f},
              .color = kEmber,
              .speed = {8, 16},
              .drag = 3});
  // The delay has to outlast the longest particle. The smoke lives up to 1 second, so 1.2 lets it
  // finish before the object is hidden.
  object.Add<SHideAfterDelay>()->delaySeconds = 1.2f;
  return burst;
}

// Copies the figure's rig, so the figure must have its rig by the time this is called. "Arrival"
// runs for 0.9 seconds and leads into "Walk". "Dead" seeks through the clip by keys that end at
// kFallenPose, 0.7, so the keys don't reach the part where the figure would fade.
Ref<Animator> AddBossAnimator(const Ref<RigRenderer>& figure) {
  const auto animator = figure->Object().Add<Animator>();
  animator->rig = figure->rig;
  animator->AddState("Arrival", {.clip = "arrival", .seconds = 0.9f, .next = "Walk"});
  animator->AddState("Walk", {.clip = "walk"});
  // It falls at the clip's own pace and then lies there until the body is taken away.
  animator->AddState("Dead", {.clip = "death", .seconds = SDeadState::kBodySeconds})
      .Key({{0, 0}, {0.3f, kFallenPose}}, {figure, [figure](float share) { figure->rig.Seek(share); }});
  return animator;
}

}  // namespace

BossFrame BuildBossFrame(Scene& scene, std::string name, Rig figure, float radius) {
  SceneObject& object = scene.Create(std::move(name));
  // The boss is hidden while it is put together, and nothing in this function switches it on
  // again.
  object.SetActive(false);
  const auto boss = object.Add<SNewBoss>();
  boss->sensorPriority = 1;
  boss->alienProperties.countOnTotal = false;
  boss->alienProperties.ignoreVisibleZoneEffect = boss->alienProperties.immuteWithDeadZone = true;

  const auto movement = object.Add<SPursuingLookMovement>();
  movement->rb = object.Add<Body>();
  movement->rb->mass = kBossMass;
  // The sphere is kept because the ready state and the dead state are both given it below.
  const auto sphere = AddHitSphere(*boss, radius);
  AddContactAttack(*boss);
  // dpsReceiver comes from AddHitSphere, so this has to stay after that call.
  boss->movement = boss->dpsReceiver->magneticField.movement = movement;

  // With the figure on its own child, the ready state can be given just the visible part as its
  // displayedObjects, and SFaceHeading sits on that child, apart from the collider on the root.
  SceneObject& body = object.AddChild("Figure");
  boss->figure = body.Add<RigRenderer>(figure);
  body.Add<SFaceHeading>(boss->figure);
  const auto animator = AddBossAnimator(boss->figure);
  // One flash serves twice: as the boss's spritePingPong, and as the loop that the dead state
  // triggers further down.
  const auto flash = object.Add<SBossPingPong>();
  flash->bossMess = boss->figure;
  flash->toColor = kWhite.WithAlpha(0.45f);
  boss->spritePingPong = flash;

  SceneObject& states = object.AddChild("States");
  // AddSkill adds its states as children of this same object, so the machine must be on the parent
  // of the states.
  boss->stateMachine = states.Add<StateMachine>();
  const auto ready = states.AddChild("ReadyState").Add<SReadyState>();
  ready->boss = boss;
  ready->bossCollider = sphere;
  ready->displayedObjects = {body};
  ready->convergingFx = AddConvergingLight(ready->Object());
  // The function itself is handed over, not a finished burst, so nothing is created in the scene
  // at this point.
  ready->exploseFx = BuildArrivalBurst;
  ready->appearSound = AudioClip("boss_appear");
  boss->stateMachine->defaultState = ready->Object();

  // AddSkill appends to this state's bossSkillStates, so the order in which skills are added
  // becomes their order in that list.
  const auto walking = states.AddChild("WalkingState").Add<SWalkingState>();
  walking->boss = boss;
  walking->movement = movement;

  const auto dead = states.AddChild("DeadState").Add<SDeadState>();
  dead->newBoss = boss;
  dead->animator = animator;
  dead->bossCollider = sphere;
  dead->OnDeadStateEnable.Add(flash, &SBossPingPong::TriggerPingPongLoop);
  // The sound sits on the state's own object, so it plays when the dead state is switched on.
  AddSound(dead->Object(), AudioClip("boss_die"));
  // The values fill BossFrame by position and must follow the order of its fields.
  return {boss, movement, animator, walking, dead};
}

}  // namespace quarnix
