/*
 * Puts pickups on the field from pools, prompted by events of the run and by direct calls. Init
 * reads the tables and fills the pools, so it must come before any spawning. Spawns of the
 * controller end in Place, which links the item to its counter and passes it to Drop, where
 * switching it on runs the item's own hooks. Those hooks keep the counts that are read back here
 * to fuse orbs and to choose what a chest leaves.
 */
#include "battle/drops/CollectibleController.h"

#include <algorithm>

#include "battle/arena/NeighbourPositions.h"
#include "battle/player/SPlayer.h"
#include "battle/stats/AlienProperties.h"
#include "battle/stats/BuffPlayerManager.h"
#include "battle/stats/RunChapter.h"
#include "core/BehaviourUtility.h"
#include "core/GameEvent.h"
#include "core/SGameInstance.h"
#include "data/SDataFactory.h"
#include "engine/math/Random.h"

namespace quarnix {
namespace {

constexpr Vec3 kItemOffset{0, 0.5f, 0};
constexpr int kBlueOrbAlienType = 3;

/// The places of the kinds in a row of rates. Healing is first, and takes whatever is left.
enum RateColumn { kMagnet = 1, kAmaterasu, kDynamite, kSnowflake, kCoinBag, kCoinBigBag, kCoin };
// A kind's share runs from its entry up to the next one: 35 to 74 is a coin bag, 75 to 79 the big
// bag, 80 and up a coin. Entries must ascend, since PoolForRoll tests them from the last down.
constexpr std::array kDefaultRates{0, 10, 20, 25, 30, 35, 75, 80};

/// The usual roll starts at 0.1, which is all that a talent gives, and so would never come true.
bool RollRareDrop(float percent) { return RulesRandom().Range(0.0f, 100.0f) < percent; }

Vec3 Near(Vec3 origin, float distance) {
  return origin + ServiceAccess::GameInstance().neighbourPositions->GetNeighbourPos(distance);
}

/// A pool may hand out an item that is still on the field, which then starts afresh.
void Drop(Item& item, Vec3 position) {
  // Switching off first makes an item still in use leave the counts before it is counted again. It
  // is moved while off because OnEnabled may start a hop from the current position.
  item.Object().SetActive(false);
  item.Object().SetPosition(Flat(position) + kItemOffset);
  item.Object().SetActive(true);
}

}  // namespace

void CollectibleController::Init() {
  GameEvent& events = Events();
  events.OnAlienDie.Add(this, &CollectibleController::SpawnExpAndGold);
  events.OnMagnetItemCollected.Add(this, &CollectibleController::TriggerAllItemTransitions);
  events.OnItemChestDestroyed.Add(this, &CollectibleController::SpawRandomItem);
  events.OnExpOutOfVisibleZone.Add(this, &CollectibleController::CalculateInvisibleXp);

  gameplayConfig_ = DataFactory().GetGameplayConfig();
  refreshItemMinutes_ = DataFactory().GetRefreshMinutes(GameInstance().sceneType);
  rateThresolds_ = DataFactory().GetRateThresold();
  rateByActiveAliens_ = DataFactory().GetItemRateArray();
  CreatePools();
  // Set last, so that orbs switched on or off while the pools were filled leave nothing in the
  // count.
  GameInstance().currentNumberOfActiveExps = 0;
}

void CollectibleController::CreatePools() {
  const PoolOptions<SExpItem> registered{
      .onEveryObjectCreated = [](SExpItem& orb) { GameInstance().AddExp(orb); }};
  expPool_ = FilledPool(expItemPrefab, 500, registered);
  blueExpPool_ = FilledPool(blueExpItemPrefab, 300, registered);
  mergeExpPool_ = FilledPool(mergedExpItemPrefab, 70, registered);
  redExpPool_ = FilledPool(redExpItemPrefab, 70, registered);
  magnetPool_ = FilledPool(magnetItemPrefab, 10);
  healthItemPool_ = FilledPool(healthItemPrefab, 10);
  skillChestPool_ = FilledPool(skillChestPrefab, 10);
  coinPool_ = FilledPool(coinItemPrefab, 20);
  amaterasuPool_ = FilledPool(amaterasuItemPrefab, 10);
  dynamitePool_ = FilledPool(dynamiteItemPrefab, 10);
  snowflakePool_ = FilledPool(snowflakeItemPrefab, 10);
  coinBagPool_ = FilledPool(coinBagPrefab, 10);
  coinBigBagPool_ = FilledPool(coinBigBagPrefab, 10);
  blueprintBoxPool_ = FilledPool(blueprintBoxItemPrefab, 4);
  equipmentBoxPool_ = FilledPool(equipmentBoxItemPrefab, 4);
}

void CollectibleController::SpawnExpsInCircle() {
  constexpr int kOrbs = 25;
  constexpr float kInnerRadius = 2, kOuterRadius = 3.5f;
  const Vec3 hero = GameInstance().player->Position();
  for (int i = 0; i < kOrbs; ++i) {
    SpawnExp(expPool_, Near(hero, RulesRandom().Range(kInnerRadius, kOuterRadius)), 1);
  }
}

void CollectibleController::SpawnExpAndGold(Vec3 position, const AlienProperties& alien) {
  SpawnExp(position, alien);
  const PlayerProperties& hero = GetPlayerProperties();
  if (RollRareDrop(hero.recoveryDropRate)) SpawnItem(healthItemPool_, position);
  if (RollRareDrop(hero.coinDropRate)) SpawnItem(coinPool_, position);
}

// The chance is rolled first, so an alien that fails it adds nothing to a fused orb either. At the
// limit of active orbs the value is saved up, and the kill that completes the batch spawns one orb
// in spite of the limit.
void CollectibleController::SpawnExp(Vec3 position, const AlienProperties& alien) {
  if (alien.exp == 0 || !BehaviourUtility::GetTrueByRate(gameplayConfig_.expSpawnRate)) return;
  if (GameInstance().currentNumberOfActiveExps < gameplayConfig_.maxNumberOfActiveExps) {
    SpawnExp(alien.type == kBlueOrbAlienType ? blueExpPool_ : expPool_, position,
             alien.exp * (1 + GetPlayerProperties().addtionalExpPercentage));
    return;
  }
  totalMergedExp_ += alien.exp;
  if (++numberOfRegularExps_ < gameplayConfig_.numberOfExpToFuse) return;
  numberOfRegularExps_ = 0;
  SpawnExp(mergeExpPool_, position, std::exchange(totalMergedExp_, 0.0f));
}

// Only reads the orb and adds its value to a running total. A full batch lands near the hero as
// one red orb, whatever the number of active orbs.
void CollectibleController::CalculateInvisibleXp(const SExpItem& orb) {
  constexpr float kDistance = 5;
  totalInvisibleXps_ += orb.exp;
  if (++numberOfExpOutOfZone_ < gameplayConfig_.maxNumberOfInvisibleExps) return;
  numberOfExpOutOfZone_ = 0;
  SpawnExp(redExpPool_, Near(GameInstance().player->Position(), kDistance),
           std::exchange(totalInvisibleXps_, 0.0f));
}

void CollectibleController::TriggerAllItemTransitions() {
  for (const OrbPool* pool : {&expPool_, &blueExpPool_, &mergeExpPool_, &redExpPool_}) {
    for (const Ref<SExpItem>& orb : pool->GetActiveObjects()) orb->ActiveTransition();
  }
  for (const Ref<Item>& coin : coinPool_.GetActiveObjects()) coin->ActiveTransition();
}

void CollectibleController::SpawRandomItem(Vec3 position) {
  const std::span<const int> rates = GetItemRateByNumber(GameInstance().numberOfActiveAliens);
  SpawnItem(PoolForRoll(rates, RulesRandom().Range(1, 101)), position);
}

// Takes the highest threshold that the count reaches, so thresholds must ascend and each needs its
// own row of eight rates. With thresholds 50 and 100, 70 aliens give the first row and 30 give the
// defaults, as does an empty table. The span is valid only while the member table is unchanged.
std::span<const int> CollectibleController::GetItemRateByNumber(int activeAliens) const {
  for (size_t row = rateThresolds_.size(); row-- > 0;) {
    if (rateThresolds_[row] <= activeAliens) return rateByActiveAliens_[row];
  }
  return kDefaultRates;
}

// A kind that is not available lets the roll fall through to lower ones. With the default rates,
// 27 means dynamite; if that is barred it becomes amaterasu, then magnet, then healing, and at
// last a coin.
CollectibleController::ItemPool& CollectibleController::PoolForRoll(std::span<const int> rates, int roll) {
  if (roll >= rates[kCoin]) return coinPool_;
  if (roll >= rates[kCoinBigBag]) return coinBigBagPool_;
  if (roll >= rates[kCoinBag]) return coinBagPool_;
  if (roll >= rates[kSnowflake] && CheckItemAvailable(ItemType::SnowFlake)) return snowflakePool_;
  if (roll >= rates[kDynamite] && CheckItemAvailable(ItemType::Dynamite)) return dynamitePool_;
  if (roll >= rates[kAmaterasu] && CheckItemAvailable(ItemType::Amateratsu)) return amaterasuPool_;
  if (roll >= rates[kMagnet] && CheckItemAvailable(ItemType::Magnet)) return magnetPool_;
  return CheckItemAvailable(ItemType::Health) ? healthItemPool_ : coinPool_;
}

bool CollectibleController::CheckItemAvailable(ItemType type) const {
  if (GameInstance().sceneType == SceneType::Unlimited) return true;
  const bool needsNoRefresh = type == ItemType::Magnet || type == ItemType::Health;
  // The flags start out false, so amaterasu, dynamite and snowflake wait for a refresh minute,
  // whereas magnet and healing need only be below their limit.
  return NumberOfItems[ToIndex(type)] < MaxAmountOf(type) && (needsNoRefresh || ItemAvailable[ToIndex(type)]);
}

// LimitedItem calls this just after counting itself. Picking the item up does not restore the
// flag, so a kind that depends on it waits for the next refresh minute.
void CollectibleController::CheckItemAvailable(ItemType type, int maxAmount) {
  if (NumberOfItems[ToIndex(type)] >= maxAmount) ItemAvailable[ToIndex(type)] = false;
}

void CollectibleController::EnableAllItemAvailableIfPossible(int minutes) {
  if (std::ranges::count(refreshItemMinutes_, minutes) > 0) ItemAvailable.fill(true);
}

void CollectibleController::SpawnMagnet(Vec3 origin) { SpawnNear(magnetPool_, origin, 3); }

void CollectibleController::SpawnRecovery(Vec3 origin) { SpawnNear(healthItemPool_, origin, 4); }

void CollectibleController::SpawnBlueprintBox(Vec3 origin) { SpawnNear(blueprintBoxPool_, origin, 5); }

void CollectibleController::SpawnEquipmentBox(Vec3 origin) { SpawnNear(equipmentBoxPool_, origin, 3.5f); }

void CollectibleController::SpawnskillChest(Vec3 origin) {
  if (GameInstance().buffPlayerManager->isReceiveChestWhenBossDie) SpawnNear(skillChestPool_, origin, 3);
}

void CollectibleController::SpawnNear(ItemPool& pool, Vec3 origin, float distance) {
  const SGameInstance& game = GameInstance();
  SpawnItem(pool,
            game.neighbourPositions->ValidatePositionBySceneType(game.sceneType, Near(origin, distance)));
}

void CollectibleController::SpawnExp(OrbPool& pool, Vec3 position, float value) {
  SExpItem& orb = *pool.GetObject();
  orb.exp = value;
  Place(orb, position);
}

void CollectibleController::Place(Item& item, Vec3 position) {
  // Must precede Drop, because LimitedItem::OnEnabled counts the item only if it has a counter.
  if (!item.collectibleCounter) item.collectibleCounter = this;
  Drop(item, position);
}

void SHealthItemSpawner::OnFirstFrame() {
  constexpr int kLastBeginnerChapter = 2;
  const int latest = GameInstance().LastestAvailableChapter();
  // Goes on only if the newest available chapter is at most 2 and is the one being played.
  if (latest > kLastBeginnerChapter || latest != SelectedChapter()) return;
  healthItemPool_ = FilledPool(healthItemPrefab, 10, {.hidePosition = Vec3(0)});
  StartCoroutine(Spawn());
}

Routine SHealthItemSpawner::Spawn() {
  constexpr float kDelaySpawn = 120;
  for (;;) {
    co_yield GameSeconds(kDelaySpawn);
    // Calls Drop and not Place, so the item gets no counter and takes up none of the healing
    // limit.
    Drop(*healthItemPool_.GetObject(), Near(target->Position(), float(RulesRandom().Range(6, 9))));
  }
}

}  // namespace quarnix
