/*
 * Assembles the main scene in two stages. First come the objects that stand alone: data holders,
 * coroutines, messages, sound and services. Then the game root and the home screen are bundled
 * into a MainScene, which is handed from feature to feature so that each can hang its part on it.
 */
#include "scenes/MainScene.h"

#include "core/MessageManager.h"
#include "core/SCoroutineController.h"
#include "scenes/DataHolders.h"
#include "scenes/GameRoot.h"
#include "scenes/Sounds.h"
#include "scenes/battle/combat/Combat.h"
#include "scenes/battle/run/RunStates.h"
#include "scenes/equipment/HeroScreen.h"
#include "scenes/progression/daily/Daily.h"
#include "scenes/progression/home/Home.h"
#include "scenes/services/CampaignViews.h"
#include "scenes/services/Services.h"
#include "scenes/services/TestTools.h"
#include "scenes/shop/Shop.h"
#include "scenes/ui/Overlays.h"

namespace quarnix {

void BuildMainScene(Scene& scene) {
  // Singletons are created in the order in which they stand here, and the root needs those before it.
  BuildDataHolders(scene);
  scene.Create("CoroutineController").Add<SCoroutineController>();
  scene.Create("MessageManager").Add<MessageManager>();
  BuildSoundController(scene);
  BuildLastingServices(scene);
  BuildPopupServices(scene);

  // Braces evaluate their contents from left to right, so the root is built before the home
  // screen.
  MainScene main{scene, BuildGameRoot(scene), BuildHomeScreen(scene)};
  BuildHome(main);
  BuildDailyFeatures(main);
  BuildShop(main);
  BuildCombat(main);
  BuildHeroScreen(main);
  BuildRun(main);
  BuildAdIcons(main.home.rightColumn);
  BuildTestTools(main);
}

}  // namespace quarnix
