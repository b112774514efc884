/*
 * Implements callbacks that fall silent with their owner, and the listener lists that events
 * raise. Removing a listener only empties its owner, and the entry stays in place until a later
 * Append sweeps it out. That keeps positions steady for a raise that is walking the list.
 */
#include "engine/scene/Event.h"

#include <algorithm>
#include <vector>

namespace quarnix {

CallbackBase::CallbackBase(Owner owner, Body body)
    : owner_(std::move(owner)), body_(std::make_shared<const Body>(std::move(body))) {}

// The local copy of the body also matters when a listener adds another, since the list may then
// move its entries in memory.
void CallbackBase::Call(void* arguments) const {
  if (!owner_.IsAlive()) return;
  // The call may replace or destroy this very callback.
  const auto body = body_;
  (*body)(arguments);
}

/// Shared with a raise in progress, which may outlast the event.
struct EventBase::Listeners {
  std::vector<CallbackBase> list;
  int raising = 0;
};

EventBase::EventBase() = default;
EventBase::EventBase(EventBase&&) noexcept = default;
EventBase& EventBase::operator=(EventBase&&) noexcept = default;
EventBase::~EventBase() = default;

void EventBase::Append(CallbackBase listener) {
  if (!listeners_) listeners_ = std::make_shared<Listeners>();
  // Sweeping during a raise would shift later entries down and make the loop in Raise skip one.
  if (listeners_->raising == 0) std::erase_if(listeners_->list, [](const CallbackBase& old) { return !old; });
  listeners_->list.push_back(std::move(listener));
}

void EventBase::Remove(const Owner& owner) {
  if (!listeners_) return;
  for (CallbackBase& listener : listeners_->list) {
    if (listener.owner_ == owner) listener.owner_ = {};
  }
}

void EventBase::Clear() {
  if (!listeners_) return;
  for (CallbackBase& listener : listeners_->list) listener.owner_ = {};
}

bool EventBase::HasListeners() const {
  return listeners_ && std::ranges::any_of(listeners_->list, &CallbackBase::operator bool);
}

void EventBase::Raise(void* arguments) const {
  // This copy keeps the list alive if a listener destroys the event. The count is read once, so
  // entries appended meanwhile are not reached.
  const auto listeners = listeners_;
  if (!listeners) return;
  ++listeners->raising;
  for (size_t i = 0, count = listeners->list.size(); i < count; ++i) listeners->list[i].Call(arguments);
  --listeners->raising;
}

}  // namespace quarnix
