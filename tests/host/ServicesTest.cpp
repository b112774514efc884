/*
 * Tests the link opener with a script that logs its arguments, and the notifier with a subclass
 * that records what it is told to show.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <fstream>

#include "host/files/File.h"
#include "host/services/ScheduledNotifier.h"
#include "host/services/SystemUrlOpener.h"
#include "support/TemporaryFolder.h"

namespace quarnix {
namespace {

using namespace std::chrono_literals;

TEST(SystemUrlOpener, PassesLinksUntouchedAndRefusesAnythingElse) {
  const TemporaryFolder temporary;
  const auto program = temporary.Path() / "opener";
  // Each argument gets its own brackets in the log beside the script, so a link split in two or
  // expanded by a shell would be visible.
  std::ofstream(program) << "#!/bin/sh\nprintf '[%s]' \"$@\" >> \"$0.log\"\n";
  std::filesystem::permissions(program, std::filesystem::perms::owner_all);

  SystemUrlOpener opener(program);
  for (const char* url : {"--help", "/etc/passwd", "file:///etc/passwd", "https://a.test/ --flag", "",
                          "https://a.test/?q=$(id);'x'&b=`id`"}) {
    opener.Open(url);
  }
  while (wait(nullptr) > 0) continue;
  // The loop above waits for every child process, so the log is complete by now.
  EXPECT_EQ(ReadWholeFile(temporary.Path() / "opener.log"), "[https://a.test/?q=$(id);'x'&b=`id`]");
}

struct RecordingNotifier final : ScheduledNotifier {
  std::string shown;

  void CancelDisplayed() override { shown.clear(); }
  void Show(const Notification& notification, int importance) override {
    shown += notification.title + std::to_string(importance);
  }
};

TEST(ScheduledNotifier, ShowsEachReminderOnceAtItsTimeUnlessCancelled) {
  RecordingNotifier notifier;
  notifier.RegisterChannel({"main", "Main", "", 4});
  // Scheduled latest first, so the expected order has to come from the times.
  notifier.Schedule({"main", "c", "", "", "", LocalTime(72h)});
  notifier.Schedule({"main", "b", "", "", "", LocalTime(24h)});
  notifier.Schedule({"main", "a", "", "", "", LocalTime(2h)});

  notifier.ShowDue(LocalTime(2h - 1s));
  EXPECT_EQ(notifier.shown, "");
  // Both "a" and "b" are due by now and appear in order of time, each followed by the channel's
  // importance, 4. An hour later neither may repeat.
  notifier.ShowDue(LocalTime(24h));
  notifier.ShowDue(LocalTime(25h));
  // Drops "c", which would be due at 72 hours.
  notifier.CancelScheduled();
  notifier.ShowDue(LocalTime(100h));
  EXPECT_EQ(notifier.shown, "a4b4");
}

}  // namespace
}  // namespace quarnix
