#pragma once

#include <vector>

#include "engine/ports/Device.h"

namespace quarnix {

/// Holds reminders until their time, for a system that can only show one at once.
class ScheduledNotifier : public Notifier {
 public:
  void RegisterChannel(NotificationChannel channel) final;
  void Schedule(Notification notification) final;
  void CancelScheduled() final { scheduled_.clear(); }

  /// Shows every reminder whose time has come, earliest first, and forgets it.
  void ShowDue(LocalTime now);

 private:
  virtual void Show(const Notification& notification, int importance) = 0;

  std::vector<NotificationChannel> channels_;
  /// Earliest first.
  std::vector<Notification> scheduled_;
};

}  // namespace quarnix
