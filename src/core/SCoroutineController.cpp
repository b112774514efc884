/*
 * Starts routines on the application's scheduler, with this component as host beside the given
 * owner.
 */
#include "core/SCoroutineController.h"

#include "engine/time/RoutineScheduler.h"

namespace quarnix {

RoutineHandle SCoroutineController::StartACoroutine(Owner owner, Routine routine) {
  return App().Routines().Start(*this, std::move(owner), std::move(routine));
}

}  // namespace quarnix
