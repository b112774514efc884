/*
 * Changes the run's coin balance and the hero's health on behalf of pickups and rewards.
 */
#include "battle/drops/RunRewards.h"

#include "battle/player/SPlayer.h"
#include "core/GameEvent.h"
#include "core/SGameInstance.h"
#include "data/SDataController.h"
#include "data/save/GameStateData.h"

namespace quarnix {

void AddRunCoins(int coins) {
  GameStateData& run = *ServiceAccess::DataController().GetGameStateData();
  run.SetCollectingCoins(AddedToBalance(run.CollectingCoins(), coins));
  // Raised after the new balance is stored, so that listeners can read it.
  ServiceAccess::Events().OnCollectingCoinsUpdate();
}

void RecoverQuarterOfHealth() {
  SPlayer& player = *ServiceAccess::GameInstance().player;
  player.recovery.Recover(player.playerProperties.maxHealth / 4);
}

}  // namespace quarnix
