/*
 * Compares the contacts gathered in this step with those of the step before. Touching collects
 * them; RaiseEvents then matches both lists by serial numbers, reports leaves, goes through the
 * current contacts for enters, stays and collisions, and keeps the current list for next time.
 * Contacts hold plain pointers, so old ones with a forgotten serial are dropped before their
 * pointers are used.
 */
#include "engine/physics/ContactTracker.h"

#include <bit>

namespace quarnix {

std::uint64_t ContactTracker::Contact::Key() const {
  // The lower serial goes on top, so a pair has one key whichever way round it was found: 7 and 3
  // give 3 << 32 | 7, as do 3 and 7.
  return std::uint64_t(std::min(serialA, serialB)) << 32 | std::max(serialA, serialB);
}

void ContactTracker::Touching(Collider& a, Collider& b) {
  current_.push_back({&a, &b, a.serial_, b.serial_});
}

void ContactTracker::RaiseEvents() {
  MatchWithPrevious();
  std::ranges::sort(forgotten_);
  std::erase_if(previous_,
                [this](const Contact& contact) { return contact.continues || WasForgotten(contact); });
  // Cleared before any handler runs, so that what handlers switch off is remembered for the next
  // step, when the current contacts are the previous ones.
  forgotten_.clear();

  const auto isTrigger = [](const Contact& contact) {
    return contact.a->IsTrigger() || contact.b->IsTrigger();
  };
  // Leaves come first, so that an old contact has ended before a new one is announced.
  for (const Contact& contact : previous_) {
    if (isTrigger(contact)) Raise(contact, &Component::OnTriggerLeave);
  }
  for (const Contact& contact : current_) {
    if (isTrigger(contact)) {
      if (!contact.continues) Raise(contact, &Component::OnTriggerEnter);
      if (!contact.a->raisesStay || !contact.b->raisesStay) continue;
      if (contact.a->hearsStay_) RaiseStay(contact, *contact.a, *contact.b);
      if (contact.b->hearsStay_) RaiseStay(contact, *contact.b, *contact.a);
    } else if (!contact.continues) {
      // Only the body's side is told, and only in the first step of touching the wall.
      Tell(contact, *contact.a, *contact.b, &Component::OnCollision);
    }
  }

  std::swap(previous_, current_);
  current_.clear();
}

void ContactTracker::MatchWithPrevious() {
  constexpr int kFree = -1;
  // A power of two for the mask, with more than four slots for each contact: 3 contacts get 16. A
  // free slot therefore remains, which is what ends the probing below.
  table_.assign(std::bit_ceil(previous_.size() * 4 + 1), kFree);
  const auto placeOf = [this](std::uint64_t key) -> int& {
    const size_t mask = table_.size() - 1;
    size_t at = (key * 0x9E3779B97F4A7C15 >> 40) & mask;
    while (table_[at] != kFree && previous_[table_[at]].Key() != key) at = (at + 1) & mask;
    return table_[at];
  };

  for (int i = 0; i < int(previous_.size()); ++i) {
    previous_[i].continues = false;
    placeOf(previous_[i].Key()) = i;
  }
  for (Contact& contact : current_) {
    const int old = placeOf(contact.Key());
    if (old != kFree) contact.continues = previous_[old].continues = true;
  }
}

bool ContactTracker::WasForgotten(const Contact& contact) const {
  return std::ranges::binary_search(forgotten_, contact.serialA) ||
         std::ranges::binary_search(forgotten_, contact.serialB);
}

// Both sides hear of a contact even if the first to hear switches itself off: a bullet still hurts its
// target.
void ContactTracker::Raise(const Contact& contact, void (Component::*step)(Collider&)) {
  if (!contact.IsIntact()) return;
  Tell(contact, *contact.a, *contact.b, step);
  Tell(contact, *contact.b, *contact.a, step);
}

void ContactTracker::RaiseStay(const Contact& contact, Collider& listener, Collider& other) {
  if (!contact.IsIntact()) return;
  const SceneObject& object = listener.Object();
  bool isHeard = false;
  // The size is read again in each round, because a handler may change the list.
  for (size_t i = 0; i < object.Components().size(); ++i) {
    Component& component = *object.Components()[i];
    if (component.Skips(Component::kTriggerStay)) continue;
    isHeard = true;
    if (component.IsActiveAndEnabled()) component.OnTriggerStay(other);
  }
  // Once all components skip stays, this collider is passed over until it is enabled again.
  listener.hearsStay_ = isHeard;
}

void ContactTracker::Tell(const Contact& contact, Collider& listener, Collider& other,
                          void (Component::*step)(Collider&)) {
  const std::uint32_t serial = &listener == contact.a ? contact.serialA : contact.serialB;
  // Being switched off sets the serial to 0 and switching on gives a new one, so either ends the
  // old contact for this listener.
  if (listener.serial_ != serial) return;
  const SceneObject& object = listener.Object();
  for (size_t i = 0; i < object.Components().size(); ++i) {
    Component& component = *object.Components()[i];
    if (component.IsActiveAndEnabled()) (component.*step)(other);
  }
}

}  // namespace quarnix
