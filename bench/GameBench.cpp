#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>

#include "core/SGameInstance.h"
#include "engine/graphics/Graphics.h"
#include "playtest/Playtest.h"
#include "playtest/autoplay/Autoplayer.h"
#include "services/test_tools/Cheat.h"

namespace quarnix {
namespace {

void LaunchIntoHome(Playtest& game) {
  game.PatchSave(R"({"firstTimeOpen":true})");
  game.LaunchIntoMain();
  game.Frames(2);
}

/// Tearing the game scene down, building it anew and running its first frames.
void LoadMain(benchmark::State& state) {
  Playtest game;
  LaunchIntoHome(game);
  for (auto _ : state) {
    App().LoadScene("Main");
    game.Frames(3);
  }
}

/// From the play message through the first touch, which hands out the skills.
void StartRun(benchmark::State& state) {
  Playtest game;
  LaunchIntoHome(game);
  for (auto _ : state) {
    EnterChapter(game, 1);
    game.HoldStick({1, 0});
    game.Frames(2);

    state.PauseTiming();
    game.ReleaseStick();
    App().LoadScene("Main");
    game.Frames(4);
    state.ResumeTiming();
  }
}

/// Times each frame up to the finished draw list, or with `paints` up to the painted screen. Either way the
/// frame is on time, as the game's own are.
class TimedPlaytest : public Playtest {
 public:
  /// A painted frame is on a smaller screen, which a display without a graphics card fills in good time.
  explicit TimedPlaytest(bool paints)
      : Playtest(1, paints ? Options{.screenWidth = 360, .screenHeight = 640} : Options{}), paints_(paints) {}

  std::vector<double> milliseconds;
  /// Of the frame's own thread. On a busy machine the wall clock also counts the time it waited for a core.
  std::vector<double> workMilliseconds;
  /// Painted frames that the display did not show, since they lacked a picture or a letter.
  int heldFrames = 0, mostHeldInARow = 0;

  void Frame(double seconds) override {
    const double startOfWork = WorkMilliseconds();
    const auto start = std::chrono::steady_clock::now();
    Playtest::Frame(seconds);
    if (paints_) {
      GetGraphics().Paint(true);
      const bool held = GetGraphics().IsHolding();
      heldFrames += held;
      framesHeldInARow = held ? framesHeldInARow + 1 : 0;
      mostHeldInARow = std::max(mostHeldInARow, framesHeldInARow);
    } else {
      GetGraphics().BuildDrawList(true);
    }
    milliseconds.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    workMilliseconds.push_back(WorkMilliseconds() - startOfWork);
  }

 private:
  static double WorkMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
  }

  bool paints_;
  int framesHeldInARow = 0;
};

/// A whole late chapter, played by a hero who is strong enough to see its end.
void PlayLateChapter(benchmark::State& state, bool paints) {
  TimedPlaytest game(paints);
  game.PatchTable("player_config", R"({"baseDamage":1500})");
  EnterChapter(game, int(state.range(0)));
  ServiceAccess::GameInstance().cheat->enablePlayerImmortal = true;
  game.milliseconds.clear();
  game.workMilliseconds.clear();
  game.heldFrames = game.mostHeldInARow = 0;

  RunReport report;
  for (auto _ : state) report = Autoplayer(game).PlayToTheEnd();
  if (report.result != RunReport::Result::Win) return state.SkipWithError("the chapter was not won");

  std::vector<double>& frames = game.milliseconds;
  std::ranges::sort(frames);
  state.counters["medianMs"] = frames[frames.size() / 2];
  state.counters["slowestInAHundredMs"] = frames[frames.size() * 99 / 100];
  state.counters["slowestMs"] = frames.back();
  state.counters["slowestWorkMs"] = std::ranges::max(game.workMilliseconds);
  state.counters["largestHorde"] = report.largestHorde;
  state.counters["frames"] = double(frames.size());
  if (paints) {
    state.counters["heldFrames"] = game.heldFrames;
    state.counters["mostHeldInARow"] = game.mostHeldInARow;
  }
}

void LateChapter(benchmark::State& state) { PlayLateChapter(state, false); }
void PaintedLateChapter(benchmark::State& state) { PlayLateChapter(state, true); }

BENCHMARK(LoadMain)->Name("Load/Main")->Unit(benchmark::kMillisecond);
BENCHMARK(StartRun)->Name("Load/Run")->Unit(benchmark::kMillisecond);
BENCHMARK(LateChapter)->Name("Frame/Chapter")->Arg(20)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(PaintedLateChapter)->Name("Frame/PaintedChapter")->Arg(20)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace quarnix
