/*
 * Marks its object to outlive scene changes at registration, then on the first frame hands the
 * attribution port the token and environment set on it.
 */
#pragma once

#include <string>

#include "engine/ports/Attribution.h"
#include "engine/scene/SceneSingleton.h"

namespace quarnix {

/// Starts the attribution service, once in the application's life.
class AdjustController : public SceneSingleton<AdjustController> {
 public:
  std::string AppTokenAndroid;
  std::string environment;

 private:
  void OnRegistration() override { Object().KeepAcrossScenes(); }

  void OnFirstFrame() override {
    // Both strings are read at this call, so they have to be set before it.
    App().GetPorts().attribution->Start({.appToken = AppTokenAndroid,
                                         .environment = environment,
                                         .verboseLog = true,
                                         .opensDeferredDeepLinks = true});
  }
};

}  // namespace quarnix
