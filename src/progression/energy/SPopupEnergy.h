#pragma once

#include "ui/popup/SPopupMenu.h"

namespace quarnix {

class SRewardDisplayer;

/// Offers energy for gems or for an ad. It stays open, so that the player can take more.
class SPopupEnergy : public SPopupMenu {
 public:
  static constexpr int kGemPrice = 100, kBoughtEnergy = 15, kFreeEnergy = 5;

  Ref<SRewardDisplayer> rewardDisplayer;

  void BuyBtn();
  void GetFree();
  void GetAdsReward();

 private:
  void Grant(int energy);
};

}  // namespace quarnix
