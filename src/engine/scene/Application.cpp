/*
 * Builds the engine's systems from the ports and steps them in a fixed order once per frame. Frame
 * measures the real time since the last one, hands input to the widgets and polls the ports, then
 * runs physics, component steps, routines and tweens, paints, and ends with destruction and any
 * scene change. An ad over the screen stops the game part of a frame but not the polling, while
 * the background stops the whole of it. The free functions at the end reach the same systems
 * through the one running application.
 */
#include "engine/scene/Application.h"

#include <cstdio>

#include "engine/Log.h"
#include "engine/audio/Audio.h"
#include "engine/graphics/Graphics.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/ports/Ads.h"
#include "engine/ports/Clock.h"
#include "engine/ports/Http.h"
#include "engine/ports/LogSink.h"
#include "engine/ports/PictureDecoder.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneLoader.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/TextResources.h"
#include "engine/time/RoutineScheduler.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/WidgetSystem.h"

namespace quarnix {
namespace {

constexpr float kLongestPhysicsStep = 0.02f;

Application* runningApplication = nullptr;

}  // namespace

struct Application::Systems {
  // Members are built in the order of their declaration, so time must stay above the routines,
  // tweens and audio that are given it. The draw callback reaches widgets, which is built after
  // graphics, so it must not be called during construction.
  Systems(const Ports& ports, std::uint64_t seed, SceneCatalog scenes)
      : rules(seed),
        looks(~seed),
        preferences(*ports.data),
        textResources(*ports.assets),
        graphics(*ports.assets, *ports.display, *ports.rasterizer,
                 [this](DrawList& list) { widgets.Draw(list); }),
        loader(std::move(scenes)),
        widgets(*ports.display),
        audio(*ports.sound, time),
        lastFrameTime(ports.clock->MonotonicSeconds()) {}

  void SetHeld(bool holds) {
    // Frame calls this every time, so only a change of state goes further.
    if (std::exchange(held, holds) == holds) return;
    audio.SetPaused(holds);
    if (holds) widgets.CancelInput();
  }

