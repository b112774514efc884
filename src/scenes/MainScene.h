#pragma once

#include "core/SGameInstance.h"
#include "engine/scene/Scene.h"
#include "scenes/ui/HomeScreen.h"

namespace quarnix {

class SMainState;

/// The game scene while it is being built: the places where each feature hangs its own part of it.
struct MainScene {
  Scene& scene;
  Ref<SGameInstance> game;
  HomeScreen home;
  /// The middle tab, which takes the challenge's panel and the pass's screen.
  Ref<SMainState> mainState{};
};

/// The scene "Main", which holds both the home screen and the battle.
void BuildMainScene(Scene& scene);

}  // namespace quarnix
