/*
 * Turns one finger's drag, or the direction keys, into a direction. The first finger down owns the
 * stick until it lifts or the object is enabled anew, and others are ignored meanwhile. While
 * held, the finger outranks the keys even if it has not moved.
 */
#include "battle/player/FloatingJoystick.h"

#include "core/GameEvent.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/WidgetSystem.h"

namespace quarnix {

Vec2 FloatingJoystick::Direction() const { return finger_ ? input_ : GetWidgets().KeyDirection(); }

void FloatingJoystick::OnCreated() { restingOffset_ = background->Offset(); }

void FloatingJoystick::OnFrame() {
  // A touch sets time running, so a key must not count as one through a menu.
  const bool keysHeld = GetWidgets().KeyDirection() != Vec2(0);
  // The exchange comes first so that the key state is stored in every frame; the event then marks
  // a press, not each frame of holding.
  if (!std::exchange(keysHeld_, keysHeld) && keysHeld && !IsCovered()) Events().OnJoystickTouched();
  handle->SetOffset(Direction() * handleRange);
}

void FloatingJoystick::OnPointerDown(const Pointer& pointer) {
  if (finger_) return;
  finger_ = pointer.finger;
  background->SetPlace(PlaceOfPixel(pointer.position));
  background->SetAlpha(1);
  Events().OnJoystickTouched();
}

void FloatingJoystick::OnDrag(const Pointer& pointer) {
  if (finger_ != pointer.finger) return;
  // With a range of 100, a drag of 50 gives 0.5, and one of 250 is cut to 1.
  const Vec2 push = (PlaceOfPixel(pointer.position) - PlaceOfPixel(pointer.pressPosition)) / handleRange;
  input_ = MoveTowards(Vec2(0), push, 1);
}

void FloatingJoystick::OnPointerUp(const Pointer& pointer) {
  if (finger_ == pointer.finger) Release();
}

void FloatingJoystick::Release() {
  finger_.reset();
  input_ = Vec2(0);
  background->SetOffset(restingOffset_);
  background->SetAlpha(restingAlpha);
}

bool FloatingJoystick::IsCovered() const {
  Widget& area = Widget::Of(Object());
  // Any other widget on top at the centre, such as a menu, counts as covering the whole area.
  return GetWidgets().HitAt(area.ScreenRect().Centre()) != &area;
}

}  // namespace quarnix
