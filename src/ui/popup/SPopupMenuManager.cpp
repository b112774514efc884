#include "ui/popup/SPopupMenuManager.h"

namespace quarnix {

void SPopupMenuManager::OnFrame() {
  constexpr double kUpdateInterval = 0.01;
  const double now = GetTime().Now(TimeBase::Real);
  if (now < nextPoll_) return;
  nextPoll_ = now + kUpdateInterval;
  if (!updateQueue_.waiting.empty() && !updateQueue_.displaying && !updateQueueHeld_) Advance(updateQueue_);
}

void SPopupMenuManager::Add(Queue& queue, const Ref<SPopupMenu>& popupMenu, Callback<> onShown) {
  queue.waiting.push_back({popupMenu, std::move(onShown)});
  Log("Add {} to popup {}", popupMenu->Object().Name(), queue.name);
}

void SPopupMenuManager::Advance(Queue& queue) {
  Log("start display popup in {}", queue.name);
  std::erase_if(queue.waiting, [](const Waiting& waiting) {
    return !waiting.popup || waiting.popup->Object().IsBeingDestroyed();
  });
  queue.displaying = !queue.waiting.empty();
  if (!queue.displaying) {
    const Callback<> onExit = OnPopupQueueExit;
    onExit();
    Log("stop display popup in {}", queue.name);
    return;
  }

  if (queue.previous) queue.previous->OnPopupClose = nullptr;
  const Waiting next = queue.waiting.front();
  const Ref<SPopupMenu> popup = queue.previous = next.popup;
  queue.waiting.pop_front();
  Log("display {} in {}", popup->Object().Name(), queue.name);
  // Not set before its turn, or a popup destroyed while it waits would open the next over the one that shows.
  popup->OnPopupClose = {this, [this, &queue] { Advance(queue); }};
  popup->Display();
  // One that found itself due no more at its turn has gone unshown.
  if (!popup->Object().IsBeingDestroyed()) next.onShown();
}

}  // namespace quarnix
