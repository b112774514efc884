#pragma once

#include <memory>

namespace quarnix {

class SceneController;
struct MainScene;

/// The camera that follows the hero, and the zones around the hero. It needs the hero to be there.
void BuildFollowCamera(MainScene& main);

/// With the four shapes of ground.
std::shared_ptr<SceneController> MakeSceneController();

}  // namespace quarnix
