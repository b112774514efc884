#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/graphics/Picture.h"
#include "engine/graphics/Renderer.h"

namespace quarnix {

/// The picture of one character of a number.
struct NumberSprite {
  char character;
  Picture picture;
};

/// A number that pops up, rises and fades. Hundreds show at once, so it draws and times its digits itself,
/// without child objects or tweens.
class SDamageImage : public Renderer {
 public:
  struct Digit {
    Picture picture;
    /// In units, before the scale.
    float x;
  };

  SDamageImage() { layer = SortingLayer::Overlay; }

  void SetValue(int value, std::span<const NumberSprite> sprites);
  /// Shows it, from where it stands, until it hides itself. Haste above 1 makes it that many times as brief,
  /// and divides the area that it covers likewise.
  void Display(float haste = 1);
  std::span<const Digit> Digits() const { return digits_; }

  /// It swells from the end scale to the start scale while it rises, and shrinks back while it fades.
  bool useScaleAnimation = false;
  float startScale = 1, endScale = 1;
  /// The scales are then these shares of the camera's size, so that numbers stay legible when it zooms out.
  bool scaleByCameraSize = false;
  float startScaleFactor = 0, endScaleFactor = 0;
  Callback<> OnAnimaitonEnd;

 private:
  void OnFrame() override;
  float Reach() const override;
  void Draw(DrawList& list, const WorldView& view) const override;

  void Pose();

  std::vector<Digit> digits_;
  Vec3 origin_{0};
  float age_ = 0, haste_ = 1;
  /// The two scales of this showing.
  float swollenScale_ = 1, restScale_ = 1;
};

}  // namespace quarnix
