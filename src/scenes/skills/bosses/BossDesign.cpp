/*
 * Assembles a boss from a figure and a chain of calls that each add one skill and return the
 * design. Add makes the skill's state, numbers it and subscribes it to a relay on the animated
 * object. Gesture and Attack then register an animator state under the skill's name, with moments
 * that fire the relay or call the skill, so the clip sets the timing of the effects. Charges and
 * runs have no timed clip and gallop according to speed instead. The order of the calls matters,
 * because it fixes the skills' numbers.
 */
#include "scenes/skills/bosses/BossDesign.h"

#include "engine/graphics/ParticleSystem.h"
#include "scenes/Sounds.h"
#include "scenes/skills/bosses/Hazards.h"
#include "skills/boss/AnimatedSkillStates.h"
#include "skills/boss/BombStates.h"
#include "skills/boss/ChargeStates.h"
#include "ui/effects/WorldEffects.h"

namespace quarnix {
namespace {

/// The share of an attack clip at which the figure strikes.
constexpr float kStrike = 0.48f;
/// Between the enter and the start moment.
constexpr float kStartSeconds = 0.1f;
constexpr float kGallopSpeed = 4;
constexpr float kBossWidth = 2.8f;
constexpr int kMostWaveLines = 7;

Ref<SceneObject> BuildRedline(Scene& scene) { return hazards::MakeLine(scene.Create("Redline"), 18); }

Ref<SceneObject> BuildFlameLane(Scene& scene) {
  return hazards::MakeLane(scene.Create("FlameLane"), {hazards::kFlameLength, 2});
}

}  // namespace

// The relay is added to the animator's object, which exists once the frame is built, so frame_
// must be declared before relay_ in the class.
BossDesign::BossDesign(Scene& scene, std::string name, Rig figure)
    : frame_(BuildBossFrame(scene, std::move(name), figure)),
      relay_(frame_.animator->Object().Add<SAnimationEventInvoker>()) {}

template <class Skill>
Ref<Skill> BossDesign::Add(BossSkillType type) {
  // The state is numbered from the count of skills so far, starting at 1: with two skills present,
  // the next gets 3. It must be worked out before AddSkill.
  const auto band = AnimationSkillState(frame_.walking->bossSkillStates.size() + 1);
  const auto skill = frame_.AddSkill<Skill>(std::string(NameOf(band)));
  skill->bossSkillType = type;
  skill->animatorStateName = band;
  skill->animator = frame_.animator;
  skill->movement = frame_.movement;
  skill->bossTransform = frame_.boss->Object();
  // Each skill hooks the same three handlers to the one shared relay, so a clip has only to fire
  // the relay and need not know the skill behind it.
  relay_->OnAnimationEnter.Add(skill, &Skill::EnterSkillEffect);
  relay_->OnAnimationStart.Add(skill, &Skill::StartSkillEffect);
  relay_->OnAniamtionFinish.Add(skill, &Skill::StopSkillEffect);
  return skill;
}

template <class Skill>
Ref<Skill> BossDesign::AddAimed(BossSkillType type, Template<SceneObject> warning) {
  const auto skill = Add<Skill>(type);
  skill->redline = std::move(warning);
  skill->bossBouncyFireballPrefab = hazards::BouncyFireball;
  return skill;
}

template <class Skill>
Ref<Skill> BossDesign::AddCharge(BossSkillType type) {
  const auto skill = Add<Skill>(type);
  // Replaces the numbered state that Add has just set, so that both kinds of charge share the
  // Crash animation. The state's object keeps its numbered name.
  skill->animatorStateName = AnimationSkillState::Crash;
  skill->damagePlayer = hazards::ChargeField;
  skill->objectContainer = frame_.boss->Object();
  skill->preview = hazards::MakeLane(skill->Object().AddChild("Preview"), {16, kBossWidth});
  // The preview starts at 15 percent of its length, 2.4 of 16, and at full width.
  skill->previewStartScale = {1, 1, 0.15f};
  GallopWhile(AnimationSkillState::Crash);
  return skill;
}

// The clip is filed under the name that the skill later plays, so animatorStateName must be final
// before this call. When the clip ends, the figure goes back to walking.
AnimatorState& BossDesign::Gesture(const SNewBossSkill& skill, std::string clip, float seconds) {
  return frame_.animator->AddState(std::string(NameOf(skill.animatorStateName)),
                                   {.clip = std::move(clip), .seconds = seconds, .next = "Walk"});
}

// Stretches the clip so that the strike falls at the end of the wind-up: 1 second over 0.48 gives
// a clip of about 2.08 seconds. The finish event comes at the strike and not at the clip's end.
// The wind-up must be longer than kStartSeconds, or finish would come before start.
AnimatorState& BossDesign::Attack(const SNewBossSkill& skill, std::string clip, float windUpSeconds) {
  return Gesture(skill, std::move(clip), windUpSeconds / kStrike)
      .At(0, {relay_, &SAnimationEventInvoker::TriggerEnterEvent})
      .At(kStartSeconds, {relay_, &SAnimationEventInvoker::TriggerStartEvent})
      .At(windUpSeconds, {relay_, &SAnimationEventInvoker::TriggerFinishEvent});
}

// The parameter's name serves both as the condition and as the stem of the state's name, for
// instance Crash and CrashGallop. The gallop names no next state, so the second transition is what
// leads back to walking.
void BossDesign::GallopWhile(AnimationSkillState parameter) {
  const std::string name(NameOf(parameter));
  const std::string state = name + "Gallop";
  frame_.animator->AddState(state, {.clip = "charge"});
  frame_.animator->AddTransition({.from = "Walk", .to = state, .when = name, .above = kGallopSpeed});
  frame_.animator->AddTransition(
      {.from = state, .to = "Walk", .when = name, .is = false, .above = kGallopSpeed});
}

BossDesign& BossDesign::FireRings(std::string clip) {
  constexpr float kWindUp = 1;
  const auto skill = Add<SFireBallState>(BossSkillType::Fireball);
  skill->fireballFXPrefab = hazards::BossFireball;
  // The circle is given the same wind-up as the attack and starts at moment 0, so warning and
  // strike stay in step.
  const auto warning = hazards::AddWarningCircle(skill->Object(), 3.2f, kWindUp);
  Attack(*skill, std::move(clip), kWindUp).At(0, {warning, &ParticleSystem::Play});
  return *this;
}

BossDesign& BossDesign::BouncingFireballs(std::string clip) {
  Attack(*AddAimed<SBouncyFireBallState>(BossSkillType::BouncyFireBall, BuildRedline), std::move(clip), 1.1f);
  return *this;
}

BossDesign& BossDesign::Cannon(std::string clip) {
  constexpr float kSeconds = 2.4f;
  const auto skill = AddAimed<SBouncyFireBallAlter>(BossSkillType::BouncyFireBall, BuildRedline);
  skill->shootPoint = skill->Object().AddChild("Muzzle");
  skill->shootPoint->SetLocalPosition({0, 0.6f, 1.3f});
  AnimatorState& gesture = Gesture(*skill, std::move(clip), kSeconds)
                               .At(0, {relay_, &SAnimationEventInvoker::TriggerEnterEvent})
                               .At(kStartSeconds, {relay_, &SAnimationEventInvoker::TriggerStartEvent});
  for (const float recoil : {0.45f, 0.6f, 0.75f})
    gesture.At(recoil * kSeconds, {skill, &SBouncyFireBallAlter::Shoot});
  gesture.At(0.85f * kSeconds, {skill, &SBouncyFireBallAlter::StopShooting});
  return *this;
}

BossDesign& BossDesign::Flame(std::string clip, BossSkillType type) {
  constexpr float kSeconds = 3.2f, kJawOpens = 0.4f * kSeconds, kJawShuts = 0.9f * kSeconds;
  const auto skill = AddAimed<SBouncyFireBallAlter>(type, BuildFlameLane);
  const auto flame = hazards::AddFlameThrower(skill->Object());
  // A pointer into the boss and not a copy, so the flame sees later changes to the boss's
  // properties.
  flame->dpsProperties = &frame_.boss->alienProperties;
  const auto roar = AddSound(flame->Object(), "boss_flame");
  // The roar waits for the jaw to open, at 1.28 seconds; the flame stops at 2.88, before the clip
  // ends at 3.2.
  roar->playOnEnable = false;
  Gesture(*skill, std::move(clip), kSeconds)
      .At(0, {relay_, &SAnimationEventInvoker::TriggerEnterEvent})
      .At(kStartSeconds, {relay_, &SAnimationEventInvoker::TriggerStartEvent})
      .At(kJawOpens, {flame, &SBossFlameThrower::StartFlame})
      .At(kJawOpens, {roar, &AudioSource::Play})
      .At(kJawShuts, {flame, &SBossFlameThrower::StopFlame})
      .At(kSeconds, {skill, &SBouncyFireBallAlter::StopShooting});
  return *this;
}

BossDesign& BossDesign::Thunder(std::string clip) {
  const auto skill = Add<SThunderState>(BossSkillType::Thunder);
  skill->thunderFXprefab = hazards::Thunder;
  Attack(*skill, std::move(clip), 0.95f);
  return *this;
}

BossDesign& BossDesign::Waves(std::string clip) {
  constexpr float kWindUp = 1.2f;
  const auto skill = Add<STsunamiState>(BossSkillType::Tsunami);
  skill->tsunamiBulletPrefab = hazards::Wave;
  const auto lines = skill->Object().Add<STsunamiRedlines>();
  // The lanes are made ahead as a pool, and the lambda below lays them out for each attack.
  for (int i = 0; i < kMostWaveLines; ++i) {
    lines->redlines.push_back(
        hazards::MakeLane(skill->Object().AddChild("Redline"), {14, hazards::kWaveWidth}));
  }
  Attack(*skill, std::move(clip), kWindUp)
      .At(kStartSeconds, {lines,
                          [lines, skill] {
                            // Number is read when the clip reaches this moment, not while the boss
                            // is being built, so the lanes follow the current number of waves.
                            lines->SetRedlines({0, 0, 1}, skill->Number());
                          }})
      .At(kWindUp, {lines, &STsunamiRedlines::ClearAllRedlines});
  return *this;
}

BossDesign& BossDesign::ThrownBombs(std::string clip) {
  const auto skill = Add<SExplosionBombState>(BossSkillType::ExplosionBomb);
  skill->explosionBomb = hazards::ThrownBomb;
  Gesture(*skill, std::move(clip), 1.2f);
  // The state is left as the bombs are thrown, so the figure is already in mid-strike.
  frame_.boss->stateMachine->OnStateExited.Add(skill, [skill](SceneObject& left) {
    // The event reports whichever state was left, hence the comparison. Play starts at 0.38 of the
    // clip, which leaves 0.12 of its 1.2 seconds until the strike.
    if (&left == &skill->Object()) skill->animator->Play(NameOf(skill->animatorStateName), kStrike - 0.1f);
  });
  return *this;
}

BossDesign& BossDesign::Poison(std::string clip) {
  const auto skill = Add<SPoisonState>(BossSkillType::Poison);
  skill->poisonSwam = hazards::Swamp;
  skill->poisonTrail = hazards::PoisonTrail;
  skill->Object().Add<SSkillTimeLimit>(5.0f);
  Gesture(*skill, std::move(clip), 1.2f);
  // The thresholds run parallel to the skills, so the list is stretched to the same length and the
  // last slot belongs to the skill just added. As the third skill, poison takes index 2. This must
  // come after Add.
  frame_.walking->OnHealthReachThresold.resize(frame_.walking->bossSkillStates.size());
  frame_.walking->OnHealthReachThresold.back() = {
      skill, [skill] { skill->animator->Play(NameOf(skill->animatorStateName)); }};
  // The trail is looked up at the moment of death, and if there is none nothing happens.
  frame_.dead->OnDeadStateEnable.Add(skill, [skill] {
    if (const auto* trail = skill->bossTransform->GetInChildren<SPoisonTrail>())
      trail->Object().SetActive(false);
  });
  return *this;
}

BossDesign& BossDesign::Charge() {
  AddCharge<SCrashSkillState>(BossSkillType::Crash);
  return *this;
}

BossDesign& BossDesign::IcyCharge() {
  AddCharge<SCrashIceBombState>(BossSkillType::CrashAndIceBomb)->iceBomb = hazards::IceBomb;
  return *this;
}

BossDesign& BossDesign::IceBombs(std::string clip) {
  const auto skill = Add<SIceBombSkill>(BossSkillType::IceBomb);
  skill->bomb = hazards::IceBomb;
  Gesture(*skill, std::move(clip), 0.5f);
  // The throw is played whenever the skill reports a bomb, so the gesture needs no timed moments.
  skill->SpawnBombEvent.Add(skill, [skill] { skill->animator->Play(NameOf(skill->animatorStateName)); });
  return *this;
}

BossDesign& BossDesign::BouncingBombs() {
  Add<SBouncyBulletBomdState>(BossSkillType::IceBomb)->bomb = hazards::BouncyBomb;
  return *this;
}

// Keeps its numbered state, unlike the charges, so the gallop is named after that number. No field
// holds the lane, so it is switched on here and then shows and hides with the skill's object.
BossDesign& BossDesign::RunAround() {
  const auto skill = Add<SRunAroundState>(BossSkillType::RunAround);
  skill->applyMovementSpeedOnEnable = true;
  skill->Object().Add<SSkillTimeLimit>(3.0f);
  hazards::MakeLane(skill->Object().AddChild("Lane"), {7, kBossWidth}).SetActive(true);
  GallopWhile(skill->animatorStateName);
  return *this;
}

}  // namespace quarnix