  // Two separate streams from one seed: drawing a number for looks does not shift the sequence
  // that the rules see.
  Random rules, looks;
  Preferences preferences;
  TextResources textResources;
  Graphics graphics;
  SceneLoader loader;
  Time time;
  Physics physics;
  WidgetSystem widgets;
  RoutineScheduler routines{time};
  Tweens tweens{time};
  Audio audio;
  // Last, so that it goes first: components may use any other system until they are gone.
  Scene scene;
  double lastFrameTime;
  bool inBackground = false;
  /// While an ad covers the screen, the game takes no step and its clocks stand.
  bool held = false;
};

Application::Running::Running(Application& application) {
  if (runningApplication) Fatal("An application is already running");
  // Since running_ is the first member, App() already answers while the systems and the first
  // scene are built, and still does while they are destroyed.
  runningApplication = &application;
}

Application::Running::~Running() { runningApplication = nullptr; }

Application::Application(const Ports& ports, std::uint64_t seed, SceneCatalog scenes)
    : ports_(ports), systems_(std::make_unique<Systems>(ports, seed, std::move(scenes))) {
  // This waits for the constructor's body because components that wake here may reach the systems
  // through App(), which needs systems_ to be set.
  if (const SceneDefinition* first = systems_->loader.First())
    systems_->scene.Load(first->name, first->build);
}

Application::~Application() {
  // After a fatal error the scene is in no state to run any more of its steps.
  try {
    // A FatalError that left the destructor would end the process, so it is caught and logged.
    if (std::uncaught_exceptions() == 0) systems_->scene.Unload(true);
  } catch (const FatalError& error) {
    LogError("{}", error.what());
  }
  // As a member declared before systems_, the shared state would outlive the systems. Clearing it
  // here destroys it while they still exist.
  shared_.Clear();
}

void Application::Frame() {
  Systems& systems = *systems_;
  if (systems.inBackground) return;
  Scene& scene = systems.scene;

  const double now = ports_.clock->MonotonicSeconds();
  // The time is taken in held frames too, so the first frame after an ad does not count the ad's
  // whole length.
  const double seconds = now - std::exchange(systems.lastFrameTime, now);
  systems.SetHeld(ports_.ads->CoversScreen());
  if (!systems.held) systems.time.BeginFrame(seconds);

  systems.widgets.BeginFrame(!systems.graphics.IsHolding());
  while (const std::optional<InputEvent> input = ports_.input->Next()) systems.widgets.Handle(*input);
  // These come before the check for a hold, so requests, pictures and the ad itself go on while
  // the game stands.
  ports_.http->Poll();
  ports_.pictures->Poll();
  ports_.ads->Advance(std::min(float(seconds), Time::kLongestFrame));
  if (systems.held) {
    if (ports_.display->ShowsEveryFrame()) systems.graphics.Paint(true);
    systems.preferences.Flush();
    return;
  }

  scene.RunFirstFrameSteps();
  StepPhysics();
  scene.RunFrameSteps();
  systems.routines.ResumeDue();
  systems.tweens.Advance();
  systems.graphics.Animate();

  // What woke during this frame is set up before it is first seen.
  scene.RunFirstFrameSteps();
  scene.RunAfterFrameSteps();
  scene.RunFirstFrameSteps();

  if (ports_.display->ShowsEveryFrame()) systems.graphics.Paint(true);

  systems.routines.ResumeEndOfFrame();
  systems.routines.Sweep();
  // Freeing objects and changing the scene wait until here, when none of this frame's component
  // steps is still running.
  scene.DestroyDoomed();
  if (const SceneDefinition* next = systems.loader.Advance()) scene.Load(next->name, next->build);
  systems.preferences.Flush();
}

void Application::StepPhysics() {
  Time& time = systems_->time;
  const float frameSeconds = time.Delta();
  // A frame of 0.05 s gives 2.5, so three steps of about 0.0167 s. The tolerance keeps a rounding
  // error just above a whole number from adding a step.
  const int steps = int(std::ceil(frameSeconds / kLongestPhysicsStep - Time::kTolerance));
  // If time stops during the second of those three steps, the check before the third ends the game
  // frame at about 0.0333 s, the part already stepped.
  for (int i = 0; i < steps; ++i) {
    // A pause, a popup or a death that stops time in a long frame stops it there, and not after the
    // frame's other steps have moved the horde on and dealt their blows.
    if (time.Stands()) return time.EndGameFrame(frameSeconds / float(steps) * float(i));
    systems_->scene.RunPhysicsSteps(frameSeconds / float(steps));
    systems_->physics.Step(frameSeconds / float(steps));
    systems_->scene.RunFirstFrameSteps();
  }
}

void Application::GoToBackground() {
  if (std::exchange(systems_->inBackground, true)) return;
  systems_->audio.SetPaused(true);
  systems_->widgets.CancelInput();
  systems_->scene.Announce(true);
  // Frames do nothing in the background, so this writes out what the components' background steps
  // have just stored.
  systems_->preferences.Flush();
}

void Application::ReturnToForeground() {
  if (!std::exchange(systems_->inBackground, false)) return;
  // Restarting the measurement leaves the time spent away out of the next frame.
  systems_->lastFrameTime = ports_.clock->MonotonicSeconds();
  // The sound stays paused if an ad was holding the game when it went to the background.
  systems_->audio.SetPaused(systems_->held);
  systems_->scene.Announce(false);
}

bool Application::IsInBackground() const { return systems_->inBackground; }

void Application::LoadScene(std::string_view name) { systems_->loader.Request(name, false); }

std::shared_ptr<SceneLoad> Application::LoadSceneInBackground(std::string_view name) {
  return systems_->loader.Request(name, true);
}

Scene& Application::GetScene() { return systems_->scene; }
Time& Application::GetTime() { return systems_->time; }
RoutineScheduler& Application::Routines() { return systems_->routines; }
Tweens& Application::GetTweens() { return systems_->tweens; }
Graphics& Application::GetGraphics() { return systems_->graphics; }
Physics& Application::GetPhysics() { return systems_->physics; }
Audio& Application::GetAudio() { return systems_->audio; }
WidgetSystem& Application::GetWidgets() { return systems_->widgets; }
Preferences& Application::GetPreferences() { return systems_->preferences; }
TextResources& Application::GetTextResources() { return systems_->textResources; }
Random& Application::RulesRandom() { return systems_->rules; }
Random& Application::LooksRandom() { return systems_->looks; }

Application& App() {
  if (!runningApplication) Fatal("No application is running");
  return *runningApplication;
}

bool IsAppRunning() { return runningApplication != nullptr; }
Scene& CurrentScene() { return App().GetScene(); }
Time& GetTime() { return App().GetTime(); }
Audio& GetAudio() { return App().GetAudio(); }
Random& RulesRandom() { return App().RulesRandom(); }
Random& LooksRandom() { return App().LooksRandom(); }

void WriteLogLine(std::string_view line) {
  // Without a running application or a sink, the line goes to the standard error stream.
  if (LogSink* sink = IsAppRunning() ? App().GetPorts().log : nullptr) {
    sink->Write(line);
  } else {
    fmt::print(stderr, "{}\n", line);
  }
}

}  // namespace quarnix
