#pragma once

#include <memory>

#include "core/StateMachine.h"

namespace quarnix {

class Button;
class Label;
class Slider;
class SUIMask;
class VideoPlayer;
struct SceneLoad;

/// Chooses the intro until the player's first run has started, and the loading screen from then on.
class SLoadingFlashState : public State {
 private:
  void OnCreated() override;
};

/// A way of loading "Main" that may be held back until a video has ended or an iris has closed.
class MainSceneLoader : public BehaviourCore {
 public:
  Ref<VideoPlayer> intro;
  Ref<SUIMask> uIMask;

  /// Lets "Main" take over as soon as it is ready.
  void LoadScene();

 protected:
  void OnCreated() override;
  virtual void OnIntroEnded() = 0;

  void BeginLoad(bool heldBack);
  /// Stops the load routine and leaves it to the iris to let "Main" in.
  void CloseMask();
  void TrackIntroBeginIfPossible() const;
  void TrackIntroFinishIfPossible() const;

  std::shared_ptr<SceneLoad> operation_;
  RoutineHandle loadingRoutine_;
};

/// Loads "Main" behind the intro video, which can be skipped once the load is ready.
class SIntroLoading : public MainSceneLoader {
 public:
  Ref<Button> skipButton;

  void SkipAndLoadScene();

 private:
  void OnFirstFrame() override { loadingRoutine_ = StartCoroutine(RunLoading()); }
  void OnIntroEnded() override { introDone_ = true; }
  Routine RunLoading();

  bool introDone_ = false;
};

/// Loads "Main" behind a progress bar.
class SLoading : public MainSceneLoader {
 public:
  Ref<Label> versionDisplay, loadingText;
  Ref<Slider> sliderLoading;

  void Loading();
  void SkipAndLoadScene();

 private:
  void OnCreated() override;
  void OnIntroEnded() override;
  Routine RunLoading();
  Routine LoadingTextRoutine();
};

}  // namespace quarnix
