/*
 * Tests the state machine, message bus, pools and clocks of the core, mostly by letting them write
 * what they report into one journal and comparing its order and contents. The handlers a test
 * registers append to the journal while Frame or Wait moves the game on. Taken hands over the
 * entries and empties it, so an expectation covers only the stretch since the one before. Lines
 * within a test build on the state, turn or clock position that earlier ones left, so they cannot
 * be reordered freely.
 */
#include <gmock/gmock.h>

#include "core/GameEvent.h"
#include "core/MessageManager.h"
#include "core/Pool.h"
#include "core/RealtimeCountdown.h"
#include "core/SCoroutineController.h"
#include "core/SGameInstance.h"
#include "core/StateMachine.h"
#include "core/TimeCounter.h"
#include "support/EngineTest.h"
#include "support/Probe.h"

namespace quarnix {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class CoreTest : public EngineTest {
 protected:
  CoreTest() { Spawn<SCoroutineController>(); }
  Journal Taken() { return std::exchange(journal, {}); }
  /// What a countdown needs: the event hub, and the routines of the game's root.
  void StartGameWithoutControllers() {
    Instantiate<SGameInstance>([](Scene& scene) {
      auto game = scene.Create("Game").Add<SGameInstance>();
      // Both hooks are emptied inside the template, before Instantiate returns, so that the root
      // comes up without its controllers.
      game->createControllers = game->startControllers = [](SGameInstance&) {};
      return game;
    });
  }
  // The text is captured by value but the journal through this, so the callable must not run once
  // the fixture is gone.
  auto Note(std::string text) {
    return [this, text] { journal.push_back(text); };
  }

  Journal journal;
};

TEST_F(CoreTest, AStateMachineKeepsOneChildActive) {
  const auto machine = Instantiate<StateMachine>([](Scene& scene) {
    auto machine = scene.Create("Machine").Add<StateMachine>();
    for (const char* name : {"A", "B", "C"}) machine->Object().AddChild(name);
    machine->defaultState = machine->Object().Child(1);
    return machine;
  });
  // Joins the names of the active children, so two active at once would read as "AB" and none as
  // an empty text.
  const auto active = [&] {
    std::string names;
    for (const SceneObject* state : machine->Object().Children())
      names += state->IsActive() ? state->Name() : "";
    return names;
  };
  EXPECT_EQ(active(), "");
  Frame();
  EXPECT_EQ(active(), "B");

  // Registered only after B was entered, so the journal starts with leaving B.
  machine->OnStateExited.Add(machine, [&](SceneObject& state) { journal.push_back("-" + state.Name()); });
  machine->OnStateEntered.Add(machine, [&](SceneObject& state) { journal.push_back("+" + state.Name()); });
  machine->OnLastStateEntered.Add(machine, Note("last"));
  // A call is reached only if the one before it was refused: B is already current, D does not
  // exist, and the indices end at 2.
  EXPECT_FALSE(machine->ChangeState("B") || machine->ChangeState("D") || machine->ChangeState(3));
  machine->Next();
  // The Next above went from B to C. At the last state this one stays, returns C and reports
  // nothing.
  EXPECT_EQ(machine->Next()->Name(), "C");
  // With true the last state is left too: "-C" is reported and no state is current, from where
  // Previous enters the first, A.
  EXPECT_FALSE(machine->Next(true));
  machine->Previous();
  EXPECT_THAT(Taken(), ElementsAre("-B", "last", "+C", "-C", "+A"));

  // Deactivating the machine puts the default B back in place of A.
  machine->Object().SetActive(false);
  EXPECT_EQ(active(), "B");
}

class Subscriber : public Component, public IMessageHandle {
 public:
  explicit Subscriber(std::function<void()> handle) : handle_(std::move(handle)) {}
  void Handle(const Message&) override { handle_(); }

