#pragma once

#include <filesystem>
#include <vector>

#include "host/services/ScheduledNotifier.h"

namespace quarnix {

/// Shows reminders through the desktop's notification service. Without one it logs and goes on.
class DesktopNotifier final : public ScheduledNotifier {
 public:
  /// A desktop notification has room for one picture, which is always `icon`.
  DesktopNotifier(std::string applicationName, std::filesystem::path icon);
  ~DesktopNotifier() override;

  void CancelDisplayed() override;

 private:
  struct Bubble;

  void Show(const Notification& notification, int importance) override;

  std::string applicationName_;
  std::filesystem::path icon_;
  std::vector<Bubble> displayed_;
};

}  // namespace quarnix
