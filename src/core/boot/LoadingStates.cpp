/*
 * Runs the boot screens: one state picks the intro or the progress bar, and the two loaders bring
 * in "Main" in the background. Both loaders share `operation_`, whose `allowActivation` decides
 * whether the loaded scene may take over. The intro loader holds it back until its video has
 * ended, while the progress bar loader does not. Skipping closes the iris instead, and the end of
 * that animation calls `LoadScene`.
 */
#include "core/boot/LoadingStates.h"

#include "core/BehaviourUtility.h"
#include "data/SDataController.h"
#include "engine/ports/Device.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/VideoPlayer.h"
#include "services/analytics/FirebaseEventTracker.h"
#include "ui/SUIMask.h"

namespace quarnix {
namespace {

constexpr float kMaskSeconds = 1.5f;
constexpr Wait kDelayLoading = GameSeconds(0.5f);
constexpr Wait kDelayUpdateText = RealSeconds(0.3f);

}  // namespace

void SLoadingFlashState::OnCreated() {
  ChangeState(DataController().FirstTimeOpen() ? "FlashScreenLoading" : "IntroLoading");
}

void MainSceneLoader::OnCreated() {
  intro->onEnd.Set(this, &MainSceneLoader::OnIntroEnded);
  uIMask->OnCloseAnimationEnd = {this, &MainSceneLoader::LoadScene};
}

void MainSceneLoader::LoadScene() {
  // A skip during `kDelayLoading` stops the routine before it has begun the load, so there may be
  // no operation yet.
  if (!operation_) BeginLoad(/*heldBack=*/false);
  operation_->allowActivation = true;
}

void MainSceneLoader::BeginLoad(bool heldBack) {
  operation_ = App().LoadSceneInBackground("Main");
  operation_->allowActivation = !heldBack;
}

void MainSceneLoader::CloseMask() {
  // Left running, the intro's routine could let "Main" in when the video ends, before the iris has
  // closed, and report the steps a second time.
  StopCoroutine(loadingRoutine_);
  uIMask->Object().SetActive(true);
  uIMask->TriggerCloseAnimation(kMaskSeconds);
}

void MainSceneLoader::TrackIntroBeginIfPossible() const {
  if (IsEnabled()) FirebaseEventTracker().TrackTutorial(TrackingDefinition::BEGIN_STEP);
}

void MainSceneLoader::TrackIntroFinishIfPossible() const {
  if (IsEnabled()) FirebaseEventTracker().TrackTutorial(TrackingDefinition::VIDEO_PLOT_STEP);
}

void SIntroLoading::SkipAndLoadScene() {
  // A second tap would start the iris over and report the steps again.
  skipButton->SetVisible(false);
  // This also stops the loop in `RunLoading`, which would show the button again on the next frame.
  CloseMask();
  TrackIntroBeginIfPossible();
  TrackIntroFinishIfPossible();
}

Routine SIntroLoading::RunLoading() {
  BeginLoad(/*heldBack=*/true);
  while (operation_->progress < SceneLoad::kReady) co_yield NextFrame();
  // If the video ended before the load was ready, this loop is passed over and the button is never
  // shown here.
  while (!introDone_) {
    skipButton->SetVisible(true);
    co_yield NextFrame();
  }
  LoadScene();
  TrackIntroBeginIfPossible();
  TrackIntroFinishIfPossible();
}

void SLoading::OnCreated() {
  // `kDelayLoading` counts game time, so a time scale left at zero would keep the load from
  // beginning.
  BehaviourUtility::SetTimeScale(*this, 1);
  versionDisplay->SetText("Version " + App().GetPorts().device->applicationVersion);
  MainSceneLoader::OnCreated();
  Loading();
}

void SLoading::Loading() {
  sliderLoading->SetValue(0);
  RestartCoroutine(loadingRoutine_, RunLoading());
  StartCoroutine(LoadingTextRoutine());
}

void SLoading::SkipAndLoadScene() {
  CloseMask();
  TrackIntroFinishIfPossible();
}

void SLoading::OnIntroEnded() {
  TrackIntroFinishIfPossible();
  LoadScene();
}

Routine SLoading::RunLoading() {
  co_yield kDelayLoading;
  BeginLoad(/*heldBack=*/false);
  while (!operation_->isDone) {
    // Scaled so that the bar is full at `kReady`, with anything beyond that clamped.
    sliderLoading->SetValue(Clamp01(operation_->progress / SceneLoad::kReady));
    co_yield NextFrame();
  }
}

Routine SLoading::LoadingTextRoutine() {
  constexpr std::string_view kTexts[] = {"Loading.", "Loading..", "Loading..."};
  for (std::size_t step = 0;; ++step) {
    co_yield kDelayUpdateText;
    loadingText->SetText(kTexts[step % std::size(kTexts)]);
  }
}

}  // namespace quarnix