 private:
  std::function<void()> handle_;
};

TEST_F(CoreTest, TheBusDeliversNewestFirstOnTheClockAskedFor) {
  constexpr auto kPause = YuxoMessageType::OnPauseButtonClicked;
  const auto bus = Spawn<MessageManager>();
  const auto a = Spawn<Subscriber>(Note("a")), b = Spawn<Subscriber>(Note("b")),
             c = Spawn<Subscriber>(Note("c"));
  // Adding a again neither doubles its delivery nor moves it: the order stays a, b, c and is
  // walked from the back.
  for (const auto& subscriber : {a, b, a, c}) bus->AddSubcriber({kPause}, subscriber.Get());

  // At scale 0 the game's clock stands still, so only the real-time message falls due in the two
  // seconds below. The other still has its whole second to wait when the scale returns to 1.
  GetTime().SetScale(0);
  bus->SendMessageWithDelay({kPause}, 1);
  bus->SendMessageWithDelayRealTime({kPause}, 1);
  Wait(2);
  EXPECT_THAT(Taken(), ElementsAre("c", "b", "a"));

  bus->RemoveSubcriber({kPause}, b.Get());
  // Destroyed while still subscribed: the bus has to pass over it when the held message arrives,
  // which leaves a alone.
  c->Object().Destroy();
  GetTime().SetScale(1);
  Wait(1.1);
  EXPECT_THAT(Taken(), ElementsAre("a"));
}

TEST_F(CoreTest, ADynamicPoolGrowsOnlyWhenTheNextInTurnIsBusyAndAStaticOneNever) {
  int made = 0;
  // The counter is captured by reference and runs on across both pools, so names tell the order of
  // making: 0 to 3 in the first pool, 4 and 5 in the second.
  const Template<Component> numbered = [&](Scene& scene) {
    return scene.Create(std::to_string(made++)).Add<Component>();
  };
  const auto take = [](auto& pool, int count) {
    std::string names;
    while (count--) names += pool.GetObject()->Object().Name();
    return names;
  };

  UDynamicPool<Component> growing(numbered);
  growing.CreateObjects(3);
  EXPECT_EQ(take(growing, 4), "0120");
  // After 0, 1, 2, 0 the turn is at 1. Being active it counts as busy, so the pool makes 3 and
  // hands that out, and the turn then wraps round to 0.
  growing.GetAllObjects()[1]->Object().SetActive(true);
  EXPECT_EQ(take(growing, 2), "30");

  UStaticPool<Component> ring(numbered);
  EXPECT_FALSE(ring.GetObject());
  ring.CreateObjects(2);
  // Active or not, 4 is handed out in its turn, since this pool does not grow.
  ring.GetAllObjects()[0]->Object().SetActive(true);
  EXPECT_EQ(take(ring, 3), "454");
}

TEST_F(CoreTest, TheRunsClockReportsEachSecondAndCanBeStoppedByItsOwnTick) {
  TimeCounter counter;
  counter.OnEveryTotalSecondsCountEvent.Add(counter, [&](int second) {
    journal.push_back(std::to_string(second));
    // Stopping from inside the handler does not cut the tick short: its "minute 1" still arrives,
    // but no "end" does.
    if (second == 59) counter.StopCounting();
  });
  counter.OnEveryMinutesCountEvent.Add(
      counter, [&](int minute) { journal.push_back("minute " + std::to_string(minute)); });
  counter.OnCounterEndEvent.Add(counter, Note("end"));

  counter.StartCounting(59, 61);
  Wait(5);
  EXPECT_THAT(Taken(), ElementsAre("59", "minute 1"));
  // Goes on with 60 and does not repeat 59. The end does not come together with 61 but in the last
  // 0.1 s waited for.
  counter.ContinueCounting();
  Wait(1.9);
  EXPECT_THAT(Taken(), ElementsAre("60", "61"));
  Wait(0.1);
  EXPECT_THAT(Taken(), ElementsAre("end"));
}

TEST_F(CoreTest, ACountdownFollowsTheWallClockUntilARunStarts) {
  using namespace std::chrono_literals;
  StartGameWithoutControllers();
  RealtimeCountdown countdown;
  countdown.OnEverySecondCount = {countdown, [&](RealtimeCountdown::Span left) {
                                    journal.push_back(fmt::format("{:.1f}", left.count()));
                                  }};
  countdown.OnCountdownEnd = {countdown, Note("end")};

  countdown.StartCountdown(ServiceAccess::Now() + 2500ms);
  Wait(4);
  EXPECT_THAT(Taken(), ElementsAre("2.5", "1.5", "0.5", "end"));
  // A moment already past ends within the call itself, with no frame in between and no second
  // reported.
  countdown.StartCountdown(ServiceAccess::Now() - 1s);
  EXPECT_THAT(Taken(), ElementsAre("end"));

  countdown.StartCountdown(ServiceAccess::Now() + 2s);
  // Throws away what starting may have reported, so that the check below sees only what follows
  // the stop.
  Taken();
  ServiceAccess::Events().StopAllRealtimeCountdown();
  Wait(4);
  EXPECT_THAT(journal, IsEmpty());
  EXPECT_FALSE(countdown.IsCounting());
}

// A moment comes only once the clock reads it: a clock set back in its last second, as the autumn change does
// at midnight, waits the longer, and one set back before the span began has left it behind.
TEST_F(CoreTest, ACountdownToAMomentEndsOnlyOnceTheClockReadsIt) {
  using namespace std::chrono_literals;
  StartGameWithoutControllers();
  RealtimeCountdown countdown;
  countdown.OnCountdownEnd = {countdown, Note("end")};
  const LocalTime now = ServiceAccess::Now();
  // The span starts an hour back, so that the first change of the clock below still lands inside
  // it.
  countdown.StartDeadline(now - 1h, now + 1500ms);
  // The tick with half a second left.
  Wait(1.2);
  // The clock now reads 1.2 s after the span's start. Two seconds later 59 min 58.3 s are left, so
  // the end has to wait.
  clock.SetLocalNow(clock.LocalNow() - 1h);
  Wait(2);
  EXPECT_THAT(Taken(), IsEmpty());
  EXPECT_GT(countdown.RemainingTime(), 59min);
  // About two hours before the span's start, which ends the countdown instead of making it two
  // hours longer.
  clock.SetLocalNow(clock.LocalNow() - 2h);
  Wait(2.5);
  EXPECT_THAT(Taken(), ElementsAre("end"));
}

}  // namespace
}  // namespace quarnix
