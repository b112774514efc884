#pragma once

#include "engine/widgets/RichText.h"
#include "engine/widgets/Widget.h"

namespace quarnix {

struct TextStyle {
  float size = 40;
  /// The label's colour to begin with.
  Color color = kWhite;
  Anchor align = Anchor::Centre;
  bool wrap = false;
  /// The thickness of the outline, and how far it drops below the letters as a shadow.
  float outline = 0;
  float shadow = 0;
  Color outlineColor = Color::Hex(0x161233);
  /// A text that does not fit its rectangle shrinks, down to this share of its size.
  float smallestShare = 0.6f;

  bool operator==(const TextStyle&) const = default;
};

/// A text, which may hold colour tags. Left to fit, it is as wide as the text or as the room, whichever is
/// less.
class Label : public Widget {
 public:
  explicit Label(std::string_view text = {}, const TextStyle& style = {}, const Box& box = {});

  /// As it was set, with its tags.
  const std::string& Text() const { return marked_; }
  /// As the player reads it.
  const std::string& PlainText() const { return text_.Plain(); }
  /// Setting the text that it has already costs nothing.
  void SetText(std::string_view text);

  const TextStyle& Style() const { return style_; }
  void SetStyle(const TextStyle& style);

  /// The size of the letters after shrinking to fit.
  float ShownSize();
  /// True when the text does not fit even at its smallest.
  bool Overflows();
  /// Around the letters themselves, in screen pixels.
  Rect TextScreenRect();

 private:
  /// The lines for one size of rectangle.
  struct Setting {
    std::optional<Vec2> room;
    std::vector<RichText::Line> lines;
    float share = 1;
    Vec2 extent{0};
    bool overflows = false;
  };

  float ContentWidth() override;
  float ContentHeight(float width) override;
  void Paint(DrawList& list, const Appearance& appearance) override;

  void Invalidate();
  void SetAtShare(Setting& setting, float width, float share) const;
  const Setting& Fitted(Vec2 room);
  Vec2 PenOf(size_t line, Vec2 room) const;

  std::string marked_;
  RichText text_;
  TextStyle style_;
  std::optional<float> naturalWidth_;
  Setting measured_, fitted_;
};

Ref<Label> AddLabel(ObjectHandle parent, std::string_view text, const TextStyle& style = {},
                    const Box& box = {});

}  // namespace quarnix
