#pragma once

#include <vector>

#include "core/BehaviourCore.h"
#include "engine/graphics/Picture.h"
#include "engine/scene/Template.h"
#include "skills/ActiveSkill.h"

namespace quarnix {

class AudioSource;
class SDamageTrigger;
class SpriteRenderer;

/// The ring of guardians that turns about the hero.
class SGuardianRotator : public BehaviourCore {
 public:
  void SetRadius(float radius);
  /// At least one, and no more than the ring has.
  void SetNumber(int number);

  /// Spaces the places of the guardians in use evenly round the ring.
  void CalculateCirclePos();
  /// Puts the guardians that are not in use away.
  void VerifyChild();
  void RepositionAndEnableChildren();
  /// Lets the guardians fly out from the hero.
  void EnableSkillWithAnimation();
  /// Draws the guardians back in.
  void DisableGuardianChilds();
  /// Puts every guardian away.
  void Clear();
  void ChangeImage(Picture sprite);
  void ChangeChildScale(float scale);

  void PlaySound();
  void StopSound();
  /// Repeats the sound for as long as the ring stays on.
  void PlayerSoundLoop();

  std::vector<Ref<SDamageTrigger>> childObject;
  std::vector<Ref<SpriteRenderer>> images;
  Ref<AudioSource> audioSource;
  /// Degrees a second.
  float rotationSpeed = 200;
  float power = 0;

 private:
  void OnFrame() override;

  Routine RepeatSound();

  float radius_ = 1;
  int number_ = 1;
  /// One local place for each guardian in use.
  std::vector<Vec3> spawnPos_;
  RoutineHandle soundCoroutine_;
};

/// Calls up the ring for a while after each cooldown; once evolved, for good.
class GuardianSkill final : public ActiveSkill {
 public:
  GuardianSkill(SceneObject& container, const ISkillBulletReferences& references);

  void SpawnSkillObjects() override;
  void StartSkillCoroutine() override;
  void DestroySkillObject() override;

 private:
  void OnLevelUpFinish() override;
  Routine SkillCoroutine() override;

  Wait CalculateDuration() const;
  void ChangeRotatorRadius();
  void ShowRing();

  Ref<SceneObject> objectContainer_;
  Template<SGuardianRotator> rotatorPrefab_;
  /// Empty again after the run, when a last card may still be picked.
  Ref<SGuardianRotator> guardianRotator_;
};

}  // namespace quarnix
