#pragma once

#include "engine/graphics/Picture.h"
#include "engine/widgets/Widget.h"

namespace quarnix {

/// A picture or a plain colour. Left to fit, a plain picture takes its own size, or follows its aspect when
/// one side is given; a nine-sliced picture or a colour wraps its children.
class Image : public Widget {
 public:
  enum class Mode : std::uint8_t {
    /// A picture with a slice is nine-sliced; any other keeps its aspect inside the rectangle.
    Natural,
    Stretched,
    /// Keeps its aspect and covers the rectangle, losing what sticks out.
    Covering,
    Tiled,
    /// The colour alone.
    Solid,
  };
  /// Where a partly filled image starts and which way it grows.
  enum class Fill : std::uint8_t { Rightwards, Clockwise };

  Mode mode = Mode::Natural;
  Fill fill = Fill::Rightwards;
  float fillAmount = 1;
  /// Scales the borders of a nine-sliced picture and the tiles of a tiled one.
  float detailScale = 1;
  /// Slides a tiled picture, in tiles, with y up.
  Vec2 tileOffset{0};
  bool additive = false;

  explicit Image(Picture picture = {}, const Box& box = {}) : Widget(box), picture_(picture) {}

  Picture GetPicture() const { return picture_; }
  void SetPicture(Picture picture) { picture_ = picture; }

 protected:
  float ContentWidth() override;
  float ContentHeight(float width) override;
  bool CanBeSqueezed() const override { return !HasOwnSize(); }
  void Paint(DrawList& list, const Appearance& appearance) override;

 private:
  bool HasOwnSize() const;
  Rect PaintedArea(const Rect& area) const;

  Picture picture_;
};

/// Covers the whole screen with its colour, but for the oval in its own rectangle. At scale zero no hole is
/// left.
class Spotlight : public Widget {
 public:
  using Widget::Widget;

 private:
  void Paint(DrawList& list, const Appearance& appearance) override;
};

/// Taps pass through it.
Ref<Image> AddImage(ObjectHandle parent, Picture picture, const Box& box = {});
/// An image that keeps taps from what lies behind it.
Ref<Image> AddPanel(ObjectHandle parent, Picture picture, const Box& box = {});
/// A plain colour that keeps taps from what lies behind it.
Ref<Image> AddBackdrop(ObjectHandle parent, Color color, const Box& box = kFillParent);
/// A plain colour that taps pass through.
Ref<Image> AddSolid(ObjectHandle parent, Color color, const Box& box = kFillParent);

}  // namespace quarnix
