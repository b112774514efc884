/*
 * Shows the offline earnings in one panel, sells quick earnings in another, and pays out both. The
 * popup draws its reward as it is created and hands the first panel a list for display, while
 * ClaimBtn pays the kept reward and restarts the cooldown. The quick panel gets a separate reward
 * for a fixed period, paid for with an ad or with energy, and leaves the start time alone. Both
 * ways store through StoreAndLevelUp and count towards the same daily quest.
 */
#include "progression/offline/SPopupOfflineEarning.h"

#include "core/BehaviourUtility.h"
#include "core/GameEvent.h"
#include "core/MessageManager.h"
#include "core/SGameInstance.h"
#include "core/StateMachine.h"
#include "core/Utils.h"
#include "data/SDataController.h"
#include "data/SaveBatch.h"
#include "data/config/ShopTypes.h"
#include "data/save/ProgressionData.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "equipment/merge/MergeEquipmentAvailableChecker.h"
#include "progression/badges/SRedNotifier.h"
#include "progression/quests/DailyQuestController.h"
#include "progression/user_level/UserLevelUpHandler.h"
#include "services/ads/AdsController.h"
#include "services/analytics/FirebaseEventTracker.h"
#include "shop/ShopSteps.h"
#include "ui/reward/SCollectibleAppearance.h"
#include "ui/reward/SRewardDisplayer.h"

