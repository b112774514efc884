#pragma once

#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"

namespace quarnix {

/// A row of panels, the children of Content(), that comes to rest with one of them in the middle. A hidden
/// panel keeps its index but takes no room.
class Carousel : public ScrollView {
 public:
  /// With the panel's index, when the carousel has come to rest on it after moving.
  Event<int> onPanelCentered;
  /// Once, before its first frame.
  Event<> onSetupFinished;
  /// Either may be left out.
  Ref<Button> previousButton, nextButton;
  /// Paging past one end goes to the other.
  bool infiniteScrolling = false;

  explicit Carousel(const Box& box = kFillParent) : ScrollView(Axis::Horizontal, box) {}

  int PanelCount() const { return Content().Object().ChildCount(); }
  Widget& Panel(int index) const { return Widget::Of(Content().Object().Child(index)); }
  /// From the middle of the carousel to the middle of the panel.
  Vec2 DisplacementOf(int index);

  /// The panel that it rests on or is heading for.
  int CenteredPanel() const { return centered_; }
  void GoToPanel(int index);
  /// Without moving through the panels between, and without raising onPanelCentered.
  void JumpToPanel(int index);

  virtual void GoToPreviousPanel() { GoToPanel(Neighbour(centered_, -1, infiniteScrolling)); }
  virtual void GoToNextPanel() { GoToPanel(Neighbour(centered_, 1, infiniteScrolling)); }
  virtual int GetNearestPanel();

 protected:
  void OnFirstFrame() override;
  void OnBeginDrag(const Pointer& pointer) override;
  void OnEndDrag(const Pointer& pointer) override;
  /// The next shown panel in the direction of `step`, or `index` itself.
  int Neighbour(int index, int step, bool wrap) const;

 private:
  Range ScrollRange() override;
  void Glide(float seconds) override;

  /// The scroll that puts the panel in the middle.
  float ScrollOf(int index);

  int centered_ = 0;
  bool atRest_ = true;
};

}  // namespace quarnix
