/*
 * Works out the pass's progress from the saved game and draws one level of it, with its claims.
 * PassProgress::Saved() is a snapshot of the ad count, whereas claim flags are read and written
 * directly in the save. UpdateContent has to give a cell its item before the other updates or a
 * claim, since they read itemData_. A claim changes the item and the save, raises OnRewardClaimed
 * and then redraws the cell's state.
 */
#include "shop/royal_pass/SPassCell.h"

#include "data/SDataController.h"
#include "data/SDataFactory.h"
#include "data/save/GameData.h"
#include "engine/animation/Animator.h"
#include "engine/widgets/Label.h"
#include "shop/ShopSteps.h"
#include "ui/reward/RewardTiles.h"

namespace quarnix {
namespace {

// Returns a reference to the flag in the save, so assigning to it records the claim. Level 1 is at
// index 0, and at() throws for a level that the list does not hold.
std::vector<bool>::reference ClaimedFlag(PassTrack track, int level) {
  ReceiveData& claims = ServiceAccess::DataController().GetGameData().passData.receiveData;
  // In the order of PassTrack, whose value is the index.
  const std::array tracks{&claims.rewardFree, &claims.rewardGold, &claims.rewardDiamond};
  return tracks[ToIndex(track)]->at(std::size_t(level - 1));
}

}  // namespace

// With 12 ads watched and 5 to a level, 2 count towards the next and level 3 is reached. Without
// any ads level 1 is reached already. The table's number must not be 0, as it divides.
PassProgress PassProgress::Saved() {
  const int watched = ServiceAccess::DataController().GetPlayerData().numberOfAdsWatched;
  const int perLevel = ServiceAccess::DataFactory().GetNumberVideoPerSecond();
  return {.adsPerLevel = perLevel,
          .ads = watched % perLevel,
          .reachedLevel = watched / perLevel + 1,
          .lastLevel = ServiceAccess::DataFactory().GetSizeRewardPass()};
}

bool PassProgress::IsClaimed(PassTrack track, int level) { return ClaimedFlag(track, level); }

void PassProgress::MarkClaimed(PassTrack track, int level) { ClaimedFlag(track, level) = true; }

// A level counts until all three tracks are claimed. The loop ends at CurrentLevel(), so levels
// past the pass's end are not looked up.
bool PassProgress::HasUnclaimedReward() const {
  for (int level = 1; level <= CurrentLevel(); ++level) {
    if (!std::ranges::all_of(kPassTracks, [level](PassTrack track) { return IsClaimed(track, level); }))
      return true;
  }
  return false;
}

void SPassCell::Link::Show(bool exists, bool isLit) const {
  // Only `plain` is tested, so a link needs both widgets or neither.
  if (!plain) return;
  plain->SetVisible(exists);
  lit->SetVisible(exists && isLit);
}

void SPassCell::UpdateContent(const PassItem& item) {
  // Stored first, because the updates below read it.
  itemData_ = item;
  Object().SetName(fmt::format("PassLevel{}", item->level));
  levelText->SetText(std::to_string(item->level));
  UpdateCurrentState();
  UpdateReward();
}

void SPassCell::UpdatePosition(float position) { animator->Play("PassCell", position); }

void SPassCell::UpdateCurrentState() {
  const PassProgress progress = PassProgress::Saved();
  UpdateLockObject(progress);
  UpdateReceiveObject(progress);
  DisplayConnect(progress);
  DispalyProcess(progress);
}

void SPassCell::UpdateLockObject(const PassProgress& progress) {
  for (const Box& box : rewardBox) box.lockObject->SetVisible(!progress.IsReached(itemData_->level));
}

// A claimed reward shows its mark, and a reached but unclaimed one its button.
void SPassCell::UpdateReceiveObject(const PassProgress& progress) {
  const int level = itemData_->level;
  for (const PassTrack track : kPassTracks) {
    const Box& box = rewardBox[ToIndex(track)];
    box.receiveObject->SetVisible(PassProgress::IsClaimed(track, level));
    box.claimButton->SetVisible(progress.CanClaim(track, level));
  }
}

void SPassCell::UpdateReward() {
  // Boxes and collectibles share the order of the tracks, so an item needs a collectible for each
  // box.
  for (std::size_t i = 0; i < rewardBox.size(); ++i) {
    const Collectible& reward = itemData_->collectibles[i];
    rewardBox[i].reward->SetRewardToDisplay(reward, reward.amount,
                                            reward.id == CollectibleType::CoinOfflineTime, false);
  }
}

// The lower half of one level and the upper half of the next light together. With level 3 reached,
// the line from 2 to 3 is lit and the one from 3 to 4 is not.
void SPassCell::DisplayConnect(const PassProgress& progress) {
  const int level = itemData_->level;
  for (const Box& box : rewardBox) {
    box.up.Show(level > 1, progress.IsReached(level));
    box.down.Show(level < progress.lastLevel, progress.IsReached(level + 1));
  }
}

void SPassCell::DispalyProcess(const PassProgress& progress) {
  // The capped level keeps the blue line on the last level once the player has gone past it.
  const int level = itemData_->level, current = progress.CurrentLevel();
  blueLine->SetVisible(level == current);
  reachedMark->SetVisible(level <= current);
  processUp.Show(true, level <= current);
  processDown.Show(true, level < current);
}

void SPassCell::ClaimReward(PassTrack track) {
  const int level = itemData_->level;
  if (!PassProgress::Saved().CanClaim(track, level)) return;
  // A reference, so the conversion below also changes the item that the list shares.
  Collectible& reward = itemData_->collectibles[ToIndex(track)];
  // A claim that the bag has no room for stays to be claimed later.
  if (!shop::HasRoomInBag(shop::ItemsIn({&reward, 1}))) return;
  // Converted only after the checks, so a refused claim leaves the hours as they are.
  ConvertReward(reward);
  // Marked before the event, so that whatever redraws during the grant finds it claimed.
  PassProgress::MarkClaimed(track, level);
  OnRewardClaimed(SDataFactory::ConvertToRewardObject({reward}));
  UpdateCurrentState();
}

// At chapter 5, 2 hours give (3000 + 5 * 400) * 2 = 10000 coins. The result is of type Coin, so a
// second call leaves it alone.
void SPassCell::ConvertReward(Collectible& reward) {
  constexpr int kCoinsPerHour = 3000, kCoinsPerHourAndChapter = 400;
  if (reward.id != CollectibleType::CoinOfflineTime) return;
  const int chapter = DataController().GetGameData().lastestUnlockedChapter;
  reward = {CollectibleType::Coin, (kCoinsPerHour + chapter * kCoinsPerHourAndChapter) * reward.amount};
}

}  // namespace quarnix
