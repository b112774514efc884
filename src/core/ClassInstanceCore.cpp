/*
 * Passes the routines and delayed calls of plain controllers to the scene's coroutine controller.
 */
#include "core/ClassInstanceCore.h"

#include "core/SCoroutineController.h"

namespace quarnix {

RoutineHandle ClassInstanceCore::StartCoroutine(Routine routine) {
  return CoroutineController().StartACoroutine(this, std::move(routine));
}

void ClassInstanceCore::RestartCoroutine(RoutineHandle& holder, Routine routine) {
  // The stop comes first, since the assignment below overwrites the handle to the old routine.
  StopCoroutine(holder);
  holder = StartCoroutine(std::move(routine));
}

RoutineHandle ClassInstanceCore::DelayCall(Callback<> callback, Wait delay) {
  return CoroutineController().DelayCall(std::move(callback), delay);
}

}  // namespace quarnix
