/*
 * Makes the backgrounds of the interface and the small composites that stand on them. Most go
 * through Art, which adds a child with an Image; Surface adds a centred, padded column to that,
 * and TileSurface a detail scale. A Plate or Gauge is the background's own Ref with further Refs
 * to its parts, so callers can place the whole and still fill in the parts later.
 */
#include "scenes/kit/Surfaces.h"

#include "engine/widgets/Canvas.h"
#include "ui/effects/InterfaceEffects.h"

namespace quarnix::kit {
namespace {

// The lower paddings are greater by the lip and the shadow.
constexpr Insets kPanelPadding{40, 40, 40, 64};
constexpr Insets kCardPadding{24, 24, 24, 40};
constexpr Insets kWellPadding{24, 20};

/// The side at which the tile pictures are drawn.
constexpr float kTileArtSize = 160;
constexpr int kTooltipOrder = 5;

Ref<Image> Surface(Parent parent, Picture picture, const Box& box, Insets padding, float gap = kGap) {
  Ref<Image> surface = Art(parent, picture, box);
  surface->layout = Layout::Column(gap, Anchor::Centre, padding);
  return surface;
}

Ref<Image> TileSurface(Parent parent, Picture picture, float size) {
  Ref<Image> surface = Art(parent, picture, Square(size));
  // Tiles smaller than the art shrink its detail and larger ones keep it at 1: 88 gives 0.55, 168
  // gives 1.
  surface->detailScale = std::min(size / kTileArtSize, 1.0f);
  return surface;
}

}  // namespace

Ref<Image> Art(Parent parent, Picture picture, const Box& box) {
  // The child is named after its picture, or "Image" when there is none.
  return parent.AddChild(picture ? picture.Name() : "Image").Add<Image>(picture, box);
}

Ref<Image> Icon(Parent parent, Picture picture, float size) { return Art(parent, picture, Square(size)); }

Ref<Image> Rule(Parent parent) { return Art(parent, "kit/rule", {.size = {kFill, 6}}); }

Ref<Image> Panel(Parent parent, const Box& box) {
  Ref<Image> panel = Surface(parent, "kit/panel", box, kPanelPadding, 24);
  panel->blocksTaps = true;
  return panel;
}

Ref<Image> Card(Parent parent, Tone tone, const Box& box) {
  return Surface(parent, PictureOf(Shape::Card, tone), box, kCardPadding);
}

Ref<Image> Well(Parent parent, const Box& box) { return Surface(parent, "kit/well", box, kWellPadding); }

Ref<Image> Well(Parent parent, Tone tone, const Box& box) {
  return Surface(parent, PictureOf(Shape::Well, tone), box, kGap);
}

Ref<Image> Shade(Parent parent, const Box& box) {
  return Surface(parent, "kit/shade", box, {24, 8}, kTightGap);
}

Ref<Image> AsRow(Ref<Image> surface, Anchor align) {
  // The row takes over the column's gap and padding, so call this once the surface has its layout.
  surface->layout = Layout::Row(surface->layout.gap.x, align, surface->layout.padding);
  return surface;
}

Plate Tile(Parent parent, Tone tone, float size, Picture icon) {
  Plate tile{TileSurface(parent, PictureOf(Shape::Tile, tone), size)};
  tile.icon = Art(tile, icon, {.offset = {0, size * 0.03f}, .size = Vec2(kFill), .share = Vec2(0.76f)});
  // Below kMediumTile the amount takes the smaller lettering: 128 gets kSmall, 168 gets kStrong.
  // It is added after the icon, so it lies over it.
  tile.label = Text(tile, {}, (size < kMediumTile ? kSmall : kStrong).Right(),
                    {.anchor = Anchor::BottomRight, .margin = {8, 0, size * 0.07f, size * 0.06f}});
  return tile;
}

Ref<Image> Slot(Parent parent, float size) { return TileSurface(parent, "kit/slot", size); }

Ref<Image> Highlight(Parent parent) {
  // The frame stands out 8 past its parent on each side.
  return Hidden(Pin(Art(parent, "kit/frame", kFillParent), Anchor::Centre, -8));
}

Ref<Image> Veil(Parent parent, Picture mark) {
  Ref<Image> veil = Hidden(Pin(Art(parent, "kit/shade", kFillParent), Anchor::Centre));
  // The mark is a child of the veil, so the two show and hide together.
  Icon(veil, mark, kTinyTile);
  return veil;
}

Plate Ribbon(Parent parent, std::string_view text, Tone tone) {
  // The lower padding of 38 centres the words in the upper 110 of the 148.
  Plate ribbon{Surface(parent, PictureOf(Shape::Ribbon, tone), {.size = {kFit, 148}, .minSize = {640, 0}},
                       {112, 0, 112, 38})};
  ribbon.label = Text(ribbon, text, kTitle);
  return ribbon;
}

Plate Chip(Parent parent, std::string_view text, Tone tone) {
  Plate chip{Surface(parent, PictureOf(Shape::Tag, tone), {.size = {kFit, 52}}, {20, 0, 20, 4})};
  chip.label = Text(chip, text, kSmall);
  return chip;
}

Plate Sticker(Parent parent, std::string_view text, Tone tone) {
  return Pin(Chip(parent, text, tone), Anchor::TopRight, {-8, -20});
}

Plate Amount(Parent parent, Picture icon, std::string_view text, const TextStyle& style) {
  Plate amount{Surface(parent, {}, {}, {})};
  amount->layout = Layout::Row(kTightGap);
  // At the default kStrong, 36 * 1.4 makes an icon of 50.4.
  amount.icon = Icon(amount, icon, style.size * 1.4f);
  amount.label = Text(amount, text, style);
  return amount;
}

Plate Counter(Parent parent, Picture icon, std::string_view text) {
  constexpr float kOverhang = 16;
  Plate counter{Surface(parent, "kit/pill",
                        {.size = {kFit, 64}, .margin = {kOverhang, 0, 0, 0}, .minSize = {200, 0}},
                        {64, 0, 20, 0})};
  counter.label = Text(counter, text, kBody);
  // The icon is taller than the pill and hangs 16 off its left end, so it covers the first 76 - 16
  // = 60; the left padding of 64 keeps the number clear of it.
  counter.icon = Pin(Icon(counter, icon, 76), Anchor::Left, {-kOverhang, 0});
  return counter;
}

Ref<Image> Tooltip(Parent parent, float width) {
  // The bubble stands on a point at the parent's upper edge, so that it grows upwards.
  const Ref<Widget> foot = Pin(Group(parent, "TooltipFoot", Square(0)), Anchor::Top);
  Ref<Image> bubble =
      Pin(Surface(foot, "kit/bubble", {.size = {width, kFit}}, 28, kTightGap), Anchor::Bottom, {0, 24});
  Attach<KeepOnScreen>(bubble)->pointer = Pin(Art(bubble, "kit/bubble_tail"), Anchor::Bottom, {0, -27});
  // Its own canvas lifts the bubble over popups at 1, rewards at 2 and the home screen's parts at
  // 3 and 4, but leaves it under the tutorial at 6.
  AddCanvas(bubble)->SetSorting(true, kTooltipOrder);
  return Hidden(bubble);
}

Gauge Bar(Parent parent, Tone tone, const Box& box) {
  // Bars thinner than kThickBar scale their detail and the fill's margin alike: 36 gives 0.75 and
  // a margin of 4.5. A height that is not positive counts as full detail.
  const float detail = std::min(box.size.y > 0 ? box.size.y / kThickBar : 1.0f, 1.0f);
  Gauge bar{parent.AddChild("Bar").Add<Slider>("kit/track", box)};
  const Ref<Image> fill = Art(bar, PictureOf(Shape::Fill, tone),
                              {.anchor = Anchor::Left, .size = Vec2(kFill), .margin = 6 * detail});
  bar->detailScale = fill->detailScale = detail;
  bar->SetFillImage(fill);
  bar.label = Pin(Text(bar, {}, kSmall), Anchor::Centre);
  return bar;
}

}  // namespace quarnix::kit
