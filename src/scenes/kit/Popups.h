#pragma once

#include "engine/widgets/Canvas.h"
#include "scenes/kit/Buttons.h"
#include "ui/popup/SPopupMenu.h"

namespace quarnix::kit {

/// What the close or back button does. With None there is no such button, and the template adds its own.
enum class Closing : std::uint8_t { Destroy, Hide, None };

struct PopupOptions {
  Tone tone = Tone::Primary;
  Closing closing = Closing::Destroy;
  /// A tall popup takes most of the screen's height, so that a list in it can fill what is left.
  bool tall = false;
};

/// A popup, switched off until it is displayed, and the column that its content goes into.
template <class T>
struct Framed {
  Ref<T> popup;
  Ref<Widget> body;
};

Ref<Widget> FrameAsPopup(SPopupMenu& popup, std::string_view title, const PopupOptions& options);
Ref<Widget> FrameAsOverlay(SPopupMenu& popup);
Ref<Widget> FrameAsScreen(SPopupMenu& popup, std::string_view title, const PopupOptions& options);

/// A panel under a ribbon, over the dimmed screen.
template <class T>
Framed<T> Popup(Scene& scene, std::string_view title, const PopupOptions& options = {}) {
  const Ref<T> popup = scene.Create(std::string(title) + " popup").Add<T>();
  return {popup, FrameAsPopup(*popup, title, options)};
}

/// Content straight on the dimmed screen, with no panel and no close button.
template <class T>
Framed<T> Overlay(Scene& scene, std::string_view name) {
  const Ref<T> popup = scene.Create(std::string(name)).Add<T>();
  return {popup, FrameAsOverlay(*popup)};
}

/// A whole screen in space, with a ribbon at the top and a back button under the content.
template <class T>
Framed<T> Screen(Scene& scene, std::string_view title, const PopupOptions& options = {}) {
  const Ref<T> popup = scene.Create(std::string(title) + " screen").Add<T>();
  return {popup, FrameAsScreen(*popup, title, options)};
}

/// The label on the ribbon of a popup or screen, for a title that changes.
Ref<Label> TitleOf(const SPopupMenu& popup);

// The pieces of a popup, for what is not an SPopupMenu.
/// A canvas that fills the screen. Under another canvas it is lifted to its own order.
Ref<Canvas> Layer(Parent parent, std::string_view name, int order = kPopupOrder);
Ref<Image> Dim(Parent parent);
/// A panel under a ribbon.
Plate Dialog(Parent parent, std::string_view title, const PopupOptions& options = {});

}  // namespace quarnix::kit
