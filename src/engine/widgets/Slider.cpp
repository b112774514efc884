/*
 * Keeps a value inside a range and shows it as the fill's share of the track; the setters for the
 * range and the fill end in SetValue, which clamps again and resizes the fill.
 */
#include "engine/widgets/Slider.h"

namespace quarnix {

void Slider::SetFillImage(Ref<Image> image) {
  fill_ = std::move(image);
  SetValue(value_);
}

void Slider::SetValue(float value) {
  // std::clamp needs its bounds in order, so a minimum of 5 set while the maximum is still 1 gives
  // 5.
  value_ = std::clamp(value, min_, std::max(min_, max_));
  if (fill_) fill_->SetShare({Fraction(), 1});
}

void Slider::SetMinValue(float min) {
  min_ = min;
  SetValue(value_);
}

void Slider::SetMaxValue(float max) {
  max_ = max;
  SetValue(value_);
}

Ref<Slider> AddSlider(ObjectHandle parent, Picture track, Picture fill, const Box& box, Insets inset) {
  Ref<Slider> slider = parent->AddChild("Slider").Add<Slider>(track, box);
  slider->SetFillImage(
      AddImage(slider, fill, {.anchor = Anchor::Left, .size = Vec2(kFill), .margin = inset}));
  if (track && !track.IsSliced()) slider->mode = Image::Mode::Stretched;
  if (fill && !fill.IsSliced()) slider->FillImage()->mode = Image::Mode::Stretched;
  return slider;
}

}  // namespace quarnix
