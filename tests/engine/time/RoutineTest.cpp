/*
 * Checks when coroutines on a component resume and what ends them. A Ticker counts the steps of an
 * endless routine, and the tests compare that count after a stretch of simulated time.
 * StartCoroutine runs the routine up to its first wait at once, so counts start at 1.
 */
#include "engine/scene/Component.h"
#include "support/EngineTest.h"

namespace quarnix {
namespace {

class Ticker : public Component {
 public:
  int ticks = 0;
  std::function<void()> duringTick;

  Routine Tick(Wait wait) {
    for (;;) {
      // Called before the count goes up, so a step that ends its own routine is still counted if
      // it runs to its end.
      if (duringTick) duringTick();
      ++ticks;
      co_yield wait;
    }
  }
};

using RoutineTest = EngineTest;

TEST_F(RoutineTest, AChainOfWaitsDoesNotDrift) {
  const auto ticker = Spawn<Ticker>();
  ticker->StartCoroutine(ticker->Tick(GameSeconds(0.11f)));
  EXPECT_EQ(ticker->ticks, 1);
  Wait(110.05);
  // 110.05 / 0.11 gives 1000 full waits plus the first tick. If each wait were rounded up to whole
  // frames, 7 at 60 per second, there would be only about 944 ticks.
  EXPECT_EQ(ticker->ticks, 1001);
}

TEST_F(RoutineTest, OnlyGameTimeStandsWhilePaused) {
  GetTime().SetScale(0);
  // Qualified because the fixture has a Wait function that hides the type inside a test.
  const std::pair<quarnix::Wait, int> cases[] = {
      {GameSeconds(0.5f), 1}, {RealSeconds(0.5f), 3}, {NextFrame(), 61}, {EndOfFrame(), 61}};
  for (const auto& [wait, ticks] : cases) {
    const auto ticker = Spawn<Ticker>();
    ticker->StartCoroutine(ticker->Tick(wait));
    Wait(1);
    EXPECT_EQ(ticker->ticks, ticks) << int(wait.kind);
  }
}

TEST_F(RoutineTest, ARoutineEndedFromInsideFinishesItsStepAndNoMore) {
  using Ending = void (*)(Ticker&, RoutineHandle);
  const Ending endings[] = {
      [](Ticker&, RoutineHandle handle) { handle.Stop(); },
      [](Ticker& ticker, RoutineHandle) { ticker.StopAllCoroutines(); },
      [](Ticker& ticker, RoutineHandle) {
        ticker.Object().SetActive(false);
        ticker.Object().SetActive(true);
      },
  };
  for (const Ending end : endings) {
    const auto ticker = Spawn<Ticker>();
    const RoutineHandle handle = ticker->StartCoroutine(ticker->Tick(NextFrame()));
    // Set after the start, since the handle exists only then. The first tick therefore passes
    // undisturbed and the second ends the routine, which makes 2.
    ticker->duringTick = [&] { end(*ticker, handle); };
    Wait(0.1);
    EXPECT_EQ(ticker->ticks, 2);
    EXPECT_FALSE(handle.IsRunning());
  }
}

TEST_F(RoutineTest, ARoutineGoesWithItsObjectButNotWithItsComponentsSwitch) {
  const auto ticker = Spawn<Ticker>();
  const RoutineHandle handle = ticker->StartCoroutine(ticker->Tick(NextFrame()));
  // Disabling the component leaves its routines running; hiding or destroying the object ends
  // them.
  ticker->SetEnabled(false);
  Frame();
  EXPECT_EQ(ticker->ticks, 2);
  ticker->duringTick = [&] { ticker->Object().Destroy(); };
  Wait(0.1);
  EXPECT_FALSE(handle.IsRunning());

  const auto hidden = Spawn<Ticker>();
  hidden->Object().SetActive(false);
  // On a hidden object the routine isn't started at all, so not even its first tick runs.
  EXPECT_FALSE(hidden->StartCoroutine(hidden->Tick(NextFrame())).IsRunning());
  EXPECT_EQ(hidden->ticks, 0);
}

}  // namespace
}  // namespace quarnix
