#pragma once

#include "battle/movement/Movers.h"
#include "engine/graphics/Picture.h"
#include "skills/PooledSkill.h"

namespace quarnix {

class SDamageTrigger;
class SpriteRenderer;

/// Hovers after the hero.
class SDrone : public SSmoothFollower {
 public:
  void ChangeToEvolutionSprite();
  void PlayLaunchSound() const { PlaySkillSound(rocketLaunch, volume); }

  Ref<SpriteRenderer> droneImage;
  Picture evolutionSprite;
  AudioClip rocketLaunch;
  float volume = 1;
};

/// The small rocket that curves from a drone to its marker.
class SRocket final : public SCurveMovement {};

/// One strike of a drone: a marker on the ground, the rocket that flies to it, and the blast.
class SRocketFX : public BehaviourCore {
 public:
  /// Where the rocket starts.
  Ref<SceneObject> drone;
  Ref<SpriteRenderer> targetIndicator;
  Ref<SRocket> rocket;
  Ref<SceneObject> explosion;
  Ref<SDamageTrigger> damageTrigger;
  Ref<Collider> damageCollider;

 private:
  void OnCreated() override;
  void OnEnabled() override;

  Routine TriggerAnimation();
  void DisplayRocket();
  void TriggerExplosion();
  void SetExploded(bool exploded);
  void Hide() { Object().SetActive(false); }

  Vec3 indicatorScale_{1};
};

/// A drone that shells half a circle round the hero with each volley. Once evolved, it shells two points that
/// sweep round in opposite senses, without a pause.
class WhiteDroneSkill : public PooledSkill {
 public:
  explicit WhiteDroneSkill(const ISkillBulletReferences& references);

  void SpawnSkillObjects() override;
  /// The drone and its rockets stay in the scene.
  void DestroySkillObject() override {}

 protected:
  WhiteDroneSkill(SkillType type, Template<SDrone> drone, Template<SRocketFX> rocket, int startAngle);

 private:
  void OnEvolutionTriggered() override;
  void HideSkillObjects() override { drone_->Object().SetActive(false); }
  Routine SkillCoroutine() override;

  /// The arc of one volley.
  virtual int Degree() const;
  virtual int CalculateOrigionAngle(int startAngle, int angle, int i) const { return startAngle + angle * i; }
  virtual int RecaculateStartAngle(int currentStartAngle, int degree) const;

  void CallInRocket(int angle, float distance);
  void UpdatePositionIndex();

  Template<SDrone> dronePrefab_;
  Ref<SDrone> drone_;
  SkillPool<SRocketFX> rocketPool_;
  int startAngle_;
  /// The angles of the evolved drone's two points.
  int neighbourPositionsIndex_ = 0, neighbourPositionsIndexReverse_ = 0;
};

/// A drone that shells a whole circle with each volley, the other way round.
class BlackDroneSkill final : public WhiteDroneSkill {
 public:
  explicit BlackDroneSkill(const ISkillBulletReferences& references);

 private:
  int Degree() const override;
  int CalculateOrigionAngle(int startAngle, int angle, int i) const override;
  int RecaculateStartAngle(int currentStartAngle, int degree) const override;
};

}  // namespace quarnix
