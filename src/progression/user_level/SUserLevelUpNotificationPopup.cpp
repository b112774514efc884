/*
 * Pays for the account levels that are waiting and shows what was paid. Display takes their number
 * from SGameInstance, and Pay turns it into energy and gems, sets it to zero and saves. Since the
 * number is shared, a second popup in the queue finds nothing left and closes. The reward icons
 * are gathered on the way for the claim animation.
 */
#include "progression/user_level/SUserLevelUpNotificationPopup.h"

#include "core/BehaviourUtility.h"
#include "core/GameEvent.h"
#include "core/SGameInstance.h"
#include "data/SDataController.h"
#include "data/reward/Reward.h"
#include "data/save/ProgressionData.h"
#include "engine/widgets/Label.h"
#include "services/analytics/FirebaseEventTracker.h"
#include "ui/reward/SCollectibleAppearance.h"

namespace quarnix {
namespace {

constexpr int kEnergyPerLevel = 10, kGemsPerLevel = 100;

}  // namespace

void SUserLevelUpNotificationPopup::OnCreated() {
  AnnouncementPopup::OnCreated();
  // Set before Pay hands over the rewards, so that each icon shown reaches the animation's list.
  collectibleAppearance->OnEveryRewardDisplayed = {this, &SUserLevelUpNotificationPopup::AddItemToEffectList};
}

// With nothing to pay it calls the base Destroy directly, because this class's own would announce
// the end of a reward display that never began.
void SUserLevelUpNotificationPopup::Display() {
  const int numberOfLevel = SGameInstance::NumberOfLevel();
  // A popup ahead of this one in the queue has paid them.
  if (numberOfLevel <= 0) return SPopupMenu::Destroy();

  // The level was raised when the experience was counted, so several gains show only the last: two
  // from level 4 read "Lv.6".
  const int level = DataController().GetPlayerData().level;
  levelText->SetText(std::to_string(level));
  title->SetText(fmt::format("Reach Adventure Lv.{}!", level));
  AnnouncementPopup::Display();
  Pay(numberOfLevel);
}

void SUserLevelUpNotificationPopup::Pay(int numberOfLevel) {
  // Three waiting levels pay 30 energy and 300 gems.
  const int energy = kEnergyPerLevel * numberOfLevel, gems = kGemsPerLevel * numberOfLevel;
  const RewardList rewards =
      BehaviourUtility::ToIRewardList({{CollectibleType::Enegy, energy}, {CollectibleType::Gem, gems}});
  // Has to come before ResolveRewards, so that it sees the amounts from before the payment.
  resourceAnimationController.CachedCurrentCollectibleResource();
  collectibleAppearance->SetRewards(rewards);
  GameInstance().collectibleRewardResolver->ResolveRewards(rewards);
  SGameInstance::SetNumberOfLevel(0);
  Events().OnCollectibleRewardDisplayed(true);

  const FirebaseEventTracker& tracker = *GameInstance().firebaseEventTracker;
  tracker.TrackDiamondReceive(TrackingDefinition::LEVEL_UP_SOURCE, gems);
  tracker.TrackEnegyReceive(TrackingDefinition::LEVEL_UP_SOURCE, energy);
  // Saves once the rewards are in and the count is zero.
  DataController().SaveData();
}

void SUserLevelUpNotificationPopup::Destroy() {
  // Closes what Pay opened with true.
  Events().OnCollectibleRewardDisplayed(false);
  SPopupMenu::Destroy();
}

void SUserLevelUpNotificationPopup::AddItemToEffectList(SCollectibleItem& item) {
  resourceAnimationController.displayedItems.push_back(item);
}

Routine SUserLevelUpNotificationPopup::AppearanceRoutine() {
  for (const Ref<SAnimAppearance>& piece : appearedObjects) {
    piece->Display();
    // Waits after each piece, so they appear one by one.
    co_yield kObjectDelay;
  }
}

}  // namespace quarnix
