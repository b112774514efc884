/*
 * Fills the strip of day boxes and the chest bar, and is itself the collector for both. A box or a
 * chest first marks its claim in the saved data and then calls `CollecRewards`, which updates the
 * red dot from that data and grants the rewards. The first frame reads `loginDays`, so it has to
 * be set before then.
 */
#include "progression/login_rewards/SDailyRewardPopup.h"

#include "core/BehaviourUtility.h"
#include "core/GameEvent.h"
#include "data/SDataFactory.h"
#include "data/save/ProgressionData.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/WidgetTweens.h"
#include "progression/Grant.h"
#include "progression/badges/SRedNotifier.h"
#include "progression/login_rewards/DailyRewardController.h"
#include "progression/login_rewards/SDailyProgress.h"
#include "services/analytics/TrackingDefinition.h"
#include "ui/reward/RewardTiles.h"

namespace quarnix {
namespace {

constexpr Color kDark{0.7f, 0.7f, 0.7f, 1};
// Differs from `kWhite` in alpha alone, so the border fades without a change of tint.
constexpr Color kTransaprent = kWhite.WithAlpha(0);
constexpr float kItemScale = 0.8f;

}  // namespace

void SDailyRewardContainer::SetUnlockState(LockState state) {
  lockState_ = state;
  // Today's box can be pressed only until the day's reward is claimed.
  const bool isClaimable = state == LockState::Available && !DailyRewardController::Data().claimRewardInDay;
  SetInteractable(isClaimable);
  checkImage->SetVisible(state == LockState::Unlocked);
  background->SetPicture(state == LockState::Available  ? bgClaim1
                         : state == LockState::Unlocked ? bgClaim2
                                                        : bgClaim3);
  if (isClaimable) {
    TriggerShinningAnimation();
  } else {
    StopShinningAnimation();
  }
}

// Adds its tiles without removing earlier ones, so it is meant to run once for each box.
void SDailyRewardContainer::DisplayReward() {
  dayText->SetText(fmt::format("Day {}", day + 1));
  rewards_ = DataFactory().GetDailyReward(day);
  for (const Collectible& reward : rewards_) {
    const auto item = Instantiate(collectibleItemPrefab, {.parent = &*container});
    item->Object().SetLocalScale(kItemScale);
    item->SetRewardToDisplay(reward, reward.amount);
    item->SetColor(lockState_ == LockState::Available ? kWhite : kDark);
  }
}

void SDailyRewardContainer::TriggerShinningAnimation() {
  tweenBase_ = TweenColor(*shinningBorder, kWhite, kTransaprent,
                          {.seconds = 1, .time = TimeBase::Real, .repeat = Repeat::PingPong});
}

void SDailyRewardContainer::StopShinningAnimation() {
  // Stopped first, or the endless tween would go on writing over the colour set below.
  tweenBase_.Stop();
  shinningBorder->SetColor(kTransaprent);
}

void SDailyRewardContainer::GetRewards() {
  SetUnlockState(LockState::Unlocked);
  // Set before the collector runs, because `CollecRewards` reads it to decide on the red dot.
  DailyRewardController::Data().claimRewardInDay = true;
  dailyRewardCollector->CollecRewards(rewards_);
}

void SDailyRewardPopup::OnCreated() {
  SPopupMenu::OnCreated();
  for (int day = 0; const Ref<SDailyRewardContainer>& box : dailyRewardContainers) {
    box->day = day++;
    box->dailyRewardCollector = this;
  }
  dailyProgress->SetCollector(this);
}

void SDailyRewardPopup::OnFirstFrame() {
  for (const Ref<SDailyRewardContainer>& box : dailyRewardContainers) {
    // The state comes first, since `DisplayReward` tints the tiles by it.
    box->SetUnlockState(StateOfBox(box->day));
    box->DisplayReward();
  }
  dailyProgress->loginDays = loginDays;
  dailyProgress->Display();
}

LockState SDailyRewardPopup::StateOfBox(int day) const {
  // Login day 1 gives box 0, and day `kStripDays` the last box, after which the strip starts over.
  // Adding `kStripDays` keeps the remainder from going negative for a count of 0.
  const int today = (loginDays + kStripDays - 1) % kStripDays;
  if (day > today) return LockState::NotAvailableYet;
  return day < today || DailyRewardController::Data().claimRewardInDay ? LockState::Unlocked
                                                                       : LockState::Available;
}

void SDailyRewardPopup::CollecRewards(const std::vector<Collectible>& rewards) {
  // The dot goes out only when neither the day's box nor a chest is left to claim. On login day 4
  // with chest 2 opened last, claiming the box leaves it lit, and opening chest 4 then puts it
  // out.
  if (DailyRewardController::Data().claimRewardInDay && !DailyRewardController::IsProgressChestDue())
    SetRedDot(ConditionType::DailyReward, false);
  GrantRewards(*rewardDisplayer, BehaviourUtility::ToIRewardList(rewards),
               TrackingDefinition::DAILY_REWARD_SOURCE);
}

void SDailyRewardPopup::DestroyWithAnimation() {
  Events().OnCollectibleRewardDisplayed(false);
  SPopupMenu::DestroyWithAnimation();
}

}  // namespace quarnix
