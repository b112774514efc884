/*
 * Keeps track of whether a finger or the keys hold the stick, and tilts its knob to match. A
 * finger takes over from the keys and brings the ring to itself, while the keys are polled each
 * frame and ignored as long as a finger holds. Release returns both pictures to rest.
 */
#include "engine/widgets/FloatingStick.h"

#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/WidgetSystem.h"

namespace quarnix {
namespace {

/// Above the bottom of the area, where a thumb lies.
constexpr float kRestingHeight = 200;

}  // namespace

void FloatingStick::OnAttached() {
  Widget::OnAttached();
  base_ = AddImage(*this, basePicture_,
                   {.anchor = Anchor::Bottom, .margin = {0, 0, 0, kRestingHeight}, .floating = true});
  // As the knob is a child of the ring, TakeHold moves only the ring and Tilt only the knob.
  knob_ = AddImage(base_, knobPicture_, {.floating = true});
}

void FloatingStick::Release() {
  holder_ = Holder::Nobody;
  base_->SetOffset(Vec2(0));
  base_->SetAlpha(restingAlpha);
  Tilt(Vec2(0));
}

void FloatingStick::Hold(Holder holder) {
  holder_ = holder;
  base_->SetAlpha(1);
  onPressed();
}

void FloatingStick::Tilt(Vec2 direction) {
  // This only shortens: (3, 4) becomes (0.6, 0.8), while (0.3, 0.4) stays as it is and zero is
  // divided by 1.
  direction_ = direction / std::max(glm::length(direction), 1.0f);
  knob_->SetOffset(direction_ * reach);
}

void FloatingStick::OnFrame() {
  if (holder_ == Holder::Finger) return;
  const Vec2 keys = GetWidgets().KeyDirection();
  if (keys == Vec2(0)) {
    if (holder_ == Holder::Keys) Release();
    return;
  }
  // The keys take hold only if a hit test at the ring's centre finds the stick itself. Once they
  // hold it, this is not asked again.
  if (holder_ == Holder::Nobody && GetWidgets().HitAt(base_->ScreenRect().Centre()) == this)
    Hold(Holder::Keys);
  if (holder_ == Holder::Keys) Tilt(keys);
}

void FloatingStick::OnPointerDown(const Pointer& pointer) { TakeHold(pointer.position); }

void FloatingStick::TakeHold(Vec2 pixel) {
  origin_ = pixel;
  base_->SetPlace(PlaceOfPixel(pixel));
  Tilt(Vec2(0));
  Hold(Holder::Finger);
}

void FloatingStick::OnDrag(const Pointer& pointer) {
  // A finger that held it while it was hidden takes hold again, leaning it as it leant before.
  if (holder_ == Holder::Nobody) TakeHold(pointer.pressPosition);
  if (holder_ != Holder::Finger) return;
  // The flip turns y up. With a reach of 130, a difference of 65 to the right tilts by 0.5.
  Tilt((FromScreen(pointer.position) - FromScreen(origin_)) * Vec2(1, -1) / reach);
}

}  // namespace quarnix
