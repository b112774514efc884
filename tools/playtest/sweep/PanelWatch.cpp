#include "playtest/sweep/PanelWatch.h"

#include <algorithm>

#include "battle/screens/ResultScreens.h"
#include "engine/scene/Scene.h"
#include "progression/user_level/SUserLevelUpNotificationPopup.h"
#include "ui/reward/RewardTiles.h"
#include "ui/reward/SRewardDisplayer.h"

namespace quarnix::sweep {
namespace {

/// The reward tiles of each panel that shows what was won: the shared reward panel, the result screens and
/// the announcement of a new account level.
void FindShownTiles(const SceneObject& object, const SceneObject* panel,
                    std::map<const SceneObject*, std::vector<const SCollectibleItem*>>& shown) {
  if (!object.IsActiveInHierarchy()) return;
  const auto* displayer = object.Get<SRewardDisplayer>();
  const auto* result = object.Get<SGameWinUI>();
  const auto* level = object.Get<SUserLevelUpNotificationPopup>();
  if ((displayer && displayer->IsActiveAndEnabled()) || (result && result->IsActiveAndEnabled()) ||
      (level && level->IsActiveAndEnabled()))
    panel = &object;
  const auto* tile = object.Get<SCollectibleItem>();
  if (panel && tile && tile->IsActiveAndEnabled()) shown[panel].push_back(tile);
  for (const SceneObject* child : object.Children()) FindShownTiles(*child, panel, shown);
}

}  // namespace

std::vector<std::pair<std::string, long long>> PanelWatch::Rises() {
  std::vector<std::pair<std::string, long long>> rises;
  std::map<const SceneObject*, std::vector<const SCollectibleItem*>> tiles;
  for (const SceneObject* root : CurrentScene().Roots()) FindShownTiles(*root, nullptr, tiles);
  std::map<const SceneObject*, Holdings> showing;
  for (const auto& [panel, list] : tiles) {
    Holdings& now = showing[panel];
    for (const SCollectibleItem* tile : list) {
      if (!IsCounted(tile->id)) continue;
      now[KindOf(tile->id)] += tile->id == IReward::kEquipmentID ? 1 : tile->amount;
    }
    Holdings& before = showing_[panel];
    for (const auto& [kind, amount] : now) {
      if (amount > before[kind]) rises.emplace_back(kind, amount - before[kind]);
      before[kind] = std::max(before[kind], amount);
    }
  }
  // A panel that is hidden shows afresh when it is next displayed.
  std::erase_if(showing_, [&](const auto& entry) { return !showing.contains(entry.first); });
  return rises;
}

}  // namespace quarnix::sweep
