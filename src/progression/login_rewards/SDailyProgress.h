#pragma once

#include "progression/ProgressChest.h"
#include "progression/login_rewards/IDailyRewardCollector.h"

namespace quarnix {

class Label;
class Slider;

/// A chest of the login bar. The chests open in order, and move on to the next ten days after the last.
class SDailyChest : public ProgressChest {
 public:
  Callback<> OnDailyChestClicked;
  /// Its day within the ten, from 0.
  int baseDay = 0;
  Ref<Label> day;
  Ref<IDailyRewardCollector> dailyRewardCollector;

  void DisplayInfo();
  void GetRewardInfo();
  void GetReward();

 private:
  std::vector<Collectible> rewards_;
  /// The login day on which it pays.
  int dayNum_ = 0;
};

/// The bar of ten login days, with a chest on every second one.
class SDailyProgress : public BehaviourCore {
 public:
  static constexpr int kBlockDays = 10;

  Ref<Slider> progressSlider;
  Ref<Label> loginDaysText;
  std::vector<Ref<SDailyChest>> dailyChests;
  int loginDays = 0;

  void SetCollector(const Ref<IDailyRewardCollector>& collector);
  void Display();
  void DisplayProgress();
  void DisplayDailyChest();

 private:
  void OnCreated() override;
};

}  // namespace quarnix
