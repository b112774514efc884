#pragma once

#include "data/config/ProgressionTypes.h"
#include "engine/graphics/Picture.h"
#include "engine/scene/Template.h"
#include "progression/login_rewards/IDailyRewardCollector.h"
#include "ui/Interaction.h"
#include "ui/popup/SPopupMenu.h"

namespace quarnix {

class Image;
class Label;
class SCollectibleItem;
class SDailyProgress;
class SRewardDisplayer;

/// The box of one day of the week's strip.
class SDailyRewardContainer : public SInteractable {
 public:
  Ref<Label> dayText;
  Ref<Image> background, checkImage, shinningBorder;
  Template<SCollectibleItem> collectibleItemPrefab;
  Ref<SceneObject> container;
  /// The backgrounds of today's box, of a claimed one and of one to come.
  Picture bgClaim1, bgClaim2, bgClaim3;

  Ref<IDailyRewardCollector> dailyRewardCollector;
  /// From 0.
  int day = 0;

  void SetUnlockState(LockState state);
  /// The items take their colour from the state, so set that first.
  void DisplayReward();
  void TriggerShinningAnimation();
  void StopShinningAnimation();
  void GetRewards();

 private:
  std::vector<Collectible> rewards_;
  LockState lockState_ = LockState::NotAvailableYet;
  TweenHandle tweenBase_;
};

/// The login rewards: a strip of seven days, and a bar of chests over ten.
class SDailyRewardPopup : public SPopupMenu, public IDailyRewardCollector {
 public:
  static constexpr int kStripDays = 7;

  Ref<SDailyProgress> dailyProgress;
  std::vector<Ref<SDailyRewardContainer>> dailyRewardContainers;
  Ref<SRewardDisplayer> rewardDisplayer;
  int loginDays = 0;

  void CollecRewards(const std::vector<Collectible>& rewards) override;
  void DestroyWithAnimation() override;

 private:
  void OnCreated() override;
  void OnFirstFrame() override;
  LockState StateOfBox(int day) const;
};

}  // namespace quarnix
