#pragma once

#include "engine/widgets/Image.h"

namespace quarnix {

/// A track with a fill that shows a value between a minimum and a maximum.
class Slider : public Image {
 public:
  using Image::Image;

  /// The fill must be a child that is kFill wide: the value sets its share.
  const Ref<Image>& FillImage() const { return fill_; }
  void SetFillImage(Ref<Image> image);

  float Value() const { return value_; }
  /// Clamped to the range of the moment, so set that first.
  void SetValue(float value);
  void SetMinValue(float min);
  float MaxValue() const { return max_; }
  void SetMaxValue(float max);
  float Fraction() const { return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0; }

 private:
  Ref<Image> fill_;
  float value_ = 0, min_ = 0, max_ = 1;
};

/// The fill lies `inset` inside the track. Further children, such as a label, are painted over both.
Ref<Slider> AddSlider(ObjectHandle parent, Picture track, Picture fill, const Box& box, Insets inset = {});

}  // namespace quarnix
