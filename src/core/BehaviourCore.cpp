/*
 * Adds restartable and delayed calls to scene components, built on coroutines.
 */
#include "core/BehaviourCore.h"

namespace quarnix {

void BehaviourCore::RestartCoroutine(RoutineHandle& holder, Routine routine) {
  // Stopping comes first, because the holder's handle to the old routine is about to be
  // overwritten.
  StopCoroutine(holder);
  holder = StartCoroutine(std::move(routine));
}

RoutineHandle BehaviourCore::DelayCall(Callback<> callback, Wait delay) {
  return StartCoroutine(DelayAction(std::move(callback), delay));
}

// Takes the callback by value, so that the coroutine still owns it after the caller has returned.
Routine BehaviourCore::DelayAction(Callback<> callback, Wait delay) {
  co_yield delay;
  callback();
}

}  // namespace quarnix
