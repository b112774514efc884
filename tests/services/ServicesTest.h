#pragma once

#include <gtest/gtest.h>

#include "core/SGameInstance.h"
#include "data/SDataController.h"
#include "data/SDataFactory.h"
#include "data/save/GameData.h"
#include "engine/scene/Scene.h"
#include "playtest/Playtest.h"
#include "scenes/DataHolders.h"
#include "scenes/Sounds.h"
#include "scenes/services/Services.h"

namespace quarnix {

/// The tables, a save and the lasting services, on an empty screen. A test prepares the machine, then starts.
class ServicesTest : public testing::Test, public Playtest, public ServiceAccess, public Trackable {
 protected:
  ServicesTest() : Playtest(1, {}, [] { return SceneCatalog{{"Services", BuildScene}}; }) {}

  /// Launches anew, and lets the ad network wake.
  void Start() {
    if (IsRunning()) Kill();
    Launch();
    Frames(2);
  }

  void ReloadScene() {
    App().LoadScene("Services");
    Frames(2);
  }

  static GameData& Save() { return DataController().GetGameData(); }

  /// A callback that adds its word to `calls`.
  Callback<> Noting(std::string word) {
    return {this, [this, word] { calls += word; }};
  }

  std::string calls;

 private:
  static void BuildScene(Scene& scene) {
    BuildDataHolders(scene);
    BuildSoundController(scene);
    BuildLastingServices(scene);
  }
};

}  // namespace quarnix
