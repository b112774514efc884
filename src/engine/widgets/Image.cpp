/*
 * Measures and paints pictures, plain colours and a spotlight. Measuring and painting both depend
 * on the mode and on whether the picture is sliced, so a new mode concerns HasOwnSize and
 * PaintedArea as well as Paint. Paint fits the area, cuts it by the fill and hands it to the draw
 * list.
 */
#include "engine/widgets/Image.h"

#include "engine/graphics/DrawList.h"

namespace quarnix {

// When this holds, the picture alone decides the content size and the image cannot be squeezed.
// Any layout other than Free turns it off.
bool Image::HasOwnSize() const {
  return picture_ && !picture_.IsSliced() && mode != Mode::Solid && mode != Mode::Tiled &&
         layout.kind == Layout::Kind::Free;
}

float Image::ContentWidth() {
  if (HasOwnSize()) return WidthOfShape(picture_.Size());
  const Slice slice = picture_ ? picture_.GetSlice() : Slice{};
  // Leaves room for both borders as they are drawn: 20 and 30 at a detailScale of 2 need at least
  // 100.
  return std::max(Widget::ContentWidth(), (slice.left + slice.right) * detailScale);
}

float Image::ContentHeight(float width) {
  // A picture of 200 by 100 at width 300 becomes 150 high.
  if (HasOwnSize()) return picture_.Size().y * width / picture_.Size().x;
  const Slice slice = picture_ ? picture_.GetSlice() : Slice{};
  return std::max(Widget::ContentHeight(width), (slice.top + slice.bottom) * detailScale);
}

Rect Image::PaintedArea(const Rect& area) const {
  const bool keepsAspect = mode == Mode::Covering || (mode == Mode::Natural && !picture_.IsSliced());
  if (!keepsAspect) return area;
  // A picture of 100 by 50 in an area of 200 by 200 has the scales 2 and 4. Covering takes 4 and
  // paints 400 by 200; Natural takes 2 and paints 200 by 100.
  const Vec2 scale = area.Size() / picture_.Size();
  return Rect::Around(area.Centre(), picture_.Size() * (mode == Mode::Covering ? std::max(scale.x, scale.y)
                                                                               : std::min(scale.x, scale.y)));
}

void Image::Paint(DrawList& list, const Appearance& appearance) {
  // Only Solid may go on without a picture. An empty area has to stop here, as the stretched case
  // below divides by its size.
  if ((!picture_ && mode != Mode::Solid) || fillAmount <= 0 || appearance.Area().IsEmpty()) return;
  const Affine& toScreen = appearance.toScreen;
  const Ink ink{appearance.Faded(GetColor()), additive, appearance.greyed ? Finish::Grey : Finish::Plain};
  const Rect area = PaintedArea(appearance.Area());
  if (fill == Fill::Clockwise && fillAmount < 1)
    return list.DrawSector(picture_, area, fillAmount, toScreen, ink);

  // A covering picture is larger than the widget, so what sticks out is dropped before the fill
  // cuts from the right. A width of 200 at a fill of 0.25 leaves 50.
  Rect shown = area.Intersection(appearance.Area());
  shown.max.x -= shown.Size().x * (1 - Clamp01(fillAmount));

  if (mode == Mode::Solid) {
    list.Fill(shown, toScreen, ink);
  } else if (mode == Mode::Tiled) {
    const Vec2 tile = picture_.Size() * detailScale;
    list.PushClip(toScreen.Bounds(shown));
    // Drawing starts up to one tile before the corner, and the clip hides the excess. With tiles
    // 40 wide and an x offset of 1.25, the fraction is 0.75, so it starts 30 to the left and the
    // pattern appears 10 further right.
    list.DrawTiled(picture_, {area.min - glm::fract(tileOffset * Vec2(-1, 1)) * tile, area.max}, tile,
                   toScreen, ink);
    list.PopClip();
  } else if (mode == Mode::Natural && picture_.IsSliced()) {
    // The picture is laid out over the full area and then clipped, so a partial fill does not
    // squeeze its borders.
    if (fillAmount < 1) list.PushClip(toScreen.Bounds(shown));
    list.DrawSliced(picture_, area, toScreen, ink, detailScale);
    if (fillAmount < 1) list.PopClip();
  } else {
    // The last argument is the shown part as fractions of the area: a full picture 400 wide,
    // centred on a widget 200 wide, shows from 0.25 to 0.75.
    list.DrawStretched(picture_, area, toScreen, ink,
                       {(shown.min - area.min) / area.Size(), (shown.max - area.min) / area.Size()});
  }
}

// Draws a narrow ring that fades in towards the oval's edge, then a solid one from there to beyond
// the screen. The hole is where neither ring paints.
void Spotlight::Paint(DrawList& list, const Appearance& appearance) {
  constexpr int kSides = 72;
  constexpr float kSoftEdge = 2;
  const Rect hole = appearance.ScreenRect();
  const Vec2 centre = hole.Centre(), radii = hole.Size() / 2.0f;
  // Counting the centre's distance from the origin keeps the outer ring past the clip's far corner
  // when the oval lies off to one side.
  const float beyondScreen = glm::length(radii) + glm::length(centre) + 2 * glm::length(list.Clip().max);
  const AtlasRegion white = list.RegionOf({}, 1);
  const Pixel color = Ink{appearance.Faded(GetColor())}.ToPixel();
  const auto corner = [&](int side, Vec2 reach, Pixel shade) {
    // The remainder gives side 72 the very angle of side 0, so rounding leaves no crack where the
    // ring closes.
    const float angle = 2 * kPi * float(side % kSides) / kSides;
    return Vertex{centre + Vec2(std::cos(angle), std::sin(angle)) * reach, shade, white.uv.Centre()};
  };
  const auto ring = [&](Vec2 inner, Pixel innerShade, Vec2 outer) {
    for (int side = 0; side < kSides; ++side) {
      list.AddQuad(white.texture, {corner(side, inner, innerShade), corner(side, outer, color),
                                   corner(side + 1, outer, color), corner(side + 1, inner, innerShade)});
    }
  };
  // The inner radii stop at 0, so an oval smaller than the soft edge does not turn inside out.
  ring(glm::max(radii - kSoftEdge, 0.0f), {}, radii);
  ring(radii, color, Vec2(beyondScreen));
}

Ref<Image> AddImage(ObjectHandle parent, Picture picture, const Box& box) {
  return parent->AddChild(picture ? std::string(picture.Name()) : "Image").Add<Image>(picture, box);
}

Ref<Image> AddPanel(ObjectHandle parent, Picture picture, const Box& box) {
  Ref<Image> panel = AddImage(parent, picture, box);
  panel->blocksTaps = true;
  return panel;
}

Ref<Image> AddBackdrop(ObjectHandle parent, Color color, const Box& box) {
  Ref<Image> backdrop = AddSolid(parent, color, box);
  backdrop->Object().SetName("Backdrop");
  backdrop->blocksTaps = true;
  return backdrop;
}

Ref<Image> AddSolid(ObjectHandle parent, Color color, const Box& box) {
  Ref<Image> solid = AddImage(parent, {}, box);
  // In the default mode an image without a picture paints nothing.
  solid->mode = Image::Mode::Solid;
  solid->SetColor(color);
  return solid;
}

}  // namespace quarnix
