#pragma once

#include <functional>
#include <string>
#include <vector>

namespace quarnix {

class Scene;

struct SceneDefinition {
  std::string name;
  std::function<void(Scene&)> build;
  /// Work that a background load does ahead of the change, one step a frame, such as warming up pictures.
  std::vector<std::function<void()>> preparations;
};

/// The scenes of a game. The application starts with the first.
using SceneCatalog = std::vector<SceneDefinition>;

/// A scene that is being loaded in the background.
struct SceneLoad {
  /// Where the progress waits until activation is allowed.
  static constexpr float kReady = 0.9f;

  float progress = 0;
  bool allowActivation = true;
  bool isDone = false;
};

}  // namespace quarnix
