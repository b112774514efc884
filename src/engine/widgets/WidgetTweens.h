#pragma once

#include "engine/tween/Tween.h"
#include "engine/widgets/Widget.h"

namespace quarnix {

// Without `from`, these start from the value that the widget has when the delay is over. Scale, roll and
// offset are tweened on the widget's object, with TweenScale, TweenRoll and TweenLocalPosition.
TweenHandle TweenPlace(Widget& widget, std::optional<Vec2> from, Vec2 to, TweenOptions options);
TweenHandle TweenSize(Widget& widget, std::optional<Vec2> from, Vec2 to, TweenOptions options);
TweenHandle TweenColor(Widget& widget, std::optional<Color> from, Color to, TweenOptions options);
TweenHandle TweenAlpha(Widget& widget, std::optional<float> from, float to, TweenOptions options);

}  // namespace quarnix
