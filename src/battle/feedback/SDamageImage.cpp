/*
 * Lays out the digits of a number once, then animates them all from a single age. SetValue and the
 * object's position must come before Display, which takes that position as the origin. OnFrame
 * then advances the age, Pose derives height, scale and opacity from it, and Draw reads the
 * result.
 */
#include "battle/feedback/SDamageImage.h"

#include "core/Utils.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/DrawList.h"

namespace quarnix {
namespace {

constexpr int kLargestValue = 9'999'999;
constexpr float kWideDigit = 0.7f, kNarrowDigit = 0.5f;
constexpr Vec3 kRise{0, 1.2f, 0};
constexpr float kRiseSeconds = 0.3f, kFadeSeconds = 0.2f;

float WidthOf(char character) { return character == '1' ? kNarrowDigit : kWideDigit; }

}  // namespace

void SDamageImage::SetValue(int value, std::span<const NumberSprite> sprites) {
  const std::string text = NumberFormater::Format(std::clamp(value, 0, kLargestValue));
  // The half count is a whole number: the text 123 starts at -0.5, one narrow digit to the left,
  // and its next digits stand at 0 and 0.7.
  float x = -float(text.size() / 2) * WidthOf(text.front());
  digits_.clear();
  digits_.reserve(text.size());
  for (const char character : text) {
    const auto sprite = std::ranges::find(sprites, character, &NumberSprite::character);
    // A character without a picture is left out and takes up no width.
    if (sprite == sprites.end()) continue;
    digits_.push_back({sprite->picture, x});
    x += WidthOf(character);
  }
}

void SDamageImage::Display(float haste) {
  origin_ = Object().LocalPosition();
  age_ = 0;
  haste_ = haste;
  const Vec2 scales = scaleByCameraSize
                          ? Vec2(startScaleFactor, endScaleFactor) * Camera::Main()->orthographicSize
                          : Vec2(startScale, endScale);
  // Area goes with the square of the scale, so a haste of 4 halves both scales to quarter the
  // area.
  swollenScale_ = scales[0] / std::sqrt(haste);
  restScale_ = scales[1] / std::sqrt(haste);
  // Posing before showing keeps the faded end of an earlier showing from appearing.
  Pose();
  Object().SetActive(true);
}

void SDamageImage::OnFrame() {
  age_ += DeltaTime() * haste_;
  Pose();
  if (age_ + Time::kTolerance < kRiseSeconds + kFadeSeconds) return;
  Object().SetActive(false);
  OnAnimaitonEnd();
}

void SDamageImage::Pose() {
  // The rise slows towards its end: at an age of 0.15, half the time is left but 0.75 of the
  // height is reached.
  const float toRise = 1 - Clamp01(age_ / kRiseSeconds);
  const float risen = 1 - toRise * toRise;
  const float faded = Clamp01((age_ - kRiseSeconds) / kFadeSeconds);
  Object().SetLocalPosition(origin_ + kRise * (risen / haste_));
  if (useScaleAnimation) Object().SetLocalScale(Lerp(restScale_, swollenScale_, risen - faded));
  color.a = 1 - faded;
}

float SDamageImage::Reach() const { return float(digits_.size()) * kWideDigit; }

void SDamageImage::Draw(DrawList& list, const WorldView& view) const {
  const Affine toScreen = view.Upright(Position()) * Affine::Of({0, 0}, 0, Vec2(Object().Scale()));
  for (const Digit& digit : digits_) {
    list.Draw(digit.picture, toScreen * Affine::Of({digit.x, 0}, 0, Vec2(1 / kPixelsPerUnit)), {color});
  }
}

}  // namespace quarnix
