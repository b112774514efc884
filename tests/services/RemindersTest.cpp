/*
 * Checks that leaving the game schedules reminders, that returning clears them, and that the
 * welcome-back push is held to one a day, with the clock moved by hand.
 */
#include "services/ServicesTest.h"
#include "services/notifications/SNotificationController.h"

namespace quarnix {
namespace {

using namespace std::chrono_literals;
using RemindersTest = ServicesTest;

TEST_F(RemindersTest, LeavingSchedulesWhatLiesAheadAndReturningCancelsIt) {
  Start();
  NotificationController().notificationContent = NotificationContent{"Full", "Go", Now() + 1h};
  // The content set above has to outlast the scene, as it is scheduled only on leaving.
  ReloadScene();
  const LocalTime leaving = Now();
  Background();
  ASSERT_EQ(notifier.scheduled.size(), 3u);
  EXPECT_EQ(notifier.scheduled[0].time, leaving + 24h);
  EXPECT_EQ(notifier.scheduled[1].time, leaving + 72h);
  EXPECT_EQ(notifier.scheduled[2].title, "Full");
  ASSERT_EQ(notifier.channels.size(), 1u);
  EXPECT_EQ(notifier.scheduled[2].channel, notifier.channels[0].id);

  // Two hours on, the reminder due after one hour has passed, so the second departure schedules
  // just the other two.
  clock.SetLocalNow(leaving + 2h);
  notifier.displayed = {notifier.scheduled[2]};
  Foreground();
  EXPECT_TRUE(notifier.scheduled.empty() && notifier.displayed.empty());
  Background();
  EXPECT_EQ(notifier.scheduled.size(), 2u);
}

TEST_F(RemindersTest, TheWelcomeBackPushGoesOutOnceADayAndOnlyWhenAskedFor) {
  Start();
  EXPECT_TRUE(notifier.scheduled.empty());
  // Two calls a day add one push: the total is 1, then 2.
  for (const std::size_t days : {1u, 2u}) {
    NotificationController().SendWelcomeBackPush();
    NotificationController().SendWelcomeBackPush();
    ASSERT_EQ(notifier.scheduled.size(), days);
    EXPECT_EQ(notifier.scheduled.back().time, Now() + 10s);
    clock.SetLocalNow(Now() + 24h);
  }
}

}  // namespace
}  // namespace quarnix
