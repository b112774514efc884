/*
 * Assembles popups, overlays and whole screens from the kit's pieces. Each of the three frame
 * functions starts with Prepare, which switches the popup off and gives it a canvas, a backdrop
 * and a wrapper. It then lays out or fills the wrapper and returns the widget that takes the
 * caller's content.
 */
#include "scenes/kit/Popups.h"

#include "scenes/kit/Ornaments.h"

namespace quarnix::kit {
namespace {

constexpr float kDialogWidth = 984;
constexpr float kRibbonOverhang = 64;
constexpr float kRoomForRibbon = 104;
constexpr float kRoomForBackButton = 176;
/// The dimming covers the screen even from inside a page, or under something that is still popping in.
constexpr float kDimOverhang = 1200;

Ref<Image> DeepDim(Parent parent) {
  Ref<Image> dim = Dim(parent);
  dim->SetColor(kDeepDim);
  return dim;
}

// The object goes inactive before anything is built on it, and is still so on return. The backdrop
// is added before the wrapper, so that the content is drawn over it.
Ref<Widget> Prepare(SPopupMenu& popup, Ref<Image> (*backdrop)(Parent)) {
  popup.Object().SetActive(false);
  popup.canvas = AddCanvas(popup, kPopupOrder);
  backdrop(popup);
  Ref<Widget> wrapper = Group(popup, "Wrapper");
  popup.wrapper = &wrapper->Object();
  return wrapper;
}

// Anything but Hide is bound to DestroyWithAnimation, so callers must sort out None first.
void BindClosing(const ButtonParts& button, SPopupMenu& popup, Closing closing) {
  if (closing == Closing::Hide) {
    button->onClick.Add(&popup, &SPopupMenu::Hide);
  } else {
    button->onClick.Add(&popup, &SPopupMenu::DestroyWithAnimation);
  }
}

Plate TitleRibbon(Parent parent, std::string_view title, Tone tone) {
  Plate ribbon = Ribbon(parent, title, tone);
  // TitleOf finds the label by this name.
  Named(ribbon.label, "Title");
  return ribbon;
}

}  // namespace

Ref<Widget> FrameAsPopup(SPopupMenu& popup, std::string_view title, const PopupOptions& options) {
  const Plate dialog = Dialog(Prepare(popup, Dim), title, options);
  if (options.closing != Closing::None) BindClosing(CloseButton(dialog), popup, options.closing);
  return dialog;
}

Ref<Widget> FrameAsOverlay(SPopupMenu& popup) {
  Ref<Widget> body = Prepare(popup, DeepDim);
  body->layout = Layout::Column(kWideGap, Anchor::Centre, kMargin);
  return body;
}

Ref<Widget> FrameAsScreen(SPopupMenu& popup, std::string_view title, const PopupOptions& options) {
  const Ref<Widget> wrapper = Prepare(popup, Space);
  // The bottom padding of 176 keeps the column clear of the back button.
  wrapper->layout = Layout::Column(kGap, Anchor::Top, {kMargin, kMargin, kMargin, kRoomForBackButton});
  TitleRibbon(wrapper, title, options.tone);
  Ref<Widget> body = Column(wrapper, kGap, kFillParent, Anchor::Top);
  if (options.closing != Closing::None) BindClosing(BackButton(wrapper), popup, options.closing);
  return body;
}

// An overlay gets no ribbon, so the result is null unless its content holds a label of this name.
Ref<Label> TitleOf(const SPopupMenu& popup) {
  for (const Ref<Label>& label : popup.Object().GetAllInChildren<Label>()) {
    if (label->Object().Name() == "Title") return label;
  }
  return nullptr;
}

Ref<Canvas> Layer(Parent parent, std::string_view name, int order) {
  Ref<Canvas> canvas = AddCanvas(Pin(Group(parent, name), Anchor::Centre));
  canvas->SetSorting(true, order);
  return canvas;
}

Ref<Image> Dim(Parent parent) {
  // The negative inset pushes each edge 1200 past the parent's.
  Ref<Image> dim = Named(Pin(Art(parent, {}, kFillParent), Anchor::Centre, -kDimOverhang), "Backdrop");
  dim->mode = Image::Mode::Solid;
  dim->SetColor(kDim);
  dim->blocksTaps = true;
  return dim;
}

Plate Dialog(Parent parent, std::string_view title, const PopupOptions& options) {
  Plate dialog{Panel(parent, {.size = {kDialogWidth, options.tall ? kFill : kFit},
                              .margin = {0, kRibbonOverhang, 0, 0},
                              .share = {1, 0.84f}})};
  // The ribbon is 148 high and starts 64 above the panel, so it reaches 84 into it; a padding of
  // 104 leaves 20 before the content.
  dialog->layout.padding.top = kRoomForRibbon;
  const Plate ribbon = Pin(TitleRibbon(dialog, title, options.tone), Anchor::Top, {0, -kRibbonOverhang});
  ribbon->SetWidth(760);
  dialog.label = ribbon.label;
  return dialog;
}

}  // namespace quarnix::kit
