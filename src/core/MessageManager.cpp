/*
 * Keeps a list of subscribers for each message type and calls them from the back. Delayed sends
 * wait in a routine and then take the same path as direct ones.
 */
#include "core/MessageManager.h"

namespace quarnix {

void MessageManager::Subscribe(YuxoMessageType type, Ref<IMessageHandle> subscriber) {
  auto& list = subcribers_[type];
  std::erase(list, Ref<IMessageHandle>());
  if (std::ranges::find(list, subscriber) == list.end()) list.push_back(std::move(subscriber));
}

void MessageManager::RemoveSubcriber(std::initializer_list<YuxoMessageType> types,
                                     const IMessageHandle* subscriber) {
  for (const YuxoMessageType type : types) std::erase(subcribers_[type], subscriber);
}

void MessageManager::SendMessage(const Message& message) {
  // A copy, since handlers subscribe and unsubscribe.
  const auto& list = subcribers_[message.type];
  // The reference above stays valid even if a handler adds a new type, since std::map does not
  // move its elements.
  const auto recipients = list;
  for (auto next = recipients.rbegin(); next != recipients.rend(); ++next) {
    // A handler removed during the send is skipped, and one added during it waits for the next
    // message.
    if (*next && std::ranges::find(list, *next) != list.end()) (*next)->Handle(message);
  }
}

void MessageManager::SendMessageWithDelay(const Message& message, float gameSeconds) {
  StartCoroutine(SendAfter(message, GameSeconds(gameSeconds)));
}

void MessageManager::SendMessageWithDelayRealTime(const Message& message, float realSeconds) {
  StartCoroutine(SendAfter(message, RealSeconds(realSeconds)));
}

// The message is taken by value, since the coroutine outlives the caller's reference.
Routine MessageManager::SendAfter(Message message, Wait delay) {
  co_yield delay;
  SendMessage(message);
}

}  // namespace quarnix
