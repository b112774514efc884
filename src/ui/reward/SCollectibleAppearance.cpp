/*
 * Builds reward tiles either one at a time in a coroutine or all in one call. Both ways go through
 * AddTile, which records each tile and then reports it. Tiles are only ever appended, so a new
 * showing needs Clear first, or the earlier tiles stay in the strip.
 */
#include "ui/reward/SCollectibleAppearance.h"

#include "engine/scene/Scene.h"
#include "engine/widgets/Widget.h"

namespace quarnix {
namespace {

constexpr Wait kFirstTileDelay = GameSeconds(0.2f), kCollectibleDelay = GameSeconds(0.1f);

}  // namespace

void SCollectibleAppearance::Display() {
  if (!Object().IsActiveInHierarchy()) SAnimAppearance::Display();
  RestartCoroutine(filling_, Fill());
}

void SCollectibleAppearance::DisplayImmidiately() {
  SGameUI::Display();
  for (const auto& reward : displayableRewards_) {
    if (reward->Amount() != 0) AddTile(*reward);
  }
}

void SCollectibleAppearance::Clear() {
  // Stopped first, so that no late tile lands in the emptied strip.
  filling_.Stop();
  displayableRewards_.clear();
  itemInstances_.clear();
  for (SceneObject* tile : itemContainer->Object().Children()) tile->Destroy();
}

void SCollectibleAppearance::UpdateValueWithAnimation(CollectibleType type, int newValue) {
  const auto tile =
      std::ranges::find(itemInstances_, type, [](const auto& item) { return item->collectibleType; });
  // Only the first tile of the type is updated; without one, nothing happens.
  if (tile != itemInstances_.end()) (*tile)->UpdateAmountWithAnimText(newValue);
}

Routine SCollectibleAppearance::Fill() {
  co_yield kFirstTileDelay;
  // By index, since the list may be replaced during a wait.
  for (size_t i = 0; i < displayableRewards_.size(); ++i) {
    if (displayableRewards_[i]->Amount() == 0) continue;
    AddTile(*displayableRewards_[i]);
    // Skipped rewards cost no time: amounts 5, 0 and 2 give tiles at 0.2 s and 0.3 s, and the end
    // is reported at 0.4 s.
    co_yield kCollectibleDelay;
  }
  OnCollectibleFinishDisplay();
}

void SCollectibleAppearance::AddTile(const IReward& reward) {
  const Ref<SCollectibleItem> tile = Instantiate(collectibleItemPrefab, {.parent = &itemContainer->Object()});
  tile->Object().SetLocalScale(childScale);
  tile->SetRewardToDisplay(reward, reward.Amount());
  tile->Display();
  itemInstances_.push_back(tile);
  OnEveryRewardDisplayed(*tile);
}

}  // namespace quarnix
