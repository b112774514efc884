/*
 * Puts a list of rewards through its whole course in a fixed order: shown, reported, stored,
 * saved, announced.
 */
#include "progression/Grant.h"

#include "core/GameEvent.h"
#include "core/SGameInstance.h"
#include "data/SDataController.h"
#include "data/reward/Reward.h"
#include "services/analytics/FirebaseEventTracker.h"
#include "ui/reward/SRewardDisplayer.h"

namespace quarnix {
namespace {

// Adds up separate entries of one type, so gems of 5 and 10 are reported once as 15. A sum of 0
// skips the report.
int AmountOf(const RewardList& rewards, CollectibleType type) {
  int amount = 0;
  for (const auto& reward : rewards) {
    if (reward->ID() == ToInt(type)) amount += reward->Amount();
  }
  return amount;
}

}  // namespace

void GrantRewards(SRewardDisplayer& panel, const RewardList& rewards, std::string_view source) {
  const SGameInstance& game = ServiceAccess::GameInstance();
  panel.Present(rewards);
  if (const int gems = AmountOf(rewards, CollectibleType::Gem))
    game.firebaseEventTracker->TrackDiamondReceive(source, gems);
  if (const int coins = AmountOf(rewards, CollectibleType::Coin))
    game.firebaseEventTracker->TrackCoinReceive(source, coins);
  // Comes before the save, or the file would lack the new rewards.
  game.collectibleRewardResolver->ResolveRewards(rewards);
  ServiceAccess::DataController().SaveData();
  game.gameEvent->OnCollectibleRewardDisplayed(true);
}

}  // namespace quarnix
