#pragma once

#include "engine/widgets/Image.h"
#include "engine/widgets/Slider.h"
#include "scenes/kit/Texts.h"

namespace quarnix::kit {

/// A picture at its own size, or inside the box.
Ref<Image> Art(Parent parent, Picture picture, const Box& box = {});
Ref<Image> Icon(Parent parent, Picture picture = {}, float size = kSmallIcon);
Ref<Image> Rule(Parent parent);

// Each of these is a padded column that wraps its children. `AsRow` makes it a row.
/// The frame of a popup, or of one part of a page.
Ref<Image> Panel(Parent parent, const Box& box = kWide);
/// A raised plate: a row of a list, an offer, a skill.
Ref<Image> Card(Parent parent, Tone tone = Tone::Panel, const Box& box = kWide);
/// A dark hollow in a panel.
Ref<Image> Well(Parent parent, const Box& box = kWide);
/// A hollow in a card of that tone.
Ref<Image> Well(Parent parent, Tone tone, const Box& box = kWide);
/// A see-through dark plate that keeps text readable over the arena or over art.
Ref<Image> Shade(Parent parent, const Box& box = {});
Ref<Image> AsRow(Ref<Image> surface, Anchor align = Anchor::Centre);

/// A background, with the picture and the words on it.
struct Plate : Ref<Image> {
  Ref<Image> icon;
  Ref<Label> label;
};

/// The square of an item, a reward or a skill. Its label is the amount or level, in the lower right corner.
Plate Tile(Parent parent, Tone tone = Tone::Muted, float size = kMediumTile, Picture icon = {});
/// The hollow where a tile may go.
Ref<Image> Slot(Parent parent, float size = kMediumTile);
/// The bright outline of a chosen tile or card. It starts hidden.
Ref<Image> Highlight(Parent parent);
/// A dark veil with a mark, over a tile or card that is claimed or locked. It starts hidden.
Ref<Image> Veil(Parent parent, Picture mark = "icons/check");

Plate Ribbon(Parent parent, std::string_view text, Tone tone = Tone::Primary);
/// A small pill: "New", "Lv.4".
Plate Chip(Parent parent, std::string_view text, Tone tone = Tone::Danger);
/// A chip on its parent's upper right corner.
Plate Sticker(Parent parent, std::string_view text, Tone tone = Tone::Danger);
/// An icon and a number side by side, with nothing behind them.
Plate Amount(Parent parent, Picture icon, std::string_view text = {}, const TextStyle& style = kStrong);
/// An icon on the end of a dark pill that holds a number: a balance, a stat, a countdown.
Plate Counter(Parent parent, Picture icon, std::string_view text = {});
/// A speech bubble above its parent, over everything else. It is a column and starts hidden.
Ref<Image> Tooltip(Parent parent, float width = 480);

struct Gauge : Ref<Slider> {
  Ref<Label> label;
};

inline constexpr float kThinBar = 28, kThickBar = 48;

Gauge Bar(Parent parent, Tone tone = Tone::Confirm, const Box& box = {.size = {kFill, kThickBar}});

}  // namespace quarnix::kit
