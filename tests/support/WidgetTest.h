#pragma once

#include "engine/widgets/Inspection.h"
#include "engine/widgets/WidgetSystem.h"
#include "engine/widgets/Widgets.h"
#include "support/EngineTest.h"

namespace quarnix {

/// An empty canvas on a screen of the design's size, and a finger to use on it.
class WidgetTest : public EngineTest {
 protected:
  using Phase = PointerInput::Phase;

  using EngineTest::EngineTest;

  void Touch(Phase phase, Vec2 pixel, int finger = 0) {
    input.Push(PointerInput{phase, finger, pixel});
    Frame();
  }

  void Tap(Vec2 pixel) {
    Touch(Phase::Down, pixel);
    Touch(Phase::Up, pixel);
  }

  void Tap(ObjectHandle object) { Tap(Widget::Of(*object).ScreenRect().Centre()); }

  /// Moves for ten frames, rests for `restSeconds` and lets go.
  void Drag(Vec2 from, Vec2 by, double restSeconds = 0) {
    Touch(Phase::Down, from);
    for (int step = 1; step <= 10; ++step) Touch(Phase::Move, from + by * (float(step) / 10));
    Wait(restSeconds);
    Touch(Phase::Up, from + by);
  }

  Ref<Canvas> canvas = AddCanvas(Create("Canvas"));
};

}  // namespace quarnix
