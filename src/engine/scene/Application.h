#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/ports/Ports.h"
#include "engine/scene/SceneCatalog.h"
#include "engine/scene/SharedState.h"

namespace quarnix {

class Graphics;
class Audio;
class Physics;
class Preferences;
class Random;
class RoutineScheduler;
class Scene;
class TextResources;
class Time;
class Tweens;
class WidgetSystem;

/// One life of the game, from launch to exit. Only one runs at a time, and App() gives it.
/// Destroying it gives the game no notice beyond the components' disabling and destruction steps.
class Application {
 public:
  /// Loads the first scene of the catalog, if it has one.
  Application(const Ports& ports, std::uint64_t seed, SceneCatalog scenes);
  ~Application();

  /// Runs one frame, as long as the time since the last one. Does nothing in the background.
  void Frame();
  void GoToBackground();
  void ReturnToForeground();
  bool IsInBackground() const;

  /// Changes the scene at the end of this frame.
  void LoadScene(std::string_view name);
  /// Prepares the scene over the next frames and changes to it once it is ready and allowed.
  std::shared_ptr<SceneLoad> LoadSceneInBackground(std::string_view name);

  /// State that a whole class shares and that outlasts scene changes, made on first use.
  template <class T>
  T& Shared() {
    return shared_.Get<T>();
  }

  const Ports& GetPorts() const { return ports_; }
  Scene& GetScene();
  Time& GetTime();
  RoutineScheduler& Routines();
  Tweens& GetTweens();
  Graphics& GetGraphics();
  Physics& GetPhysics();
  Audio& GetAudio();
  WidgetSystem& GetWidgets();
  Preferences& GetPreferences();
  TextResources& GetTextResources();
  Random& RulesRandom();
  Random& LooksRandom();

 private:
  /// Makes this the running application for as long as any other member lives.
  struct Running {
    explicit Running(Application& application);
    ~Running();
  };
  struct Systems;

  void StepPhysics();

  Running running_{*this};
  Ports ports_;
  SharedState shared_;
  std::unique_ptr<Systems> systems_;
};

Application& App();
/// False only in tools and tests that use records without launching the game.
bool IsAppRunning();

}  // namespace quarnix
