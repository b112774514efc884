#pragma once

namespace quarnix {

class Scene;

/// The scene "LoadingScene": the intro on a first launch, and the loading screen before every later "Main".
void BuildLoadingScene(Scene& scene);

}  // namespace quarnix
