/*
 * Gives energy for gems at once, or for a video ad once the ad service calls GetAdsReward back.
 * Both ways pass through Grant and then report to the quests before they call SaveData, so that
 * the save takes in the new balances and the progress together.
 */
#include "progression/energy/SPopupEnergy.h"

#include "core/BehaviourUtility.h"
#include "core/SGameInstance.h"
#include "data/SDataController.h"
#include "data/reward/Reward.h"
#include "progression/achievements/AchievementController.h"
#include "progression/quests/DailyQuestController.h"
#include "services/ads/AdsController.h"
#include "services/analytics/FirebaseEventTracker.h"
#include "ui/Toast.h"
#include "ui/reward/SRewardDisplayer.h"

namespace quarnix {

void SPopupEnergy::BuyBtn() {
  SDataController& data = DataController();
  // Exactly 100 gems are enough and leave 0; with 99 nothing is charged, granted or reported.
  if (data.Gem() < kGemPrice) return ShowShortfall(CollectibleType::Gem);
  data.SetGem(data.Gem() - kGemPrice);
  Grant(kBoughtEnergy);

  const SGameInstance& game = GameInstance();
  game.firebaseEventTracker->TrackDiamondSpend(TrackingDefinition::ENEGY_SOURCE, kGemPrice);
  game.achievementController->UpdateProgressAchievement(kGemPrice, AchievementType::SpendGem);
  game.dailyQuestController->Report(DailyQuestType::GainEnegyAds);
  game.achievementController->UpdateProgressAchievement(1, AchievementType::NumberBuyEnegy);
  data.SaveData();
}

// Nothing is granted here: the energy depends on the callback alone.
void SPopupEnergy::GetFree() { GetAdsController().ShowVideoReward({this, &SPopupEnergy::GetAdsReward}); }

void SPopupEnergy::GetAdsReward() {
  const FirebaseEventTracker& tracker = *GameInstance().firebaseEventTracker;
  GetAdsController().OnWatchAdsCompleted(AdsType::RefillEnegy);
  tracker.UpdateAdsUserProperty();
  GameInstance().dailyQuestController->Report(DailyQuestType::WatchVideoAds);
  Grant(kFreeEnergy);
  GameInstance().dailyQuestController->Report(DailyQuestType::GainEnegyAds);
  tracker.TrackAdsReward(TrackingDefinition::ENEGY_SOURCE);
  DataController().SaveData();
}

// One list feeds both the display and the resolver, so the amount that the player sees is the
// amount that is credited.
void SPopupEnergy::Grant(int energy) {
  const RewardList rewards = BehaviourUtility::ToIRewardList({{CollectibleType::Enegy, energy}});
  rewardDisplayer->Present(rewards, DisplayMode::RewardAnimationOnly);
  GameInstance().collectibleRewardResolver->ResolveRewards(rewards);
}

}  // namespace quarnix
