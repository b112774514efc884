#pragma once

#include <memory>

#include "core/StateMachine.h"

namespace quarnix {

class SceneController;

/// Sends the very first launch straight into a run of chapter 1, and every later one to the home screen.
class GameSplashState : public State {
 public:
  std::shared_ptr<SceneController> sceneController;

 private:
  void OnFirstFrame() override;
};

}  // namespace quarnix
