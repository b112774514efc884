/*
 * Brings in mini bosses from a pool and bosses as new instances, both set up while hidden and
 * shown last. Living bosses are kept in a list; each defeat takes one out, and the death is
 * announced only when the list is empty. With two bosses in a trial, the first defeat therefore
 * passes without that event.
 */
#include "battle/spawning/AlienEventSpawner.h"

#include "battle/alien/SMiniBoss.h"
#include "battle/alien/SNewBoss.h"
#include "battle/alien/SObjectPrefabs.h"
#include "battle/arena/SNewGround.h"
#include "battle/spawning/AlienSpawner.h"
#include "battle/stats/TrialChapter.h"
#include "core/GameEvent.h"
#include "core/SGameInstance.h"

namespace quarnix {
namespace {

constexpr float kMiniBossRange = 10, kBossRange = 5;
constexpr Wait kLastBossDeathDelay = GameSeconds(2);

}  // namespace

AlienEventSpawner::AlienEventSpawner(Ref<SceneObject> target, UStaticPool<SMiniBoss>& miniBossPool)
    : target_(std::move(target)), miniBossPool_(miniBossPool) {
  Events().OnBossDefeated.Add(this, &AlienEventSpawner::RemoveBossFromList);
}

void AlienEventSpawner::SpawnMiniBoss(int type, bool activateSkill) {
  SMiniBoss& miniBoss = GetAlienFromPool(miniBossPool_, type, *target_, kMiniBossRange);
  // Set before the mini boss is shown, so that whatever runs on activation already sees it.
  miniBoss.activateSkill = activateSkill;
  miniBoss.Object().SetActive(true);
}

void AlienEventSpawner::ControlSpawnBoss(int type, bool isLastBoss, float delay) {
  SpawnBossWithDelay(type, delay, isLastBoss);
  // Both bosses get the same delay, so neither can be beaten before the other is due.
  if (GameInstance().trialChapterPlay->doubleBoss) SpawnBossWithDelay(type, delay, isLastBoss);
}

void AlienEventSpawner::SpawnBossWithDelay(int type, float delay, bool isLastBoss) {
  if (delay == 0) return SpawnBoss(type, isLastBoss);
  DelayCall({this, [this, type, isLastBoss] { SpawnBoss(type, isLastBoss); }}, GameSeconds(delay));
}

void AlienEventSpawner::SpawnBoss(int type, bool isLastBoss) {
  const Vec3 position = GameInstance().ground->GetAlienSpawnPosition(target_->Position(), kBossRange);
  const Ref<SNewBoss> boss =
      Instantiate(ObjectPrefabs().GetBossPrefabs(type), {.position = position, .inactive = true});
  Events().OnBossHealthBarRegistered(*boss);
  boss->ChangeType(type);
  // Pooled aliens are registered when their pool creates them; a boss comes from no pool and is
  // registered here.
  GameInstance().AddAlien(*boss);
  boss->SetTarget(*target_);
  boss->isLastBoss = isLastBoss;
  boss->Object().SetActive(true);
  listBoss_.push_back(boss);
}

void AlienEventSpawner::RemoveBossFromList(SNewBoss& boss) {
  std::erase(listBoss_, &boss);
  if (!listBoss_.empty()) return;
  if (!boss.isLastBoss) return Events().OnBossDie(boss);
  // The call is tied to the boss, whose reference it uses after the 2 seconds of game time.
  DelayCall({boss, [&boss] { Events().OnBossDie(boss); }}, kLastBossDeathDelay);
}

}  // namespace quarnix
