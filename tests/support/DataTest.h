#pragma once

#include "core/SGameInstance.h"
#include "data/SDataController.h"
#include "data/SDataFactory.h"
#include "data/save/GameData.h"
#include "scenes/DataHolders.h"
#include "scenes/IconCatalogs.h"
#include "support/EngineTest.h"

namespace quarnix {

/// `count` times the entry, each after the first behind the separator: the entries of a long list of a file,
/// or a long text.
inline std::string Repeated(std::string_view entry, int count, std::string_view separator = ",") {
  std::string repeated(entry);
  for (int i = 1; i < count; ++i) repeated.append(separator).append(entry);
  return repeated;
}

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
