#include "engine/widgets/Slider.h"

namespace quarnix {

void Slider::SetFillImage(Ref<Image> image) {
  fill_ = std::move(image);
  SetValue(value_);
}

void Slider::SetValue(float value) {
  value_ = std::clamp(value, 0.0f, max_);
  if (fill_) fill_->SetShare({Fraction(), 1});
}

void Slider::SetMaxValue(float max) {
  max_ = std::max(max, 0.0f);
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
