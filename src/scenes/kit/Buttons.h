#pragma once

#include "engine/widgets/Button.h"
#include "scenes/kit/Surfaces.h"

namespace quarnix::kit {

enum class ButtonSize : std::uint8_t { Small, Medium, Large };

/// A button with its parts. It clicks when tapped, turns grey while not interactable, and its object is named
/// for its text until it is given a better name.
struct ButtonParts : Ref<quarnix::Button> {
  Ref<Image> face, icon;
  Ref<Label> label;
  /// Only of a price button.
  Ref<Label> price;
};

ButtonParts Button(Parent parent, std::string_view text, Tone tone = Tone::Primary,
                   ButtonSize size = ButtonSize::Medium);
/// An icon and a text side by side.
ButtonParts IconTextButton(Parent parent, Picture icon, std::string_view text, Tone tone = Tone::Neutral,
                           ButtonSize size = ButtonSize::Medium);
/// The currency's icon and the price, under the text if there is one.
ButtonParts PriceButton(Parent parent, std::string_view text, Picture currency, Tone tone = Tone::Primary,
                        ButtonSize size = ButtonSize::Medium);
/// For what an ad pays.
ButtonParts AdButton(Parent parent, std::string_view text = "Free", ButtonSize size = ButtonSize::Medium);
/// A square with an icon.
ButtonParts IconButton(Parent parent, std::string_view name, Picture icon, Tone tone = Tone::Neutral,
                       float size = 104);
/// A large icon over a caption: the way into a feature.
ButtonParts MenuButton(Parent parent, std::string_view caption, Picture icon, Tone tone = Tone::Panel);
/// Named "Close", on the upper right corner of a panel.
ButtonParts CloseButton(Parent panel);
/// Named "Back", in the lower left corner of a screen.
ButtonParts BackButton(Parent screen);

/// Makes a tile, a card or any other piece a button that clicks.
Ref<quarnix::Button> Tappable(ObjectHandle piece, std::string_view name);

struct TabParts : ButtonParts {
  /// Show it while the tab is the chosen one.
  Ref<Image> chosen;
};

/// The hollow row that tabs share evenly.
Ref<Image> TabBar(Parent parent);
TabParts Tab(Parent bar, std::string_view text, bool chosen = false);

/// An on and off switch.
Ref<Toggle> Switch(Parent parent, std::string_view name);

}  // namespace quarnix::kit
