#pragma once

#include <span>
#include <vector>

#include "battle/drops/Items.h"
#include "core/ClassInstanceCore.h"
#include "core/Pool.h"
#include "data/config/GameplayConfig.h"

namespace quarnix {

class AlienProperties;

/// Puts everything that the hero can pick up on the field, for one run.
class CollectibleController : public ClassInstanceCore, public ICollectibleCounter {
 public:
  /// Listens to the run's events and fills the pools.
  void Init();
  /// The orbs that lie around the hero at the start.
  void SpawnExpsInCircle();
  /// What a dead alien leaves.
  void SpawnExpAndGold(Vec3 position, const AlienProperties& alien);
  /// Keeps the value of an orb that the hero has left behind, and brings many back as one.
  void CalculateInvisibleXp(const SExpItem& orb);
  /// What a broken item chest leaves.
  void SpawRandomItem(Vec3 position);
  /// Every orb and loose coin flies to the hero.
  void TriggerAllItemTransitions();
  void EnableAllItemAvailableIfPossible(int minutes);

  // These land at some distance from the origin, inside the arena.
  void SpawnMagnet(Vec3 origin);
  void SpawnRecovery(Vec3 origin);
  void SpawnBlueprintBox(Vec3 origin);
  void SpawnEquipmentBox(Vec3 origin);
  void SpawnskillChest(Vec3 origin);

  /// The lowest roll of each kind of item, with that many aliens on the field.
  std::span<const int> GetItemRateByNumber(int activeAliens) const;
  bool CheckItemAvailable(ItemType type) const;
  void CheckItemAvailable(ItemType type, int maxAmount) override;

  Template<SExpItem> expItemPrefab, blueExpItemPrefab, mergedExpItemPrefab, redExpItemPrefab;
  Template<Item> magnetItemPrefab, healthItemPrefab, coinItemPrefab, coinBagPrefab, coinBigBagPrefab;
  Template<Item> amaterasuItemPrefab, dynamiteItemPrefab, snowflakeItemPrefab;
  Template<Item> skillChestPrefab, blueprintBoxItemPrefab, equipmentBoxItemPrefab;

 private:
  using OrbPool = UStaticPool<SExpItem>;
  using ItemPool = UStaticPool<Item>;

  void CreatePools();
  void SpawnExp(Vec3 position, const AlienProperties& alien);
  void SpawnExp(OrbPool& pool, Vec3 position, float value);
  void SpawnItem(ItemPool& pool, Vec3 position) { Place(*pool.GetObject(), position); }
  void SpawnNear(ItemPool& pool, Vec3 origin, float distance);
  void Place(Item& item, Vec3 position);
  ItemPool& PoolForRoll(std::span<const int> rates, int roll);

  OrbPool expPool_, blueExpPool_, mergeExpPool_, redExpPool_;
  ItemPool magnetPool_, healthItemPool_, coinPool_, coinBagPool_, coinBigBagPool_, skillChestPool_;
  ItemPool dynamitePool_, amaterasuPool_, snowflakePool_, blueprintBoxPool_, equipmentBoxPool_;

  GameplayConfig gameplayConfig_;
  std::vector<int> refreshItemMinutes_;
  std::vector<int> rateThresolds_;
  std::vector<std::vector<int>> rateByActiveAliens_;
  /// Orbs that wait to be fused, and orbs that the hero has left behind, with what each lot is worth.
  int numberOfRegularExps_ = 0, numberOfExpOutOfZone_ = 0;
  float totalMergedExp_ = 0, totalInvisibleXps_ = 0;
};

/// Drops a healing item near a beginner every two minutes.
class SHealthItemSpawner : public BehaviourCore {
 public:
  Ref<SceneObject> target;
  Template<Item> healthItemPrefab;

 private:
  void OnFirstFrame() override;
  Routine Spawn();

  UStaticPool<Item> healthItemPool_;
};

}  // namespace quarnix
