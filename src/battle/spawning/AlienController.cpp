/*
 * Turns the steps of a chapter's timeline into spawning. ApplyStep looks up a step's data and
 * hands it to the spawners, and its event ids go through TriggerEvent, which sorts them into
 * bosses, mini bosses and single events. Init has to come first, since it fills the pools and
 * builds the spawners that the timeline's methods use; a resumed run can then get its zooms back.
 * Apart from the timeline, a collected snowflake freezes the aliens for a while.
 */
#include "battle/spawning/AlienController.h"

#include "battle/alien/SMiniBoss.h"
#include "battle/arena/SOrthoCameraFrustumCollider.h"
#include "battle/damage/SDpsAttacker.h"
#include "battle/movement/SMovement.h"
#include "core/GameEvent.h"
#include "core/SGameInstance.h"
#include "data/SDataController.h"
#include "data/SDataFactory.h"
#include "data/save/GameStateData.h"
#include "engine/graphics/Camera.h"
#include "ui/effects/WorldEffects.h"

namespace quarnix {
namespace {

// The 120 linear movers match one whole columns event: 3 passes of 2 columns with 20 aliens each.
constexpr int kAlienPoolSize = 900, kMiniBossPoolSize = 9, kLinearMovePoolSize = 120;
constexpr float kBossDelay = 1;
constexpr Wait kSnowFlackeDelay = GameSeconds(7);

// Each end value is the first id past its range, so 100 to 999 are bosses, 1000 to 1999 last
// bosses, 4000 to 4999 mini bosses without their skill and 5000 to 5999 mini bosses with it.
constexpr int kFirstBossId = 100, kFirstLastBossId = 1000, kEndOfBossIds = 2000;
constexpr int kFirstMiniBossId = 4000, kFirstArmedMiniBossId = 5000, kEndOfMiniBossIds = 6000;

struct BossEvent {
  int type;
  bool isLastBoss;
};

std::optional<BossEvent> BossOf(int id) {
  // These come without a warning.
  constexpr std::pair<int, BossEvent> kShortIds[] = {
      {8, {1, false}}, {9, {2, false}}, {10, {3, false}}, {12, {4, false}}, {13, {5, true}}};
  for (const auto& [shortId, boss] : kShortIds) {
    if (id == shortId) return boss;
  }
  if (id < kFirstBossId || id >= kEndOfBossIds) return std::nullopt;
  // Id 103 gives type 3. A last boss's final digit is dropped by the integer division, so 1030 to
  // 1039 all give type 3 as well.
  return id < kFirstLastBossId ? BossEvent{id - kFirstBossId, false}
                               : BossEvent{id / 10 - kFirstBossId, true};
}

void OnEveryAlienCreated(SAlien& alien) { ServiceAccess::GameInstance().AddAlien(alien); }

void SetAliensAwake(bool awake) {
  // These switches belong to the classes, not to single aliens, so whoever sets them sets them for
  // everyone.
  SMovement::SetMovable(awake);
  SDpsAttacker::SetAttackable(awake);
  SSpriteAutoFlipper::SetFlipable(awake);
}

}  // namespace

void AlienController::Init(SceneObject& target, int chapter) {
  chapter_ = chapter;
  alienPool_ = FilledPool(alienPrefab, kAlienPoolSize, {.onEveryObjectCreated = OnEveryAlienCreated});
  miniBossPool_ =
      FilledPool(miniBossPrefab, kMiniBossPoolSize, {.onEveryObjectCreated = OnEveryAlienCreated});
  linearMoveAlienPool_ =
      FilledPool(linearMoveAlienPrefab, kLinearMovePoolSize, {.onEveryObjectCreated = OnEveryAlienCreated});

  // The spawners keep references to the pools, which is why the pools are filled first;
  // ChangeZombieType writes into alienSpawner and so has to follow its creation.
  alienSpawner.emplace(target, alienPool_);
  alienEventSpawner_.emplace(target, miniBossPool_);
  alienCrowdSpawner_.emplace(target, linearMoveAlienPool_, DataFactory().GetSceneType(chapter));
  ChangeZombieType(0);
  Events().OnSnowFlakeItemCollected.Set(this, &AlienController::StopAllActiveAliensBehaviour);
}

void AlienController::ResolveGameStateData() {
  const auto zooms =
      std::ranges::count(DataController().GetGameStateData()->savedEvents, TimelineEvent::kZoomOut);
  if (zooms == 0) return;
  for (int i = 0; i < zooms; ++i) alienSpawner->IncreaseSpawnRange();
  const float size = GameInstance().mainCam->orthographicSize;
  // One event covers all the zooms at once: after two, the camera goes from its present size to
  // that size plus two steps.
  Events().OnCameraZoomOutFromTo(size, size + SOrthoCameraFrustumCollider::kZoomStep * float(zooms));
}

void AlienController::ApplyStep(int step) {
  // The pace is set before the events, so a boss in the same step can stop the stream that
  // CheckSpawnSpeed has just started, and a halving applies to this step's delay.
  ChangeZombieType(step);
  CheckSpawnSpeed(step);
  CheckEvent(step);
  ChangeNumberOfAlienPerSpawn(step);
}

void AlienController::ChangeZombieType(int step) {
  alienSpawner->availableTypes = DataFactory().GetAlienTypes(chapter_, step);
}

void AlienController::CheckSpawnSpeed(int step) {
  const float delay = DataFactory().GetDelayTime(chapter_, step);
  // A delay of 0 means no stream in this step. Otherwise a running stream is left running, because
  // StartSpawning would reset the count of active aliens.
  if (delay == 0) return StopSpawning();
  alienSpawner->ChangeSpawnDelayTime(delay);
  if (!alienSpawner->IsSpawnning()) StartSpawning();
}

void AlienController::CheckEvent(int step) {
  for (const int id : DataFactory().GetEventID(chapter_, step)) {
    // Saved here and not in TriggerEvent, so that ResolveGameStateData can count the zooms of the
    // timeline.
    if (id == TimelineEvent::kZoomOut) DataController().GetGameStateData()->SaveEvent(id);
    TriggerEvent(id);
  }
}

void AlienController::ChangeNumberOfAlienPerSpawn(int step) {
  DataController().GetGameStateData()->numberOfAliensSpawned =
      DataFactory().GetNumberOfAlienPerSpawn(chapter_, step);
}

void AlienController::TriggerEvent(int id) {
  if (const std::optional<BossEvent> boss = BossOf(id)) return SummonBoss(boss->type, boss->isLastBoss);
  if (id >= kFirstMiniBossId && id < kEndOfMiniBossIds) {
    return alienEventSpawner_->SpawnMiniBoss(id % 1000, id >= kFirstArmedMiniBossId);
  }
  // An id that matches no case does nothing.
  switch (id) {
    case TimelineEvent::kCrowd:
      return alienSpawner->StartSpawnAliensInCrowd();
    case TimelineEvent::kCrowdWaves:
      return alienSpawner->StartSpawnAliensInCrowdByWaves();
    case TimelineEvent::kColumns:
      return alienCrowdSpawner_->TriggerSpawnEvent();
    case TimelineEvent::kHalveDelay:
      return ReduceSpawnSpeedByHalf();
    case TimelineEvent::kZoomOut:
      alienSpawner->IncreaseSpawnRange();
      return Events().OnCameraZoomOut();
  }
}

void AlienController::SummonBoss(int type, bool isLastBoss) {
  constexpr bool kMiniBossesLeaveChests = false;
  Events().OnExplosionSpawnedWithMessage(kMiniBossesLeaveChests);
  alienEventSpawner_->ControlSpawnBoss(type, isLastBoss, kBossDelay);
  StopSpawning();
  Events().OnBossSpawned();
}

void AlienController::ReduceSpawnSpeedByHalf() {
  // Half the wait means twice the pace: a delay of 1 becomes 0.5, until a later step sets its own.
  alienSpawner->ChangeSpawnDelayTime(alienSpawner->CurrentSpawnDelay() / 2);
}

Routine AlienController::Freeze() {
  // A second snowflake restarts this routine before it wakes the aliens, so they stay frozen for a
  // full 7 seconds from the latest pickup.
  SetAliensAwake(false);
  co_yield kSnowFlackeDelay;
  SetAliensAwake(true);
}

}  // namespace quarnix
