#pragma once

#include <vector>

#include "engine/scene/Template.h"
#include "ui/reward/RewardTiles.h"

namespace quarnix {

class Widget;

/// A strip that lays out a list of rewards, one tile after another. Rewards of amount 0 get none.
class SCollectibleAppearance : public SAnimAppearance {
 public:
  Callback<SCollectibleItem&> OnEveryRewardDisplayed;
  Callback<> OnCollectibleFinishDisplay;
  Template<SCollectibleItem> collectibleItemPrefab;
  /// The parent of the tiles, whose layout arranges them.
  Ref<Widget> itemContainer;
  Vec3 childScale{1};

  void SetRewards(RewardList rewards) { displayableRewards_ = std::move(rewards); }
  void Display() override;
  /// All the tiles at once, without reporting the end.
  void DisplayImmidiately();
  void Clear();
  void UpdateValueWithAnimation(CollectibleType type, int newValue);

  const std::vector<Ref<SCollectibleItem>>& ItemInstances() const { return itemInstances_; }
  int Count() const { return int(itemInstances_.size()); }

 private:
  Routine Fill();
  void AddTile(const IReward& reward);

  RewardList displayableRewards_;
  std::vector<Ref<SCollectibleItem>> itemInstances_;
  RoutineHandle filling_;
};

}  // namespace quarnix
