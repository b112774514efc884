#pragma once

#include "core/SGameInstance.h"
#include "data/SDataController.h"
#include "data/SDataFactory.h"
#include "data/save/GameData.h"
#include "scenes/DataHolders.h"
#include "scenes/IconCatalogs.h"
#include "support/EngineTest.h"

namespace quarnix {

/// Starts each test with the shipped tables, a new save and a root that has only its hub, icons and resolver.
class DataTest : public EngineTest, public ServiceAccess {
 protected:
  DataTest() { Restart(); }

  static GameData& Save() { return DataController().GetGameData(); }

  /// Kills the application, which leaves only what was saved, and launches it again.
  void Restart() {
    Kill();
    Launch({{"Data", BuildScene}});
  }

  /// Takes the place of a shipped table from the next restart on.
  void SetTable(const std::string& name, std::string json) {
    assets.files["config/" + name + ".json"] = std::move(json);
  }

 private:
  static void BuildScene(Scene& scene) {
    BuildDataHolders(scene);
    auto game = scene.Create("GameInstance").Add<SGameInstance>();
    game->iconManager = BuildIconManager();
    game->equipmentIconManager = BuildEquipmentIconManager();
    game->createControllers = [](SGameInstance& root) {
      root.collectibleRewardResolver = std::make_shared<CollectibleRewardResolver>();
    };
    game->startControllers = [](SGameInstance&) {};
  }
};

}  // namespace quarnix
