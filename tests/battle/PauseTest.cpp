#include "support/RunTest.h"

namespace quarnix {
namespace {

using PauseTest = RunTest;

TEST_F(PauseTest, DoesNotSlipInUnderAPopupThatWaitsForItsTurn) {
  StartRun();
  Wait(2);
  for (const Vec2 point : {Screen::Locate("SuggestionButton"), Screen::Locate("PauseButton")}) {
    input.Push(PointerInput{PointerInput::Phase::Down, 0, point});
    input.Push(PointerInput{PointerInput::Phase::Up, 0, point});
  }
  Wait(1);
  Tap("Close");
  Wait(1);
  ExpectNo("Paused");
  EXPECT_EQ(GetTime().Scale(), 1);
}

}  // namespace
}  // namespace quarnix
