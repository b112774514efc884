#pragma once

#include <memory>
#include <vector>

#include "battle/damage/DamageReceiver.h"
#include "battle/player/LevelUpHandler.h"
#include "battle/player/Recovery.h"
#include "battle/stats/PlayerProperties.h"
#include "core/BehaviourCore.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Template.h"

namespace quarnix {

class EquipmentEffectHandler;
class Renderer;
class SAlienSensor;
class SExpGause;
class SFollower;
class SMagnet;
class SPlayerGause;
class SPlayerMovementController;
struct GameStateData;

/// The astronaut of a run: hurt, healed, levelled, killed and revived, with the run's record kept in step.
class SPlayer : public BehaviourCore {
 public:
  /// Restores the hero from the run's record and takes the two bars that show them.
  void SetupDependencies(std::shared_ptr<GameStateData> run, Ref<SExpGause> expBar,
                         Ref<SPlayerGause> healthBar);
  /// Fits the health bar to the maximum and the health as they are now.
  void ShowHealth();
  /// Whether the hero can be steered, be hurt and gain experience.
  void EnableBehaviours(bool enable);
  void TriggerVictoryBehaviour();
  void TriggerDeadAnimation();
  /// The few safe seconds after a revive.
  void TriggerTempotaryImmortal();
  void EnableOutline(bool enable);
  void ActiveVisibleZone(bool active);
  /// Writes the level and the experience gathered towards the next into the run's record.
  void RecordLevel();

  /// Whether the player has ever died on this device.
  static bool FirstTimeDie();
  static void SetFirstTimeDie(bool hasDied);

  PlayerProperties playerProperties;
  PlayerDamageReceiver damageReceiver{playerProperties};
  LevelUpHandler levelUpHandler{playerProperties};
  Recovery recovery{playerProperties};
  std::shared_ptr<EquipmentEffectHandler> equipmentEffectHandler;

  Ref<SPlayerMovementController> movementComponent;
  Ref<SAlienSensor> alienSensor;
  Ref<SMagnet> magnet;
  std::vector<Ref<SceneObject>> visibleZones;
  Ref<SPlayerGause> playerGause;
  Ref<SExpGause> expGause;

  /// Goes where the hero goes without turning, and carries the skills' objects. It is there from the first
  /// frame.
  Ref<SceneObject> follower;
  Template<SFollower> followerPrefab;

  Ref<Renderer> figure;
  Color outlineColor = kWhite;
  /// With true when the safe seconds begin and false when they end.
  Callback<bool> OnImmunityChange;
  std::vector<AudioClip> levelUpAudio;
  AudioClip playerDieAudio, percent30HpAudio, percent70HpAudio;

 private:
  void OnCreated() override;
  void OnFirstFrame() override;

  void OnExpAcquired(float total);
  void OnLevelupFinish();
  void ShowLevel(float exp);
  void AddExpWhenAlienDie() { levelUpHandler.ExpAcquired(1); }
  void OnPlayerTakeDamage();
  void UpdatePlayerHealth();
  void PlaySfxPercentHp();
  void OnPlayerDie();
  void AnnounceDeath();
  Routine StayImmortal();

  std::shared_ptr<GameStateData> gameStateData_;
  /// The second of the run before which low health makes no sound.
  int nextTotalSecondsToPlaySFX_ = 0;
};

}  // namespace quarnix
