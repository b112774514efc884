/*
 * Drives the home screen by taps and events and reads back the page, the texts and the messages
 * that it sends. The fixture subscribes a counter to the play and resume messages, so a test can
 * tell whether a run really started. Most steps change the save first and then raise the event
 * that makes the screen look at it again.
 */
#include "core/StateMachine.h"
#include "data/SDataFactory.h"
#include "scenes/kit/Kit.h"
#include "support/HomeTest.h"
#include "ui/home/SGameStartUI.h"
#include "ui/home/TopBar.h"

namespace quarnix {
namespace {

// Both kinds of message raise the same count, so a refused play that still sent one would show up
// in the resume test as 2.
struct RunStarts : Trackable, IMessageHandle {
  void Handle(const Message&) override { ++count; }
  int count = 0;
};

class HomeScreenTest : public HomeTest {
 protected:
  HomeScreenTest() {
    GetMessageManager().AddSubcriber(
        {YuxoMessageType::OnPlayButtonClicked, YuxoMessageType::OnResumeButtonClicked}, &runs);
    // A plain popup titled "Energy", which the tests recognise by that text.
    home.ui->popupEnergy = [](Scene& scene) { return kit::Popup<SPopupMenu>(scene, "Energy").popup; };
  }

  std::string Page() const { return home.ui->stateMachine->CurrentState()->Name(); }
  // The save changes before the event goes out, so listeners that read it find the function
  // available.
  static void Unlock(FunctionType function) {
    Save().functionLockSateData.SetFunctionState(function, LockState::Available);
    Events().OnFunctionUnlocked(function);
  }

  RunStarts runs;
};

TEST_F(HomeScreenTest, ATabOpensOnceItsFunctionIsUnlocked) {
  const kit::ButtonParts shop = home.TabOf(FunctionType::Shop).button;
  Tap(shop);
  EXPECT_EQ(Page(), "Main");

  Unlock(FunctionType::Shop);
  EXPECT_EQ(shop.icon->GetPicture().Name(), "icons/tab_shop");
  Tap(shop);
  EXPECT_EQ(Page(), "Shop");
  EXPECT_TRUE(home.tickets->IsVisible());
  EXPECT_FALSE(home.energy->IsVisible());

  Unlock(FunctionType::Hero);
  Events().ActiveNavButton(-1);
  EXPECT_EQ(Page(), "Hero");
  EXPECT_TRUE(home.energy->IsVisible());
  Events().ActiveNavButton(7);
  EXPECT_EQ(Page(), "Shop");
}

TEST_F(HomeScreenTest, OneRunIsPaidForHoweverOftenPlayIsTapped) {
  DataController().SetEnegy(12);
  Tap(home.playButton);
  Tap(home.playButton);
  // Calls the start directly, past the button, so blocking taps alone would not be enough. One
  // payment takes 12 to 7; a second would leave 2.
  home.ui->StartPlaying();
  EXPECT_TRUE(Shows("7/30"));
  Wait(1.4);
  EXPECT_EQ(runs.count, 0);
  Wait(1);
  EXPECT_EQ(runs.count, 1);
}

TEST_F(HomeScreenTest, TooLittleEnergyForAChallengeOffersMoreAndResumingIsFree) {
  GameInstance().isChallengeMode = true;
  // 9 would pay for the ordinary run above, which costs 5, but not for a challenge.
  DataController().SetEnegy(9);
  Tap(home.playButton);
  Wait(1);
  EXPECT_TRUE(Shows("Energy"));
  EXPECT_TRUE(Shows("Not enough energy"));

  Events().OnResumeBattleClicked();
  Wait(2);
  EXPECT_EQ(runs.count, 1);
  EXPECT_EQ(DataController().Enegy(), 9);
}

TEST_F(HomeScreenTest, TheLevelBarReplaysAGainLevelByLevel) {
  auto& bar = *home.levelBar->Object().Get<SPlayerInfoDisplayer>();
  Save().playerData.level = 5;
  DataController().SetUserExp(20);
  // The bar starts from 50 experience at level 3 while the save already holds 20 at level 5, so it
  // must pass through level 4 on the way.
  Save().playerInfoData = {50, 3, true};
  bar.UpdatePlayerData();
  Events().OnExpCountAnimationTriggered(50, 3);

  Wait(1.2);
  EXPECT_EQ(bar.level->Text(), "3");
  Wait(0.35);
  EXPECT_EQ(bar.level->Text(), "4");
  EXPECT_NEAR(bar.expGause->Fraction(), 0.5, 0.1);
  Wait(0.8);
  EXPECT_EQ(bar.level->Text(), "5");
  EXPECT_EQ(bar.expGause->Value(), 20);
  // At level 5 the full gauge is what level 6 requires.
  EXPECT_EQ(bar.expGause->MaxValue(), DataFactory().GetRequiredUserLevelExp(6));
}

}  // namespace
}  // namespace quarnix
