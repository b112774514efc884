/*
 * Builds the buttons, tabs and switch of the kit from toned pictures, letterings and sizes. Each
 * button goes through Tappable, which makes the piece clickable and adds the click sound, and
 * comes back as ButtonParts with handles to what was built. Handles of parts that a button lacks
 * stay empty, so look at `label`, `icon` or `price` before using it on a button of unknown kind.
 * The special buttons start from a simpler one and then change or place its parts.
 */
#include "scenes/kit/Buttons.h"

#include "ui/SGameUI.h"

namespace quarnix::kit {
namespace {

struct Metrics {
  Vec2 minSize;
  Insets padding;
  Lettering lettering;
  /// For either line of a button that has two.
  Lettering twoLines;
  float detailScale;
};

// Indexed by the value of ButtonSize, so the rows must stay in the order Small, Medium, Large.
constexpr Metrics kMetrics[] = {
    {{200, 96}, {24, 6, 24, 22}, kStrong, kSmall, 0.8f},
    {{340, 128}, {36, 8, 36, 28}, kHeading, kStrong, 1},
    {{480, 176}, {48, 10, 48, 34}, kTitle, kHeading, 1.2f},
};

const Metrics& MetricsOf(ButtonSize size) { return kMetrics[int(size)]; }

ButtonParts WithFace(const Ref<Image>& face, std::string_view name) {
  ButtonParts button{Tappable(face, name)};
  button.face = face;
  return button;
}

ButtonParts Blank(Parent parent, std::string_view name, Tone tone, const Metrics& metrics) {
  const Ref<Image> face = Art(parent, PictureOf(Shape::Button, tone), {.minSize = metrics.minSize});
  face->layout = Layout::Column(0, Anchor::Centre, metrics.padding);
  face->detailScale = metrics.detailScale;
  return WithFace(face, name);
}

/// One side of a switch: a coloured track with its word, and the knob at the other end.
Ref<Image> SwitchSide(Parent parent, std::string_view word, Tone tone, Anchor wordAt, Anchor knobAt) {
  Ref<Image> side = Art(parent, PictureOf(Shape::Tag, tone), {.size = Vec2(kFill), .margin = {0, kTightGap}});
  side->detailScale = 1.3f;
  Pin(Text(side, word, kSmall), wordAt, {28, 0, 28, 6});
  Pin(Icon(side, "kit/knob", 88), knobAt, -4);
  return side;
}

}  // namespace

Ref<quarnix::Button> Tappable(ObjectHandle piece, std::string_view name) {
  piece->SetName(std::string(name));
  Ref<quarnix::Button> button = MakeButton(piece);
  // A caller that later uses `onClick.Set` drops this sound, while one that uses `Add` keeps it.
  button->onClick.Add(button, PlayClickSound);
  return button;
}

ButtonParts Button(Parent parent, std::string_view text, Tone tone, ButtonSize size) {
  ButtonParts button = Blank(parent, text, tone, MetricsOf(size));
  button.label = Text(button, text, MetricsOf(size).lettering);
  return button;
}

ButtonParts IconTextButton(Parent parent, Picture icon, std::string_view text, Tone tone, ButtonSize size) {
  ButtonParts button = Blank(parent, text, tone, MetricsOf(size));
  const Plate content = Amount(button, icon, text, MetricsOf(size).lettering);
  button.icon = content.icon;
  button.label = content.label;
  return button;
}

ButtonParts PriceButton(Parent parent, std::string_view text, Picture currency, Tone tone, ButtonSize size) {
  const Metrics& metrics = MetricsOf(size);
  // Without a text the price stands alone and takes the larger lettering: kHeading on a medium
  // button, against kStrong for each of two lines.
  const Lettering& lettering = text.empty() ? metrics.lettering : metrics.twoLines;
  // An empty text would leave the object without a name, so it is called "Buy".
  ButtonParts button = Blank(parent, text.empty() ? "Buy" : text, tone, metrics);
  if (!text.empty()) button.label = Text(button, text, lettering, {.margin = {0, 6, 0, 0}});
  const Plate cost = Amount(button, currency, {}, lettering);
  button.icon = cost.icon;
  button.price = cost.label;
  return button;
}

ButtonParts AdButton(Parent parent, std::string_view text, ButtonSize size) {
  return IconTextButton(parent, "icons/ad_video", text, Tone::Confirm, size);
}

ButtonParts IconButton(Parent parent, std::string_view name, Picture icon, Tone tone, float size) {
  ButtonParts button = WithFace(Art(parent, PictureOf(Shape::Button, tone), Square(size)), name);
  // Scales the picture's detail down with the button but never up: 0.8125 at the default size of
  // 104, 0.75 for the close button's 96, and 1 from 128 on.
  button.face->detailScale = std::min(size / 128, 1.0f);
  button.icon = Art(button, icon, {.offset = {0, size * 0.07f}, .size = Vec2(size * 0.62f)});
  return button;
}

ButtonParts MenuButton(Parent parent, std::string_view caption, Picture icon, Tone tone) {
  ButtonParts button = IconButton(parent, caption, icon, tone, 144);
  // Replaces what IconButton worked out for 144, an icon of about 89 raised by about 10, to make
  // room for the caption.
  button.icon->SetSize(Vec2(120));
  button.icon->SetOffset({0, 20});
  // Floating and 184 wide, so a caption may run 20 past either side of the 144 button.
  button.label = Text(button, caption, kSmall,
                      {.anchor = Anchor::Bottom, .offset = {0, -10}, .size = {184, kFit}, .floating = true});
  return button;
}

ButtonParts CloseButton(Parent panel) {
  return Pin(IconButton(panel, "Close", "icons/close", Tone::Danger, 96), Anchor::TopRight, {-16, -28});
}

ButtonParts BackButton(Parent screen) {
  return Pin(IconButton(screen, "Back", "icons/back", Tone::Neutral, 128), Anchor::BottomLeft, kMargin);
}

Ref<Image> TabBar(Parent parent) {
  Ref<Image> bar = Well(parent);
  bar->layout = Layout::Row(kTightGap, Anchor::Centre, kTightGap);
  return bar;
}

TabParts Tab(Parent bar, std::string_view text, bool chosen) {
  TabParts tab{WithFace(Art(bar, PictureOf(Shape::Button, Tone::Panel), {.size = {kFill, 104}}), text)};
  // The order matters: the chosen picture covers the face, and the label is added after it so that
  // it shows in both states.
  tab.chosen = Art(tab, PictureOf(Shape::Button, Tone::Neutral), kFillParent);
  tab.chosen->SetVisible(chosen);
  tab.face->detailScale = tab.chosen->detailScale = 0.8f;
  tab.label = Text(tab, text, kStrong, {.margin = {kGap, 0, kGap, 16}});
  return tab;
}

Ref<Toggle> Switch(Parent parent, std::string_view name) {
  Ref<Toggle> toggle = Attach<Toggle>(Group(parent, name, {.size = {192, 88}}));
  toggle->onMark = SwitchSide(toggle, "On", Tone::Confirm, Anchor::Left, Anchor::Right);
  toggle->offMark = SwitchSide(toggle, "Off", Tone::Panel, Anchor::Right, Anchor::Left);
  // A toggle does not go through Tappable, so the sound is added here.
  toggle->onClick.Add(toggle, PlayClickSound);
  return toggle;
}

}  // namespace quarnix::kit
