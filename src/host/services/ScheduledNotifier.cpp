/*
 * Keeps reminders sorted by time, so that looking at the front is enough to know whether one is
 * due. Nothing here runs on a timer: reminders appear when ShowDue is called.
 */
#include "host/services/ScheduledNotifier.h"

#include <algorithm>
#include <utility>

namespace quarnix {

void ScheduledNotifier::RegisterChannel(NotificationChannel channel) {
  // A channel registered again under the same id replaces the earlier one.
  std::erase_if(channels_, [&](const NotificationChannel& known) { return known.id == channel.id; });
  channels_.push_back(std::move(channel));
}

void ScheduledNotifier::Schedule(Notification notification) {
  // upper_bound places a reminder behind those of equal time, so ties are shown in the order they
  // were scheduled.
  const auto place = std::ranges::upper_bound(scheduled_, notification.time, {}, &Notification::time);
  scheduled_.insert(place, std::move(notification));
}

void ScheduledNotifier::ShowDue(LocalTime now) {
  while (!scheduled_.empty() && scheduled_.front().time <= now) {
    const Notification& due = scheduled_.front();
    const auto channel = std::ranges::find(channels_, due.channel, &NotificationChannel::id);
    Show(due, channel == channels_.end() ? NotificationChannel().importance : channel->importance);
    scheduled_.erase(scheduled_.begin());
  }
}

}  // namespace quarnix
