/*
 * Breaks, shrinks, aligns and draws a text within a widget's rectangle. SetAtShare turns the
 * parsed text into lines and an extent at some share of the letter size. ContentWidth and
 * ContentHeight measure at full size through measured_, while painting and the screen queries go
 * through Fitted, which may shrink the letters and keeps its result in fitted_. Both results are
 * keyed by room alone, so a change of text or style has to pass through Invalidate.
 */
#include "engine/widgets/Label.h"

#include "engine/graphics/DrawList.h"
#include "engine/graphics/Font.h"

namespace quarnix {
namespace {

constexpr float kLineHeight = 1.25f;
/// Coarse steps keep the number of letter sizes in the atlas small.
constexpr float kShrinkStep = 0.05f;
/// A text is not wrapped or shrunk for the sake of a rounding error.
constexpr float kSlack = 0.5f;

Color Greyed(Color color) {
  const float light = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
  return {light, light, light, color.a};
}

}  // namespace

Label::Label(std::string_view text, const TextStyle& style, const Box& box) : Widget(box), marked_(text) {
  // SetText would return at once here, since marked_ already equals the text.
  text_.Parse(marked_);
  SetStyle(style);
}

void Label::SetText(std::string_view text) {
  if (text == marked_) return;
  marked_ = text;
  text_.Parse(marked_);
  Invalidate();
}

void Label::SetStyle(const TextStyle& style) {
  style_ = style;
  SetColor(style.color);
  Invalidate();
}

void Label::Invalidate() {
  naturalWidth_.reset();
  measured_.room.reset();
  fitted_.room.reset();
}

void Label::SetAtShare(Setting& setting, float width, float share) const {
  const float size = style_.size * share, outlines = 2 * style_.outline * share;
  // Break counts in letter sizes: a width of 300 with letters of 40 and an outline of 2 gives (300
  // + 0.5 - 4) / 40, about 7.41.
  text_.Break(Font::Current(), style_.wrap ? (width + kSlack - outlines) / size : kFill, setting.lines);
  const float widest = std::ranges::max(setting.lines, {}, &RichText::Line::width).width;
  setting.share = share;
  setting.extent = {widest * size + outlines, float(setting.lines.size()) * kLineHeight * size};
}

float Label::ContentWidth() {
  if (!naturalWidth_) {
    SetAtShare(measured_, std::numeric_limits<float>::infinity(), 1);
    // The lines were just set for endless room, so a height kept under the old key would now be
    // wrong.
    measured_.room.reset();
    naturalWidth_ = measured_.extent.x;
  }
  return *naturalWidth_;
}

float Label::ContentHeight(float width) {
  if (measured_.room != Vec2(width, 0)) {
    SetAtShare(measured_, width, 1);
    measured_.room = Vec2(width, 0);
  }
  return measured_.extent.y;
}

const Label::Setting& Label::Fitted(Vec2 room) {
  if (fitted_.room == room) return fitted_;
  fitted_.room = room;
  // With a smallest share of 0.6 this tries 1, 0.95 and so on down to 0.6, breaking the lines anew
  // each time. The step serves as a floor, which ends the search even for a smallest share of
  // zero.
  for (float share = 1;; share = std::max(share - kShrinkStep, style_.smallestShare)) {
    SetAtShare(fitted_, room.x, share);
    // The leading above the first line and below the last holds no ink.
    const float leading = (kLineHeight - 1) * style_.size * share;
    // One line of 40 is 50 high, but without its leading of 10 it fits a room 40 high. An empty
    // text still counts as one line, so it is exempt from shrinking.
    fitted_.overflows = !PlainText().empty() &&
                        (fitted_.extent.x > room.x + kSlack || fitted_.extent.y - leading > room.y + kSlack);
    if (!fitted_.overflows || share <= std::max(style_.smallestShare, kShrinkStep)) return fitted_;
  }
}

float Label::ShownSize() { return style_.size * Fitted(Size()).share; }
bool Label::Overflows() { return Fitted(Size()).overflows; }

Rect Label::TextScreenRect() {
  const Vec2 room = Size(), extent = Fitted(room).extent;
  const Vec2 corner = (room - extent) * ShareOf(style_.align);
  return ToScreen().Bounds({corner, corner + extent});
}

// Reads fitted_ as it stands, so Fitted must have run for the same room first. Each line is
// aligned by its own width, and its baseline lies half a capital's height below the line's middle.
Vec2 Label::PenOf(size_t line, Vec2 room) const {
  const float size = style_.size * fitted_.share, outline = style_.outline * fitted_.share;
  const Vec2 align = ShareOf(style_.align);
  const float middle = (room.y - fitted_.extent.y) * align.y + (float(line) + 0.5f) * kLineHeight * size;
  return {outline + (room.x - 2 * outline - fitted_.lines[line].width * size) * align.x,
          middle + Font::Current().CapHeight(size) / 2};
}

void Label::Paint(DrawList& list, const Appearance& appearance) {
  if (PlainText().empty()) return;
  const Setting& setting = Fitted(appearance.size);
  // A text that overflows sticks out of the widget, so the test against the clip allows for its
  // extent around it.
  const Rect reach = Rect::Around(appearance.size / 2.0f, appearance.size + 2.0f * setting.extent);
  if (!appearance.toScreen.Bounds(reach).Overlaps(list.Clip())) return;

  const std::string_view text = PlainText();
  const float size = style_.size * setting.share, alpha = GetColor().a * appearance.alpha;
  if (style_.outline > 0 || style_.shadow > 0) {
    const TextInk ink{size, style_.outlineColor.WithAlpha(style_.outlineColor.a * alpha),
                      style_.outline * setting.share};
    // The shadows and outlines of all lines go down before any letters, so that they do not cover
    // a neighbouring line.
    for (size_t i = 0; i < setting.lines.size(); ++i) {
      const std::string_view line =
          text.substr(setting.lines[i].begin, setting.lines[i].end - setting.lines[i].begin);
      const Vec2 pen = PenOf(i, appearance.size);
      if (style_.shadow > 0)
        list.DrawText(line, pen + Vec2(0, style_.shadow * setting.share), appearance.toScreen, ink);
      if (style_.outline > 0) list.DrawText(line, pen, appearance.toScreen, ink);
    }
  }
  for (size_t i = 0; i < setting.lines.size(); ++i) {
    Vec2 pen = PenOf(i, appearance.size);
    for (const RichText::Run& run : text_.Runs()) {
      // A run may span several lines and a line several runs, so only the overlap is drawn, and
      // the pen carries on from one run to the next.
      const size_t begin = std::max(run.begin, setting.lines[i].begin),
                   end = std::min(run.end, setting.lines[i].end);
      if (begin >= end) continue;
      const Color color =
          run.color ? run.color->WithAlpha(run.color->a * alpha) : GetColor().WithAlpha(alpha);
      pen = list.DrawText(text.substr(begin, end - begin), pen, appearance.toScreen,
                          {size, appearance.greyed ? Greyed(color) : color});
    }
  }
}

Ref<Label> AddLabel(ObjectHandle parent, std::string_view text, const TextStyle& style, const Box& box) {
  return parent->AddChild("Label").Add<Label>(text, style, box);
}

}  // namespace quarnix
