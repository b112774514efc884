#pragma once

#include <string>
#include <string_view>

#include "engine/ports/Clock.h"

namespace quarnix {

struct DeviceInfo {
  /// The same at every launch, and never empty.
  std::string id;
  std::string model;
  /// The operating system's name, such as "Linux".
  std::string platform;
  std::string applicationVersion;
};

enum class HapticPattern { Success, Warning };

class Haptics {
 public:
  virtual ~Haptics() = default;

  /// Does nothing on a machine that cannot vibrate.
  virtual void Play(HapticPattern pattern) = 0;
};

class UrlOpener {
 public:
  virtual ~UrlOpener() = default;

  /// Hands a link to whichever program the player uses for it, and does not wait.
  virtual void Open(std::string_view url) = 0;
};

struct NotificationChannel {
  std::string id, name, description;
  /// From 1 (least) to 4 (high).
  int importance = 3;
};

struct Notification {
  std::string channel, title, text;
  /// Names of the pictures, for a system that lets a notification choose its own.
  std::string smallIcon, largeIcon;
  LocalTime time;
};

/// Reminders that the system shows at a set time while the game is in the background.
class Notifier {
 public:
  virtual ~Notifier() = default;

  virtual void RegisterChannel(NotificationChannel channel) = 0;
  virtual void Schedule(Notification notification) = 0;
  virtual void CancelScheduled() = 0;
  virtual void CancelDisplayed() = 0;
};

}  // namespace quarnix
