#pragma once

#include "core/ClassInstanceCore.h"
#include "engine/scene/Template.h"

namespace quarnix {

class SPopupMenu;

/// Queues the popup that celebrates and pays the account levels that are waiting.
class UserLevelUpNotificationController : public ClassInstanceCore {
 public:
  Template<SPopupMenu> popupPrefab;

  void Init();
  /// For levels gained in a run, as the home screen starts.
  void CheckAndAddPopupToQueue();
  /// For levels gained on the home screen. It starts the queue if that is idle.
  void SpawnPopup();

 private:
  Ref<SPopupMenu> Queue();

  Ref<SPopupMenu> popupInstance_;
};

}  // namespace quarnix
