#pragma once

#include <gtest/gtest.h>

#include "engine/scene/Application.h"
#include "engine/scene/Scene.h"
#include "fakes/VirtualMachine.h"

namespace quarnix {

/// Starts each test in a running application with an empty scene, before its first frame.
/// The test drives the machine directly: Frame(), Wait(1.5), input.Push(...), log.Count("...").
class EngineTest : public testing::Test, public VirtualMachine {
 protected:
  explicit EngineTest(const Options& options = {}) : VirtualMachine(options) { Launch(); }

  /// A fresh application on the same files.
  void Relaunch(SceneCatalog scenes = {}, std::uint64_t seed = 1) {
    Quit();
    Launch(std::move(scenes), seed);
  }

  static SceneObject& Create(std::string name = "Object") { return CurrentScene().Create(std::move(name)); }

  /// A component on a new object of its own.
  template <class T, class... Args>
  static Ref<T> Spawn(Args&&... args) {
    return Create().Add<T>(std::forward<Args>(args)...);
  }
};

}  // namespace quarnix
