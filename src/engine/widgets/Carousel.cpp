/*
 * Pages a scroll view by keeping the index of a panel to head for. Buttons and drags only choose
 * centered_ and clear atRest_; Glide then moves the content there and raises onPanelCentered on
 * arrival. Paging, the search for the nearest panel and the scroll range all skip hidden panels.
 */
#include "engine/widgets/Carousel.h"

namespace quarnix {
namespace {

/// In design pixels a second: a release faster than this turns the page however short the drag was.
constexpr float kSwipeSpeed = 400;

}  // namespace

void Carousel::OnFirstFrame() {
  if (previousButton) previousButton->onClick.Add(this, &Carousel::GoToPreviousPanel);
  if (nextButton) nextButton->onClick.Add(this, &Carousel::GoToNextPanel);
  // If the starting panel is hidden, the next shown one is taken, wrapping round even where paging
  // does not.
  const bool startsOnHidden = centered_ < PanelCount() && !Panel(centered_).IsVisible();
  JumpToPanel(startsOnHidden ? Neighbour(centered_, 1, true) : centered_);
  onSetupFinished();
}

float Carousel::ScrollOf(int index) { return SlotOf(Panel(index)).Centre().x - Size().x / 2; }

Vec2 Carousel::DisplacementOf(int index) { return {ScrollOf(index) - Scroll(), 0}; }

void Carousel::GoToPanel(int index) {
  // The inner max keeps the upper bound at 0 when there are no panels, since clamp needs its
  // bounds in order.
  centered_ = std::clamp(index, 0, std::max(PanelCount() - 1, 0));
  atRest_ = false;
}

void Carousel::JumpToPanel(int index) {
  GoToPanel(index);
  atRest_ = true;
  if (PanelCount() > 0) MoveContent(ScrollOf(centered_));
}

int Carousel::GetNearestPanel() {
  int nearest = 0;
  float shortest = std::numeric_limits<float>::max();
  for (int index = 0; index < PanelCount(); ++index) {
    if (!Panel(index).IsVisible()) continue;
    if (const float distance = std::abs(DisplacementOf(index).x); distance < shortest) {
      nearest = index;
      shortest = distance;
    }
  }
  return nearest;
}

int Carousel::Neighbour(int index, int step, bool wrap) const {
  const int count = PanelCount();
  for (int distance = 1; distance < count; ++distance) {
    // One count is enough to add, as distance stays below it: from panel 0 of 4 with step -1,
    // unwrapped is -1 and other is 3.
    const int unwrapped = index + step * distance, other = (unwrapped + count) % count;
    if (other != unwrapped && !wrap) break;
    if (Panel(other).IsVisible()) return other;
  }
  return index;
}

ScrollView::Range Carousel::ScrollRange() {
  std::optional<int> first, last;
  for (int index = 0; index < PanelCount(); ++index) {
    if (!Panel(index).IsVisible()) continue;
    if (!first) first = index;
    last = index;
  }
  return first ? Range{ScrollOf(*first), ScrollOf(*last)} : Range{};
}

void Carousel::Glide(float seconds) {
  if (PanelCount() == 0) return;
  // The chosen panel may have been removed or hidden since. GetNearestPanel gives 0 when no panel
  // is shown, hence the second check.
  if (centered_ >= PanelCount() || !Panel(centered_).IsVisible()) GoToPanel(GetNearestPanel());
  if (!Panel(centered_).IsVisible()) return;
  if (Approach(ScrollOf(centered_), seconds) && !std::exchange(atRest_, true)) onPanelCentered(centered_);
}

void Carousel::OnBeginDrag(const Pointer& pointer) {
  atRest_ = false;
  ScrollView::OnBeginDrag(pointer);
}

void Carousel::OnEndDrag(const Pointer& pointer) {
  ScrollView::OnEndDrag(pointer);
  if (PanelCount() == 0) return;
  const int nearest = GetNearestPanel();
  // Opposite signs mean that the nearest panel lies behind the movement. If it is 30 behind a
  // scroll moving at 500, the next panel is chosen; if it is 30 ahead, it is the goal itself.
  const bool swipedPastIt = std::abs(Velocity()) > kSwipeSpeed && DisplacementOf(nearest).x * Velocity() < 0;
  GoToPanel(swipedPastIt ? Neighbour(nearest, Velocity() > 0 ? 1 : -1, false) : nearest);
}

}  // namespace quarnix
