/*
 * Draws the login bar and its chests from the login count and the last chest day opened. A claim
 * records its day, has the whole bar redrawn through the callback, and then hands the rewards to
 * the collector, which must have been set by then.
 */
#include "progression/login_rewards/SDailyProgress.h"

#include "core/SGameInstance.h"
#include "data/SDataFactory.h"
#include "data/save/ProgressionData.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "progression/login_rewards/DailyRewardController.h"
#include "progression/offline/OfflineEarning.h"

namespace quarnix {

void SDailyChest::DisplayInfo() {
  const DailyRewardData& data = DailyRewardController::Data();
  const int lastClaimed = data.lastestUnlockedChestDay;
  // The integer division finds the block of ten: with day 8 claimed, `baseDay` 9 gives 0 + 9 + 1 =
  // 10; once day 10 is claimed, `baseDay` 1 gives 10 + 1 + 1 = 12.
  dayNum_ = lastClaimed / SDailyProgress::kBlockDays * SDailyProgress::kBlockDays + baseDay + 1;
  ShowClaimable(dayNum_ == lastClaimed + 2 && data.loginTime >= dayNum_);
  ShowOpened(lastClaimed >= dayNum_);
  day->SetText(std::to_string(dayNum_));
}

void SDailyChest::GetRewardInfo() {
  rewards_ = DataFactory().GetTenDaysRewards(baseDay);
  for (Collectible& reward : rewards_) {
    if (reward.id == CollectibleType::CoinOfflineTime)
      reward = {CollectibleType::Coin, GameInstance().offlineEarning->NumberCoinEarn(1)};
  }
}

void SDailyChest::GetReward() {
  // Saved before the callback, whose redraw computes `dayNum_` anew and needs this value to show
  // the chest as opened.
  DailyRewardController::Data().lastestUnlockedChestDay = dayNum_;
  OnDailyChestClicked();
  dailyRewardCollector->CollecRewards(rewards_);
}

void SDailyProgress::OnCreated() {
  for (const Ref<SDailyChest>& chest : dailyChests)
    chest->OnDailyChestClicked = {this, &SDailyProgress::Display};
}

void SDailyProgress::SetCollector(const Ref<IDailyRewardCollector>& collector) {
  for (const Ref<SDailyChest>& chest : dailyChests) chest->dailyRewardCollector = collector;
}

void SDailyProgress::Display() {
  DisplayProgress();
  DisplayDailyChest();
}

void SDailyProgress::DisplayProgress() {
  loginDaysText->SetText(fmt::format("{} {}", loginDays, loginDays == 1 ? "Day" : "Days"));
  // The bar stays full while a chest of an earlier block is unopened: with chest 8 opened last and
  // 13 login days, 0 and 1 differ and it shows 10. After chest 10 is opened, it shows 3.
  const bool earlierChestWaits =
      DailyRewardController::Data().lastestUnlockedChestDay / kBlockDays != loginDays / kBlockDays;
  const int progressDays = earlierChestWaits || loginDays == kBlockDays ? kBlockDays : loginDays % kBlockDays;
  progressSlider->SetMaxValue(kBlockDays);
  progressSlider->SetValue(float(progressDays));
}

void SDailyProgress::DisplayDailyChest() {
  for (const Ref<SDailyChest>& chest : dailyChests) {
    chest->DisplayInfo();
    chest->GetRewardInfo();
  }
}

}  // namespace quarnix
