/*
 * Damage, healing and experience are worked out by the hero's parts, and the callbacks wired in
 * OnCreated carry the results to the bars, the sounds and the run's record. OnFirstFrame sets
 * level 1 and calculates the properties, while SetupDependencies puts the saved values in their
 * place. It therefore has to come after the first frame, or the restored level would be set back.
 * Death and level-ups take their own paths, through a message and through the pick of a card.
 */
#include "battle/player/SPlayer.h"

#include "battle/hud/Gauges.h"
#include "battle/movement/Movers.h"
#include "battle/player/SPlayerMovementController.h"
#include "core/GameEvent.h"
#include "core/MessageManager.h"
#include "core/SGameInstance.h"
#include "core/sound/SSoundController.h"
#include "core/sound/VibrationController.h"
#include "data/SDataController.h"
#include "data/SDataFactory.h"
#include "data/SavedPreferences.h"
#include "data/save/GameStateData.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Renderer.h"
#include "engine/math/Random.h"
#include "engine/scene/Scene.h"
#include "equipment/effects/EquipmentEffectHandler.h"

namespace quarnix {
namespace {

constexpr std::string_view FIRST_TIME_DIE = "FirstTimeDie";

constexpr float kImmunitySeconds = 5;
constexpr float kLastStandSeconds = 2;
constexpr float kCriticalHealthShare = 0.2f;
constexpr float kLowHealthShare = 0.8f;
constexpr int kSecondsBetweenHealthSounds = 120;
constexpr float kVolume = 0.5f;

void Sound(AudioClip clip) {
  ServiceAccess::SoundController().PlayOneShot(clip, AudioType::NotificationSound, kVolume);
}

}  // namespace

void SPlayer::OnCreated() {
  damageReceiver.OnCharacterDie = {this, &SPlayer::OnPlayerDie};
  damageReceiver.OnCharacterTakeDamage.Add(this, &SPlayer::OnPlayerTakeDamage);
  levelUpHandler.OnExpAcquired = {this, &SPlayer::OnExpAcquired};
  levelUpHandler.OnPlaySfxLevelUp = {this, [this] { Sound(LooksRandom().Pick(levelUpAudio)); }};
  recovery.OnCharacterRecovery.Add(this, &SPlayer::UpdatePlayerHealth);

  GameEvent& events = Events();
  events.OnRecoverySkillLevelUp.Set(&recovery, &Recovery::CheckAndStartRecoveryRoutine);
  events.OnRecoverAfterLevelup.Set(&recovery, &Recovery::RecoverAfterLevelup);
  events.OnTalentUpdate.Set(this, [this] { playerProperties.UpdateAndCalculateTalentData(); });
  events.OnLevelupFinish.Add(this, &SPlayer::OnLevelupFinish);
  events.OnAlienDie.Add(this, &SPlayer::AddExpWhenAlienDie);

  movementComponent->playerProperties = &playerProperties;
  // The handlers wired above write to the record without a null check, so one is fetched here
  // already, before SetupDependencies hands over the run's.
  gameStateData_ = DataController().GetGameStateData();
  equipmentEffectHandler->Init();
}

void SPlayer::OnFirstFrame() {
  const Ref<SFollower> copy = Instantiate(followerPrefab, {.position = Position()});
  copy->target = Object();
  follower = copy->Object();

  levelUpHandler.SetCurrentLevel(1);
  equipmentEffectHandler->Clear();
  playerProperties.LoadTalentData();
  playerProperties.LoadEquipmentData();
  playerProperties.LoadEffectData();
  // The calculation follows the three loads, so that it can take in what they brought.
  playerProperties.CalculateProperties();
  EnableOutline(false);
}

void SPlayer::SetupDependencies(std::shared_ptr<GameStateData> run, Ref<SExpGause> expBar,
                                Ref<SPlayerGause> healthBar) {
  gameStateData_ = std::move(run);
  expGause = std::move(expBar);
  playerGause = std::move(healthBar);

  const GameStateData& saved = *gameStateData_;
  // When the record reports full health, the maximum of now is taken instead of the stored number.
  playerProperties.health = saved.IsHealthFull() ? playerProperties.maxHealth : saved.playerHealth;
  levelUpHandler.SetCurrentExp(saved.currentExp);
  levelUpHandler.SetCurrentLevel(saved.playerLevel);

  // ShowLevel reads nextLevelExp from the handler and draws on the bar taken above, so both have
  // to be in place first.
  ShowLevel(saved.currentExp);
  ShowHealth();
  playerGause->SetPosition();
  playerGause->updatePosition = DataFactory().GetSceneType(saved.currentChapter) != SceneType::Unlimited;
}

void SPlayer::ShowHealth() {
  playerGause->SetupHealthBar(playerProperties.maxHealth, Object());
  playerGause->SetHealth(playerProperties.health);
}

void SPlayer::ShowLevel(float exp) {
  // The bar arrives with SetupDependencies; until then there is nothing to draw on.
  if (!expGause) return;
  expGause->SetLevel(playerProperties.level);
  expGause->SetupExpBar(float(levelUpHandler.nextLevelExp));
  expGause->SetExp(exp);
}

void SPlayer::EnableBehaviours(bool enable) {
  movementComponent->EnableControl(enable);
  damageReceiver.isAttackable = enable;
  levelUpHandler.enabled = enable;
}

void SPlayer::TriggerVictoryBehaviour() {
  // The movement controller writes this flag in its own frame update. It is cleared by hand
  // because the next line switches that controller off, which could leave the running pose on.
  movementComponent->animator->SetBool("IsRunning", false);
  EnableBehaviours(false);
}

void SPlayer::TriggerDeadAnimation() { movementComponent->animator->SetBool("IsDead", true); }

void SPlayer::TriggerTempotaryImmortal() { StartCoroutine(StayImmortal()); }

// The movement controller's enabled state tells whether the hero may be hurt again, since
// EnableBehaviours switches it together with isAttackable. If a victory turns both off during the
// five seconds, the end of the wait does not turn the second one back on.
Routine SPlayer::StayImmortal() {
  damageReceiver.isAttackable = false;
  OnImmunityChange(true);
  Log("trigger tempotary immotal");
  co_yield GameSeconds(kImmunitySeconds);
  // A hero who has won in the meantime stays safe.
  damageReceiver.isAttackable = movementComponent->IsEnabled();
  OnImmunityChange(false);
  Log("stop tempotary immotal");
}

void SPlayer::EnableOutline(bool enable) { figure->outline = enable ? outlineColor : kClear; }

void SPlayer::ActiveVisibleZone(bool active) {
  for (const Ref<SceneObject>& zone : visibleZones) zone->SetActive(active);
}

bool SPlayer::FirstTimeDie() { return SavedPreferences::GetFlag(FIRST_TIME_DIE); }
void SPlayer::SetFirstTimeDie(bool hasDied) { SavedPreferences::SetFlag(FIRST_TIME_DIE, hasDied); }

void SPlayer::OnExpAcquired(float total) {
  if (expGause) expGause->SetExp(total);
  // While a level-up awaits its card the record keeps the level before it, with the experience that reached
  // it; the pick writes the new level and experience together.
  if (levelUpHandler.numberOfLevelUp == 0) gameStateData_->currentExp = total;
}

void SPlayer::OnLevelupFinish() {
  ShowLevel(0);
  // Zeroing the counter lets OnExpAcquired write to the record again, which it holds back while a
  // card is awaited.
  levelUpHandler.numberOfLevelUp = 0;
  RecordLevel();
}

void SPlayer::RecordLevel() {
  gameStateData_->playerLevel = playerProperties.level;
  gameStateData_->currentExp = levelUpHandler.currentExp;
}

void SPlayer::OnPlayerTakeDamage() {
  UpdatePlayerHealth();
  GameInstance().vibrationController->TriggerLightVibrateIfPossible();
}

// Both damage and healing lead here. A heal that leaves the health below the low mark can
// therefore set off the sound as well.
void SPlayer::UpdatePlayerHealth() {
  if (playerGause) playerGause->SetHealth(playerProperties.health);
  gameStateData_->playerHealth = playerProperties.health;
  PlaySfxPercentHp();
}

void SPlayer::PlaySfxPercentHp() {
  const float share = playerProperties.health / playerProperties.maxHealth;
  // One timer serves both clips: after a sound at second 100 the next can come at second 220 at
  // the earliest, even if the health turns critical in between. Of a maximum of 200, a health of
  // 160 is silent, 150 plays the clip for low health and 30 the one for critical health.
  if (gameStateData_->currentTotalSeconds < nextTotalSecondsToPlaySFX_ || share >= kLowHealthShare) return;
  Sound(share < kCriticalHealthShare ? percent30HpAudio : percent70HpAudio);
  nextTotalSecondsToPlaySFX_ = gameStateData_->currentTotalSeconds + kSecondsBetweenHealthSounds;
}

void SPlayer::OnPlayerDie() {
  Sound(playerDieAudio);
  // With this property the death sound still plays at once, but the announcement, and with it the
  // choice between revive and defeat, comes two seconds later.
  if (playerProperties.immotalAfterDeath) {
    DelayCallAction(&SPlayer::AnnounceDeath, GameSeconds(kLastStandSeconds));
  } else {
    AnnounceDeath();
  }
}

void SPlayer::AnnounceDeath() {
  // The flag is read before it is set, so the first death on a device counts as final and offers
  // no revive. After that the limit decides: with a maximum of 1, a dieTime of 0 may revive and a
  // dieTime of 1 may not.
  const bool mayRevive = FirstTimeDie() && gameStateData_->dieTime < playerProperties.maxPossibleReviveTime;
  SetFirstTimeDie(true);
  GetMessageManager().SendMessage(
      {mayRevive ? YuxoMessageType::OnPlayerRunOutOfHealth : YuxoMessageType::OnPlayerDie});
}

}  // namespace quarnix
