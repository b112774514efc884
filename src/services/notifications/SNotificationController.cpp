/*
 * Schedules local notices through the platform's notifier. Leaving the game schedules two
 * reminders and the optional extra notice; returning cancels them, so they do not pile up over
 * several departures. Each goes through SendNotification on the channel that the first frame
 * registers.
 */
#include "services/notifications/SNotificationController.h"

#include "core/Utils.h"
#include "engine/ports/Device.h"
#include "engine/storage/Preferences.h"

namespace quarnix {
namespace {

constexpr char kChannel[] = "channel_id";
constexpr int kHighImportance = 4;
constexpr std::chrono::hours kFirstReminder{24}, kSecondReminder{72};

constexpr std::string_view kLastWelcomeDay = "last_init_local_push";
constexpr std::chrono::seconds kWelcomeDelay{10};
constexpr std::array kWelcomeTitles{"?? We miss you!", "?? Available cool gift!", "??  Do not give up! ??"};
constexpr char kWelcomeText[] = "?? A small gift is available for you. ?? PLAY and GET it now!";

Notifier& Service() { return *App().GetPorts().notifier; }

}  // namespace

void SNotificationController::RegisterChannel() const {
  Service().RegisterChannel({kChannel, "Default Channel", "Generic notifications", kHighImportance});
}

void SNotificationController::SendNotification(const NotificationContent& notice) const {
  // OnBackground sends notificationContent at each departure without clearing it, so its date may
  // already have passed.
  if (notice.date <= Now()) return;
  Service().Schedule({kChannel, notice.title, notice.content, "icon_small", "icon_large", notice.date});
}

void SNotificationController::SendWelcomeBackPush() const {
  const int today = Utils::DayOfYear(Now());
  // The day is stored before the notice is scheduled: a second call on day 45 finds 45 and
  // returns.
  if (Prefs().GetInt(kLastWelcomeDay) == today) return;
  Prefs().SetInt(kLastWelcomeDay, today);
  SendNotification({kWelcomeTitles.front(), kWelcomeText, Now() + kWelcomeDelay});
}

void SNotificationController::CancelAllNotification() const {
  CancelDisplayed();
  Service().CancelScheduled();
}

void SNotificationController::CancelDisplayed() const { Service().CancelDisplayed(); }

void SNotificationController::OnFirstFrame() {
  RegisterChannel();
  Log("{}", content);
}

void SNotificationController::OnBackground() {
  // Both delays count from the moment of leaving, so a player who is back within 24 hours gets
  // neither reminder.
  SendNotification({title, content, Now() + kFirstReminder});
  SendNotification({title2, content2, Now() + kSecondReminder});
  if (notificationContent) SendNotification(*notificationContent);
}

}  // namespace quarnix
