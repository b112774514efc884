#pragma once

// The popups that wait in the home screen's queue for their turn, as the sweep sees them join and leave it.

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/Ref.h"

namespace quarnix {

class SPopupMenu;

namespace sweep {

/// A popup that waited in the queue in the uninterrupted play, from the frame that queued it to the frame in
/// which it left the queue: shown, or destroyed before its turn.
struct QueuedPopup {
  std::string name;
  int queuedAt = 0, leftAt = 0;
  /// Queued by a launch on its way home or into a run, which knows only what the files hold.
  bool byLaunch = false;
};

/// Follows the queue frame by frame.
class QueueWatch {
 public:
  /// Notes each popup that joined the queue in this frame, and each that left it.
  void AfterFrame(int frame, std::vector<QueuedPopup>& popups);
  /// The game ends: what waits leaves the queue unshown. Gives the places of those popups in `popups`.
  std::vector<std::size_t> GameEnds(int frame, std::vector<QueuedPopup>& popups);

  /// The names of the popups that wait in the queue or are open now.
  static std::set<std::string> WaitingOrOpen();

 private:
  struct Waiting {
    Ref<SPopupMenu> popup;
    std::size_t entry = 0;
  };
  std::map<const SPopupMenu*, Waiting> waiting_;
  bool isLaunching_ = true;
};

}  // namespace sweep
}  // namespace quarnix
