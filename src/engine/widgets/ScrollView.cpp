/*
 * Scrolls a content group along one axis by dragging, gliding and springing back from the ends. A
 * drag sets the scroll from the finger's position while OnFrame measures the velocity, and once
 * the grip is gone OnFrame glides on with that velocity. MoveContent does not clamp, which is what
 * lets the content go beyond an end.
 */
#include "engine/widgets/ScrollView.h"

namespace quarnix {
namespace {

/// Rates of exponential decay, each a second.
constexpr float kFriction = 2.5f, kFrictionBeyondEnds = 25, kSpring = 14, kVelocitySmoothing = 25;
constexpr float kSlowestGlide = 8;
constexpr float kCloseEnough = 0.5f;
/// The share of a drag beyond an end that the content follows.
constexpr float kGiveBeyondEnds = 0.35f;

}  // namespace

void ScrollView::OnAttached() {
  Widget::OnAttached();
  masks = true;
  content_ = AddGroup(*this, "Content",
                      {.anchor = Anchor::TopLeft,
                       .size = IsVertical() ? Vec2(kFill, kFit) : Vec2(kFit, kFill),
                       .floating = true});
  content_->layout = IsVertical() ? Layout::Column(0, Anchor::Top) : Layout::Row(0, Anchor::Left);
}

void ScrollView::OnDisabled() {
  // PointerRouter tells only enabled components that a drag has ended, and a grip left behind
  // would make WantsDrag refuse every later one.
  grip_.reset();
  velocity_ = 0;
}

ScrollView::Range ScrollView::ScrollRange() { return {0, std::max(Along(content_->Size() - Size()), 0.0f)}; }

void ScrollView::MoveContent(float scroll) {
  scroll_ = scroll;
  content_->SetOffset(IsVertical() ? Vec2(0, scroll) : Vec2(-scroll, 0));
}

void ScrollView::SetScroll(float scroll) {
  velocity_ = 0;
  MoveContent(ScrollRange().Clamp(scroll));
}

float ScrollView::NormalizedPosition() {
  const auto [lowest, highest] = ScrollRange();
  const float share = highest > lowest ? Clamp01((scroll_ - lowest) / (highest - lowest)) : 0;
  // A column counts from the bottom: scrolled by 100 of 400 it stands at 0.75. Content that fits
  // gives 1 for a column and 0 for a row.
  return IsVertical() ? 1 - share : share;
}

void ScrollView::SetNormalizedPosition(float position) {
  const auto [lowest, highest] = ScrollRange();
  SetScroll(Lerp(lowest, highest, IsVertical() ? 1 - position : position));
}

void ScrollView::OnFrame() {
  const float seconds = DeltaTime(TimeBase::Real);
  if (seconds <= 0) return;
  if (!grip_) return Glide(seconds);
  // At 60 frames a second the old velocity keeps about 66% of its weight, so a finger that rests
  // before lifting throws the content little.
  velocity_ = Lerp((scroll_ - lastScroll_) / seconds, velocity_, std::exp(-kVelocitySmoothing * seconds));
  lastScroll_ = scroll_;
}

bool ScrollView::Approach(float target, float seconds) {
  const bool arrived = std::abs(target - scroll_) < kCloseEnough;
  MoveContent(arrived ? target : Lerp(target, scroll_, std::exp(-kSpring * seconds)));
  return arrived;
}

void ScrollView::Glide(float seconds) {
  // Zero is always within the range. A view at rest elsewhere goes on, since content that has
  // become shorter must draw it back.
  if (scroll_ == 0 && velocity_ == 0) return;
  MoveContent(scroll_ + velocity_ * seconds);
  const float inside = ScrollRange().Clamp(scroll_);
  velocity_ *= std::exp(-(inside == scroll_ ? kFriction : kFrictionBeyondEnds) * seconds);
  if (std::abs(velocity_) < kSlowestGlide) velocity_ = 0;
  Approach(inside, seconds);
}

bool ScrollView::WantsDrag(Vec2 movement) const {
  return !grip_ && IsVertical() == (std::abs(movement.y) >= std::abs(movement.x));
}

void ScrollView::OnBeginDrag(const Pointer& pointer) {
  const float inside = ScrollRange().Clamp(scroll_);
  // Undoes the give of OnDrag, so that content caught beyond an end does not jump: a scroll of -35
  // counts as a pull of -100, which OnDrag turns into -35 again.
  const float pulled = inside + (scroll_ - inside) / kGiveBeyondEnds;
  grip_ = pulled + Along(FromScreen(pointer.pressPosition));
  lastScroll_ = scroll_;
  onBeginDrag();
}

void ScrollView::OnDrag(const Pointer& pointer) {
  if (!grip_) return;
  const float pulled = *grip_ - Along(FromScreen(pointer.position));
  MoveContent(Lerp(ScrollRange().Clamp(pulled), pulled, kGiveBeyondEnds));
}

void ScrollView::OnEndDrag(const Pointer&) { grip_.reset(); }

Ref<ScrollView> AddScrollView(ObjectHandle parent, Axis axis, float gap, const Box& box) {
  Ref<ScrollView> view = parent->AddChild("ScrollView").Add<ScrollView>(axis, box);
  view->Content().layout.gap = Vec2(gap);
  return view;
}

}  // namespace quarnix
