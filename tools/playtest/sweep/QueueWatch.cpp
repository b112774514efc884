/*
 * Compares the popup queue with that of the frame before, and notes arrivals and departures in a
 * list that the caller owns. The watch keeps indexes into that list, so each call needs the same
 * list, with no entry moved or removed.
 */
#include "playtest/sweep/QueueWatch.h"

#include <limits>

#include "battle/states/GameStartState.h"
#include "engine/scene/Scene.h"
#include "playtest/monkey/WayOut.h"
#include "ui/popup/SPopupMenuManager.h"

namespace quarnix::sweep {
namespace {

/// The popups that wait in the queue of the scene, alive.
std::vector<Ref<SPopupMenu>> InQueue() {
  std::vector<Ref<SPopupMenu>> popups;
  if (const Ref<SPopupMenuManager> manager = SPopupMenuManager::Find()) {
    for (const Ref<SPopupMenu>& popup : manager->PopupQueue()) {
      if (popup && !popup->Object().IsBeingDestroyed()) popups.push_back(popup);
    }
  }
  return popups;
}

}  // namespace

void QueueWatch::AfterFrame(int frame, std::vector<QueuedPopup>& popups) {
  std::map<const SPopupMenu*, Waiting> waiting;
  for (const Ref<SPopupMenu>& popup : InQueue()) {
    const auto known = waiting_.find(popup.Get());
    // The address alone is not enough, since a new popup may lie where a destroyed one lay.
    if (known != waiting_.end() && known->second.popup == popup) {
      waiting.insert(waiting_.extract(known));
      continue;
    }
    waiting[popup.Get()] = {popup, popups.size()};
    popups.push_back({.name = popup->Object().Name(),
                      .queuedAt = frame,
                      .leftAt = std::numeric_limits<int>::max(),
                      .byLaunch = isLaunching_});
  }
  // A launch is over once it is home or in a run; what it queued until then, it found in the files.
  if (isLaunching_) {
    // Asked after the loop, so a popup that joins in the very frame that reaches home still counts
    // as the launch's.
    const auto* home = CurrentScene().Find<GameStartState>();
    isLaunching_ = !(home && home->IsActiveAndEnabled()) && !IsInBattle();
  }
  // Popups still queued were moved to `waiting` above, so what remains here has left.
  for (const auto& [address, left] : waiting_) popups[left.entry].leftAt = frame;
  waiting_ = std::move(waiting);
}

std::vector<std::size_t> QueueWatch::GameEnds(int frame, std::vector<QueuedPopup>& popups) {
  isLaunching_ = true;
  std::vector<std::size_t> ended;
  // Empties the watch, so the next launch does not report these popups as leaving again.
  for (const auto& [address, waiting] : std::exchange(waiting_, {})) {
    popups[waiting.entry].leftAt = frame;
    ended.push_back(waiting.entry);
  }
  return ended;
}

std::set<std::string> QueueWatch::WaitingOrOpen() {
  std::set<std::string> names;
  for (const Ref<SPopupMenu>& popup : InQueue()) names.insert(popup->Object().Name());
  for (std::string& name : OpenPopups()) names.insert(std::move(name));
  return names;
}

}  // namespace quarnix::sweep
