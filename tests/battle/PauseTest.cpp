/*
 * Taps through a run to check that the pause screen and other popups take turns. Game time is the
 * witness: it must stand while a popup holds it and run at full scale afterwards.
 */
#include "support/RunTest.h"

namespace quarnix {
namespace {

using PauseTest = RunTest;

TEST_F(PauseTest, DoesNotSlipInUnderAPopupThatWaitsForItsTurn) {
  StartRun();
  Wait(2);
  // Both taps are queued before another frame runs, so the pause is asked for while the first
  // popup is still on its way.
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

TEST_F(PauseTest, HoldsALevelUpOfItsFrameUntilTheResumeWithTimeStanding) {
  PatchTable("gameplay_config", R"({"bonusUpgradeRate":0,"bonusUpgradeRateSpecial":0})");
  SetEmptyTimeline();
  StartRun();
  Wait(1);
  Tap("PauseButton");
  const double pausedAt = GetTime().Now();
  // The hero levels up later in the frame of the tap.
  GetMessageManager().SendMessage({YuxoMessageType::OnPlayerLevelUp});
  Wait(1);
  Expect("Paused");
  ExpectNo("Choose a skill");
  Tap("Resume");
  WaitFor("Choose a skill");
  ExpectNo("Paused");
  // The clock may not move at all between the pause and the menu, hence the exact comparison.
  EXPECT_EQ(GetTime().Now(), pausedAt);
  Tap("SkillCard1");
  Wait(1);
  ExpectNo("Choose a skill");
  EXPECT_EQ(GetTime().Scale(), 1);
  EXPECT_GT(GetTime().Now(), pausedAt);
}

}  // namespace
}  // namespace quarnix
