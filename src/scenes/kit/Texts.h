#pragma once

#include "engine/widgets/Label.h"
#include "scenes/kit/Layouts.h"

namespace quarnix::kit {

/// A text style and its variations: `kHeading.In(Tone::Primary).Left()`.
struct Lettering : TextStyle {
  constexpr Lettering In(Tone tone) const { return With(&TextStyle::color, ColorOf(tone)); }
  constexpr Lettering Left() const { return With(&TextStyle::align, Anchor::Left); }
  constexpr Lettering Right() const { return With(&TextStyle::align, Anchor::Right); }
  constexpr Lettering Wrapped() const { return With(&TextStyle::wrap, true); }

 private:
  template <class T>
  constexpr Lettering With(T TextStyle::*field, T value) const {
    Lettering changed = *this;
    changed.*field = value;
    return changed;
  }
};

// Outlined, for any ground.
inline constexpr Lettering kHuge{{.size = 96, .outline = 9, .shadow = 7}};
inline constexpr Lettering kTitle{{.size = 64, .outline = 7, .shadow = 5}};
inline constexpr Lettering kHeading{{.size = 46, .outline = 6, .shadow = 3}};
inline constexpr Lettering kStrong{{.size = 36, .outline = 5, .shadow = 2}};
inline constexpr Lettering kSmall{{.size = 30, .outline = 4, .shadow = 2}};
// Plain, for panels and wells.
inline constexpr Lettering kBody{{.size = 36}};
inline constexpr Lettering kCaption{{.size = 30, .color = ColorOf(Tone::Panel)}};

Ref<Label> Text(Parent parent, std::string_view text = {}, const TextStyle& style = kBody,
                const Box& box = {});
/// Wraps at its parent's width.
Ref<Label> Paragraph(Parent parent, std::string_view text = {}, const Lettering& style = kBody);
/// A heading between two rules, over one part of a list.
Ref<Label> Section(Parent parent, std::string_view text);

}  // namespace quarnix::kit
