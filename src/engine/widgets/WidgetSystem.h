#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/widgets/PointerRouter.h"
#include "engine/widgets/Widget.h"

namespace quarnix {

class Display;

struct ShownWidget {
  Widget* widget = nullptr;
  Appearance appearance;

  /// Whether the pixel lies on the part of the widget that no mask hides, or within `margin` of it.
  bool Contains(Vec2 pixel, Vec2 margin = Vec2(0)) const;
};

/// Paints the canvases that are shown and hands input to their widgets. It lays them out only when a picture
/// or a hit is needed, and never looks at a hidden one.
class WidgetSystem {
 public:
  explicit WidgetSystem(const Display& display) : display_(display) {}

  /// Before the frame's input. Where the display shows every frame, it keeps what it shows now, which is the
  /// last frame if that was shown. A player taps what they saw, and the input of a frame comes in while the
  /// one before is being made, so on a slow machine that is what the display showed before the last frame.
  void BeginFrame(bool lastFrameShown);
  void Handle(const InputEvent& event);
  /// Lifts every finger without a click and lets go of every key.
  void CancelInput();
  void Draw(DrawList& list);

  Vec2 ScreenSize() const;
  int FingersDown() const { return router_.FingersDown(); }
  bool IsPressing(const SceneObject& object) const { return router_.IsPressing(object); }
  /// Where the held direction keys point, with y up: a unit vector or zero.
  Vec2 KeyDirection() const;
  SceneObject* Selected() const { return router_.Selected(); }
  void Select(SceneObject* object) { router_.Select(object); }

  /// Lays out everything that is shown and lists it in painting order. The list holds until anything changes.
  std::span<const ShownWidget> LayOut();
  /// The widget that a finger at this pixel would land on.
  Widget* HitAt(Vec2 pixel) { return HitAmong(LayOut(), pixel); }
  static Widget* HitAmong(std::span<const ShownWidget> shown, Vec2 pixel);
  /// The widget that a finger coming down at this pixel presses: the one that the player saw there, if it
  /// still takes taps and nothing that has come since covers it, or else the one there now. After a click of
  /// the frame, the finger was aimed at the screen before it, whatever the click opened over it.
  Widget* PressedAt(Vec2 pixel, bool afterClick = false);
  /// Keeps what is shown as a click comes, for the fingers that come down after it in the same frame.
  void KeepShownBeforeClick();
  /// Whether the widget is shown and takes taps.
  bool TakesTaps(const Widget& widget);
  /// Whether a press still to come may be aimed at a frame that showed the widget taking taps, in colour. Of
  /// use to what gives up of its own accord, as an offer that runs out: it greys itself and waits for this to
  /// pass, so that a tap on what the player saw still open is taken.
  bool MayYetBeTapped(const Widget& widget) const;
  /// Whether a finger lifted at this pixel taps the widget that it pressed: that still takes taps, and
  /// nothing of another layer, such as a popup that a tap of the same frame opened, has come over the pixel
  /// since.
  bool TapsAt(const Widget& pressed, Vec2 pixel);

 private:
  friend class Canvas;

  /// A tree of widgets that is sorted as one.
  struct Layer {
    Widget* top = nullptr;
    int order = 0;
    float distance = 0;
    size_t arrival = 0;
  };

  void Show(Canvas& canvas) { canvases_.push_back(&canvas); }
  void Hide(Canvas& canvas) { std::erase(canvases_, &canvas); }
  void AddLayer(Canvas& canvas);
  Appearance AppearanceOf(Widget& widget) const;
  static void Inherit(Appearance& appearance, const Widget& widget);
  static Appearance Within(Appearance parent, const Widget& widget);
  void Collect(Widget& widget, Appearance appearance);

  struct SeenWidget {
    Ref<Widget> widget;
    Appearance appearance;
  };

  /// The widget that holds the canvas that it is sorted with.
  static const Widget& LayerOf(const Widget& widget);

  const Display& display_;
  /// A frame's widgets, and the size of the screen that they were laid out on.
  struct SeenFrame {
    std::vector<SeenWidget> widgets;
    Vec2 screenSize{0};
  };
  /// What the display shows, what it showed a frame before, what the last frame painted, and what was shown
  /// as this frame's click came.
  SeenFrame seen_, seenBefore_, drawn_, beforeClick_;
  PointerRouter router_{*this};
  std::array<bool, 4> heldDirections_{};
  /// In the order in which they were shown.
  std::vector<Canvas*> canvases_;
  std::vector<Layer> layers_;
  std::vector<ShownWidget> shown_;
};

/// The widget system of the running application.
WidgetSystem& GetWidgets();

}  // namespace quarnix
