/*
 * Shows notifications through libnotify and keeps a handle to each one that appeared, so that
 * CancelDisplayed can close them later. The library is started by the first Show and stopped by
 * the destructor.
 */
#include "host/services/DesktopNotifier.h"

#include <libnotify/notify.h>

#include <utility>

#include "engine/Log.h"
#include "host/Owned.h"

namespace quarnix {
namespace {

// An importance of 3 or more is shown as normal, 2 or less as low.
constexpr int kLeastNormalImportance = 3;

}  // namespace

struct DesktopNotifier::Bubble {
  Owned<NotifyNotification, g_object_unref> handle;
};

DesktopNotifier::DesktopNotifier(std::string applicationName, std::filesystem::path icon)
    : applicationName_(std::move(applicationName)), icon_(std::move(icon)) {}

DesktopNotifier::~DesktopNotifier() {
  // The handles are released while libnotify is still running; left to the member's own
  // destruction, they would go after it stopped.
  displayed_.clear();
  if (notify_is_initted()) notify_uninit();
}

void DesktopNotifier::CancelDisplayed() {
  // Failures to close are ignored, and the handles are dropped either way.
  for (const Bubble& bubble : displayed_) notify_notification_close(bubble.handle.get(), nullptr);
  displayed_.clear();
}

void DesktopNotifier::Show(const Notification& notification, int importance) {
  if (!notify_is_initted()) notify_init(applicationName_.c_str());
  Bubble bubble;
  bubble.handle.reset(
      notify_notification_new(notification.title.c_str(), notification.text.c_str(), icon_.c_str()));
  // The desktop's highest urgency is for emergencies and breaks through "do not disturb".
  notify_notification_set_urgency(
      bubble.handle.get(), importance >= kLeastNormalImportance ? NOTIFY_URGENCY_NORMAL : NOTIFY_URGENCY_LOW);

  GError* failure = nullptr;
  if (notify_notification_show(bubble.handle.get(), &failure)) {
    displayed_.push_back(std::move(bubble));
    return;
  }
  // Showing can fail without an error object, hence the fallback text below.
  const Owned<GError, g_error_free> error(failure);
  Log("Cannot show the notification \"{}\": {}", notification.title, error ? error->message : "no service");
}

}  // namespace quarnix
