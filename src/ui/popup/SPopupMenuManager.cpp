#include "ui/popup/SPopupMenuManager.h"

namespace quarnix {

void SPopupMenuManager::OnFrame() {
  constexpr double kUpdateInterval = 0.01;
  const double now = GetTime().Now(TimeBase::Real);
  if (now < nextPoll_) return;
  nextPoll_ = now + kUpdateInterval;
  if (!updateQueue_.waiting.empty() && !updateQueue_.displaying && !updateQueueHeld_) Advance(updateQueue_);
}

void SPopupMenuManager::Add(Queue& queue, const Ref<SPopupMenu>& popupMenu) {
  queue.waiting.push_back(popupMenu);
  Log("Add {} to popup {}", popupMenu->Object().Name(), queue.name);
}

void SPopupMenuManager::Advance(Queue& queue) {
  Log("start display popup in {}", queue.name);
  std::erase_if(queue.waiting,
                [](const Ref<SPopupMenu>& popup) { return !popup || popup->Object().IsBeingDestroyed(); });
  queue.displaying = !queue.waiting.empty();
  if (!queue.displaying) {
    const Callback<> onExit = OnPopupQueueExit;
    onExit();
    Log("stop display popup in {}", queue.name);
    return;
  }

  if (queue.previous) queue.previous->OnPopupClose = nullptr;
  const Ref<SPopupMenu> popup = queue.previous = queue.waiting.front();
  queue.waiting.pop_front();
  Log("display {} in {}", popup->Object().Name(), queue.name);
  // Not set before its turn, or a popup destroyed while it waits would open the next over the one that shows.
  popup->OnPopupClose = {this, [this, &queue] { Advance(queue); }};
  popup->Display();
}

}  // namespace quarnix