namespace quarnix {
namespace {

OfflineEarning& Earning() { return *ServiceAccess::GameInstance().offlineEarning; }

/// Stores the rewards, and announces the account levels that their experience brings.
void StoreAndLevelUp(const RewardList& rewards) {
  const SGameInstance& game = ServiceAccess::GameInstance();
  // Stored before the level is checked, because the experience among the rewards is what can raise
  // it.
  game.collectibleRewardResolver->ResolveRewards(rewards);
  if (!game.userLevelUpHandler->UpdateUserLevel()) return;
  game.gameEvent->OnUserLevelUp();
  game.gameEvent->OnUserLevelUpNotificationEnable();
}

}  // namespace

void SOfflinePopup::OnCreated() {
  Earning().countdownDisplayer = this;
  Earning().countdownEndListener = this;
  // The next tick may be up to a second away, so the label starts with the last text that the
  // countdown made.
  DisplayTime(Earning().CountdownString());
}

void SOfflinePopup::OnEnabled() {
  // Done at each enabling and not just at creation, because the time away and the quick earns left
  // can change while the panel is hidden.
  UpdateOfflineTime();
  coinEarn->SetText(fmt::format("{}/h", Earning().CoinPerHour()));
  expEarn->SetText(fmt::format("{}/h", Earning().ExpPerHour()));
  quickClaimButton->SetInteractable(Earning().QuickEarnsLeft() > 0);
}

void SOfflinePopup::Display() {
  // Has to come first, because UpdateClaimButtonState does nothing while the panel is not active
  // and enabled.
  SAnimAppearance::Display();
  UpdateClaimButtonState();
  collectibleAppearance->Clear();
  emptyNotice->SetVisible(rewardList_.empty());
  collectibleAppearance->SetRewards(rewardList_);
  collectibleAppearance->Display();
}

void SOfflinePopup::ClearReward() {
  // The list is emptied along with the icons, or the next Display would show rewards that have
  // already been paid.
  rewardList_.clear();
  emptyNotice->SetVisible(true);
  collectibleAppearance->Clear();
}

void SOfflinePopup::UpdateClaimButtonState() {
  // The cooldown may end behind the quick panel. The next showing catches up.
  if (IsActiveAndEnabled()) claimButtonStateMachine->ChangeState(OfflineEarning::Data().isCounting ? 1 : 0);
}

void SOfflinePopup::UpdateOfflineTime() {
  timeOff->SetText("Offline time: " + Utils::FormatTimeMinute(Earning().GetTimePeriod()));
}

void SOfflinePopup::DisplayTime(std::string_view remainingTime) { countdownText->SetText(remainingTime); }

// Only hides this panel. The quick reward is drawn and shown by the popup's method of the same
// name.
void SOfflinePopup::ClaimQuickBtn() {
  Hide();
  Events().OnUpdateCollectible();
}

void SOfflinePopup::OnCancelClicked() {
  HideWithAnimation();
  GetMessageManager().SendMessage({YuxoMessageType::OnOfflineEarnClicked});
}

void SQuickClaimPopup::Display() {
  SAnimAppearance::Display();
  collectibleAppearance->SetRewards(rewardObject_.ToDisplayableRewards());
  collectibleAppearance->Display();
}

void SQuickClaimPopup::Hide() {
  collectibleAppearance->Clear();
  SAnimAppearance::Hide();
}

void SQuickClaimPopup::CheckButtons() {
  const OfflineEarningData& today = OfflineEarning::Data();
  numberEarnQuickRemain->SetText(fmt::format("Remaining: {}", Earning().QuickEarnsLeft()));
  // Each way to pay has its own limit, 1 by ad and 3 by energy, so one button can vanish while the
  // other stays.
  quickClaimAds->SetVisible(today.numberOfQuickEarnAds < OfflineEarning::kQuickEarnsByAd);
  quickClaimEnegy->SetVisible(today.numberOfQuickEarnEnergy < OfflineEarning::kQuickEarnsByEnergy);
  OnQuickClaimButtonCheck();
}

void SQuickClaimPopup::ClaimQuickBtnDisplay() {
  // The room is checked before the ad, so that nobody watches one for items that do not fit. The
  // reward itself waits for OnAdEarned.
  if (shop::HasRoomInBag(rewardObject_.equipments.size()))
    GetAdsController().ShowVideoReward({this, &SQuickClaimPopup::OnAdEarned});
}

void SQuickClaimPopup::OnAdEarned() {
  // Declared first, so that it spans the counting, the payment and the SaveData call inside
  // ClaimQuickEarning.
  const SaveBatch batch;
  const SGameInstance& game = GameInstance();
  // Counted before ClaimQuickEarning, whose closing CheckButtons reads this number.
  CountOn(OfflineEarning::Data().numberOfQuickEarnAds);
  game.firebaseEventTracker->TrackAdsReward(TrackingDefinition::QUICK_EARNING_SOURCE);
  GetAdsController().OnWatchAdsCompleted(AdsType::QuickEarn);
  game.dailyQuestController->Report(DailyQuestType::WatchVideoAds);
  game.firebaseEventTracker->UpdateAdsUserProperty();
  ClaimQuickEarning();
}

void SQuickClaimPopup::ClaimQuickBtnDisplayEnergy() {
  constexpr int kCost = OfflineEarning::kQuickEarnEnergyCost;
  if (!shop::HasRoomInBag(rewardObject_.equipments.size())) return;
  SDataController& data = DataController();
  // Too little energy opens the energy popup and ends here, with nothing spent or counted. Exactly
  // 10 is enough and leaves 0.
  if (data.Enegy() < kCost) return Instantiate(popupEnergy, {.inactive = true})->Display();
  data.SetEnegy(data.Enegy() - kCost);
  GameInstance().firebaseEventTracker->TrackEnergySpend(TrackingDefinition::QUICK_EARNING_SOURCE, kCost);
  Events().OnUpdateCollectible();
  CountOn(OfflineEarning::Data().numberOfQuickEarnEnergy);
  ClaimQuickEarning();
}

void SQuickClaimPopup::ClaimQuickEarning() {
  // A clone, because an ad that pays late could put the very same items into the bag twice.
  const RewardList rewards = rewardObject_.Clone().ToDisplayableRewards();
  rewardDisplayer->Present(rewards);
  StoreAndLevelUp(rewards);
  SetRedDot(ConditionType::NewEquipment, true);
  MergeEquipmentAvailableChecker().LightBadgeIfAvailable();
  Events().OnCollectibleRewardDisplayed(true);
  // A quick earning counts as a collection for the quest, but UpdateTime is not called, so the
  // time built up so far stays claimable.
  Earning().CheckDailyQuestOfflineEarn();
  Events().OnUpdateCollectible();
  DataController().SaveData();
  Hide();
  CheckButtons();
}

void SPopupOfflineEarning::OnCreated() {
  SPopupMenu::OnCreated();
  // Drawn once and kept, because a second draw could pay other items than those on show.
  rewards_ = Earning().ClaimOfflineCollectible();
  offlinePopup->SetReward(rewards_.reward);
  claimButton->SetInteractable(rewards_.canClaim);
}

void SPopupOfflineEarning::ClaimBtn() {
  // The exchange takes the claim away as it tests it, so a second press pays nothing.
  if (!std::exchange(rewards_.canClaim, false)) return;
  const SaveBatch batch;
  claimButton->SetInteractable(false);
  // Empties only the panel's display list. The reward to be paid is still in rewards_.
  offlinePopup->ClearReward();
  Events().OnUpdateCollectible();
  // Fitted before the list is made, so that what is presented and what is stored are the same.
  rewards_.reward.FitToBag();
  const RewardList rewards = rewards_.reward.ToDisplayableRewards();
  rewardDisplayer->Present(rewards);

  // The new start must be in place before the countdown, which would otherwise run from the old
  // one and could end at once.
  Earning().UpdateTime(rewards_);
  Earning().StartClaimCountdown();
  // Both refreshes follow the two calls above, because they read the isCounting flag and the start
  // time that those have just changed.
  offlinePopup->UpdateClaimButtonState();
  offlinePopup->UpdateOfflineTime();

  if (const auto coins =
          BehaviourUtility::GetCollectible(rewards_.reward.collectibles, CollectibleType::Coin))
    GameInstance().firebaseEventTracker->TrackCoinReceive(TrackingDefinition::OFFLINE_EARNING_SOURCE,
                                                          coins->amount);
  StoreAndLevelUp(rewards);
  Events().OnCollectibleRewardDisplayed(true);
  Earning().CheckDailyQuestOfflineEarn();
  DataController().SaveData();
}

void SPopupOfflineEarning::ClaimQuickBtn() {
  // Each opening draws a new reward. Only the reward part is kept, so its hour totals never reach
  // UpdateTime and the carried hours stay as they are. At chapter 2, 300 minutes bring 300 * 63 =
  // 18900 coins.
  quickEarning->SetReward(Earning().ClaimOfflineCollectible(OfflineEarning::kQuickEarnMinutes).reward);
  quickEarning->Display();
  Events().OnUpdateCollectible();
}

}  // namespace quarnix
