#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics/Collider.h"

namespace quarnix {

/// Turns what touches in each step into enter, stay, leave and collision events.
class ContactTracker {
 public:
  /// Without a trigger among them, `a` is a body and `b` the wall that stopped it.
  void Touching(Collider& a, Collider& b);
  /// Ends the step. Handlers may switch anything off, which cancels the events still to come for it.
  void RaiseEvents();
  /// Called when a collider is switched off, since it may be freed before the next step.
  void Forget(const Collider& collider) { forgotten_.push_back(collider.serial_); }

 private:
  struct Contact {
    Collider *a, *b;
    std::uint32_t serialA, serialB;
    /// Among the current contacts: it was there a step ago. Among the previous ones: it is still there.
    bool continues = false;

    std::uint64_t Key() const;
    bool IsIntact() const { return a->serial_ == serialA && b->serial_ == serialB; }
  };

  void MatchWithPrevious();
  bool WasForgotten(const Contact& contact) const;
  void Raise(const Contact& contact, void (Component::*step)(Collider&));
  void RaiseStay(const Contact& contact, Collider& listener, Collider& other);
  void Tell(const Contact& contact, Collider& listener, Collider& other, void (Component::*step)(Collider&));

  std::vector<Contact> current_, previous_;
  /// Open addressing over previous_.
  std::vector<int> table_;
  std::vector<std::uint32_t> forgotten_;
};

}  // namespace quarnix
