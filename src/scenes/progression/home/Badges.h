#pragma once

#include "progression/badges/SRedNotifier.h"
#include "progression/locks/SLockButton.h"
#include "scenes/kit/Ornaments.h"

namespace quarnix {

/// Puts a red dot on a piece, lit while any of the conditions is set.
template <class Notifier = SRedNotifier>
Ref<Notifier> AddBadge(ObjectHandle piece, std::vector<ConditionType> conditions) {
  Ref<Notifier> badge = piece->Add<Notifier>();
  badge->targetImage = kit::RedDot(*piece);
  badge->conditions = std::move(conditions);
  return badge;
}

/// Keeps a button hidden until its function is open.
template <class Lock = SLockButton>
Ref<Lock> AddLock(ObjectHandle button, FunctionType function) {
  Ref<Lock> lock = button->Add<Lock>();
  lock->type = function;
  return lock;
}

}  // namespace quarnix
