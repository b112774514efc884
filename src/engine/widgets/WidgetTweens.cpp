/*
 * Starts tweens of a widget's place, size, colour and alpha by pairing each getter with its setter
 * in one shared template.
 */
#include "engine/widgets/WidgetTweens.h"

namespace quarnix {
namespace {

template <class T, class Getter>
TweenHandle TweenWidget(Widget& widget, TweenProperty property, Getter get, void (Widget::*set)(T),
                        std::optional<T> from, T to, TweenOptions options) {
  // Both closures hold the widget by reference, so it has to outlive their last call. Without
  // `from`, the getter is read when the tween asks for its start, not here. A `from` of 0 still
  // counts as given, because the test is whether the optional holds a value.
  return Tween(
      widget.Object(), property, [&widget, get, from] { return from ? *from : (widget.*get)(); }, to,
      [&widget, set](T value) { (widget.*set)(value); }, std::move(options));
}

}  // namespace

TweenHandle TweenPlace(Widget& widget, std::optional<Vec2> from, Vec2 to, TweenOptions options) {
  return TweenWidget(widget, TweenProperty::Position, &Widget::Place, &Widget::SetPlace, from, to,
                     std::move(options));
}

TweenHandle TweenSize(Widget& widget, std::optional<Vec2> from, Vec2 to, TweenOptions options) {
  return TweenWidget(widget, TweenProperty::Size, &Widget::Size, &Widget::SetSize, from, to,
                     std::move(options));
}

TweenHandle TweenColor(Widget& widget, std::optional<Color> from, Color to, TweenOptions options) {
  return TweenWidget(widget, TweenProperty::Color, &Widget::GetColor, &Widget::SetColor, from, to,
                     std::move(options));
}

TweenHandle TweenAlpha(Widget& widget, std::optional<float> from, float to, TweenOptions options) {
  return TweenWidget(widget, TweenProperty::Alpha, &Widget::Alpha, &Widget::SetAlpha, from, to,
                     std::move(options));
}

}  // namespace quarnix
