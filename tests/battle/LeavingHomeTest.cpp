/*
 * Opens a popup just after a trial is chosen, while home is being left, and checks that no button
 * takes taps and that the popup is gone when the run begins.
 */
#include "services/settings/SettingController.h"
#include "support/RunTest.h"
#include "ui/popup/SPopupMenu.h"

namespace quarnix {
namespace {

using LeavingHomeTest = RunTest;

TEST_F(LeavingHomeTest, APopupThatOpensUnderTheIrisTakesNoTapsAndDoesNotReachTheRun) {
  PatchSave(R"({"firstTimeOpen":true})");
  LaunchIntoMain();
  Wait(2);
  Events().OnTrialBattleClicked();
  GameInstance().settingController->SpawnPopup();
  Wait(0.3);
  ASSERT_EQ(Active<SPopupMenu>().size(), 1);
  EXPECT_TRUE(Screen::Buttons().empty());

  WaitFor("Drag anywhere");
  EXPECT_TRUE(Active<SPopupMenu>().empty());
}

}  // namespace
}  // namespace quarnix
