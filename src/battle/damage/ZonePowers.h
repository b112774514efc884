#pragma once

#include "engine/scene/Scene.h"

namespace quarnix {

/// What one tick in each kind of field does to an alien. Whoever makes a field keeps its entry up to date.
struct ZonePowers {
  static ZonePowers& Get() { return CurrentScene().Shared<ZonePowers>(); }

  float burningField = 0;
  float amaterasuField = 0;
  float magneticField = 0;
  /// The magnetic field also slows the aliens that enter it.
  bool isSlowDownTriggered = false;
};

}  // namespace quarnix
