/*
 * Launches the home screen with its data, sounds and services in place of the empty scene that
 * EngineTest started. Building the scene fills `home`, through which a test reaches the screen's
 * parts. Tap then acts as the player's finger, and Shows reads the labels that are visible.
 */
#pragma once

#include "core/GameEvent.h"
#include "core/MessageManager.h"
#include "core/SCoroutineController.h"
#include "data/SDataController.h"
#include "data/save/GameData.h"
#include "engine/widgets/Inspection.h"
#include "scenes/DataHolders.h"
#include "scenes/IconCatalogs.h"
#include "scenes/MainScene.h"
#include "scenes/Sounds.h"
#include "scenes/services/Services.h"
#include "scenes/ui/Overlays.h"
#include "scenes/ui/Rewards.h"
#include "services/analytics/FirebaseEventTracker.h"
#include "services/test_tools/Cheat.h"
#include "support/EngineTest.h"
#include "ui/reward/ResourceFlyingController.h"

namespace quarnix {

/// The home screen's shell on a new save, with no feature on its pages and no run behind it.
class HomeTest : public EngineTest, public ServiceAccess {
 protected:
  HomeTest() {
    Kill();
    // The builder needs `this` because it stores the screen in `home`, which is already
    // constructed when this body runs.
    Launch({{"Home", [this](Scene& scene) { BuildScene(scene); }}});
    Frames(2);
  }

  static GameData& Save() { return DataController().GetGameData(); }

  /// A finger on the middle of the object, whatever lies over it.
  void Tap(ObjectHandle object) {
    const Vec2 pixel = Widget::Of(*object).ScreenRect().Centre();
    // Down and up carry the same finger and pixel and are both queued before the one frame that
    // follows. An object from 100 to 300 across is touched at 200.
    input.Push(PointerInput{PointerInput::Phase::Down, 0, pixel});
    input.Push(PointerInput{PointerInput::Phase::Up, 0, pixel});
    Frame();
  }

  static bool Shows(std::string_view text) {
    // The whole label has to match: "Play" does not find "Play again".
    return std::ranges::count(VisibleLabels(), text, &VisibleLabel::text) > 0;
  }

  HomeScreen home;

 private:
  void BuildScene(Scene& scene) {
    BuildDataHolders(scene);
    scene.Create("CoroutineController").Add<SCoroutineController>();
    scene.Create("MessageManager").Add<MessageManager>();
    BuildSoundController(scene);
    BuildLastingServices(scene);
    BuildPopupServices(scene);
    auto game = scene.Create("GameInstance").Add<SGameInstance>();
    game->iconManager = BuildIconManager();
    game->equipmentIconManager = BuildEquipmentIconManager();
    game->cheat = std::make_shared<Cheat>();
    game->resourceFlyingController = MakeResourceFlyingController();
    // The root's two hooks are filled by hand: this one makes the event tracker alone, and the one
    // that starts controllers does nothing.
    game->createControllers = [](SGameInstance& root) {
      root.firebaseEventTracker = std::make_shared<FirebaseEventTracker>();
    };
    game->startControllers = [](SGameInstance&) {};
    home = BuildHomeScreen(scene);
  }
};

}  // namespace quarnix
