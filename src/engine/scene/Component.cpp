/*
 * Passes a component's switch on to its scene and starts its routines with the component as their
 * owner.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Application.h"
#include "engine/scene/Scene.h"
#include "engine/time/RoutineScheduler.h"

namespace quarnix {

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // Before creation the flag is enough, as Scene::Refresh reads it right after OnCreated.
  if (created_) GetScene().Refresh(*this);
}

RoutineHandle Component::StartCoroutine(Routine routine) {
  return App().Routines().Start(*this, this, std::move(routine));
}

}  // namespace quarnix
