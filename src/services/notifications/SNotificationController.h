#pragma once

#include <optional>
#include <string>

#include "core/BehaviourCore.h"
#include "engine/scene/SceneSingleton.h"

namespace quarnix {

struct NotificationContent {
  std::string title, content;
  LocalTime date;
};

/// Reminds a player who has left the game. All is scheduled on leaving and cancelled on return.
class SNotificationController : public SceneSingleton<SNotificationController, BehaviourCore> {
 public:
  std::string title = "👿 Monster on strange planet!!! 👿";
  std::string content = "❓How long can you survive? ❓";
  std::string title2 = "😣 We lost!!! 😣";
  std::string content2 = "🔥We need urgent reinforcements!!! 🔥";
  /// The notice of a full energy tank, once a refill has started.
  std::optional<NotificationContent> notificationContent;

  void RegisterChannel() const;
  /// A notice whose time has passed is dropped.
  void SendNotification(const NotificationContent& notice) const;
  /// Offers a gift a moment from now, at most once a day. The game does not send it.
  void SendWelcomeBackPush() const;
  void CancelAllNotification() const;
  void CancelDisplayed() const;

 private:
  void OnRegistration() override { Object().KeepAcrossScenes(); }
  void OnFirstFrame() override;
  void OnBackground() override;
  void OnForeground() override { CancelAllNotification(); }
};

}  // namespace quarnix
