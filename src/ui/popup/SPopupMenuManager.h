#pragma once

#include <deque>

#include "engine/scene/SceneSingleton.h"
#include "ui/popup/SPopupMenu.h"

namespace quarnix {

/// Makes popups take turns. The menu queue waits until it is started; the battle's update queue starts by
/// itself. Closing a queued popup shows the next.
class SPopupMenuManager : public SceneSingleton<SPopupMenuManager> {
 public:
  /// Raised whenever either queue is found empty.
  Callback<> OnPopupQueueExit;

  /// `onShown` comes as the popup's turn shows it, and not for one that goes unshown: a mark that spares the
  /// player a popup seen once is set there, so that a popup lost to a quit or a kill is queued again.
  void AddPopupToQueue(const Ref<SPopupMenu>& popupMenu, Callback<> onShown = nullptr) {
    Add(popupQueue_, popupMenu, std::move(onShown));
  }
  void AddPopupToUpdateQueue(const Ref<SPopupMenu>& popupMenu) { Add(updateQueue_, popupMenu, nullptr); }
  void DisplayPopupInQueue() { Advance(popupQueue_); }
  /// Leaves a popup that is showing to finish first.
  void StartQueueIfIdle() {
    if (!DisplayingInQueue()) DisplayPopupInQueue();
  }
  void DisplayPopupInUpdateQueue() { Advance(updateQueue_); }
  /// While held, the update queue shows nothing: what comes in the frame of a pause waits for the resume.
  void HoldUpdateQueue(bool hold) { updateQueueHeld_ = hold; }

  /// The popups that wait, without the one that shows.
  int PopupQueueLength() const { return int(popupQueue_.waiting.size()); }
  bool DisplayingInQueue() const { return popupQueue_.displaying; }
  bool DisplayingInUpdateQueue() const { return updateQueue_.displaying; }
  bool IsUpdateQueueBusy() const { return updateQueue_.displaying || !updateQueue_.waiting.empty(); }

 private:
  struct Waiting {
    Ref<SPopupMenu> popup;
    Callback<> onShown;
  };
  struct Queue {
    /// As the log calls it.
    std::string_view name;
    std::deque<Waiting> waiting;
    Ref<SPopupMenu> previous;
    bool displaying = false;
  };

  void OnFrame() override;

  void Add(Queue& queue, const Ref<SPopupMenu>& popupMenu, Callback<> onShown);
  void Advance(Queue& queue);

  Queue popupQueue_{"queue"}, updateQueue_{"update queue"};
  double nextPoll_ = 0;
  bool updateQueueHeld_ = false;
};

}  // namespace quarnix
