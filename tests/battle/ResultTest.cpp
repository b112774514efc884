#include "battle/arena/ThemeController.h"
#include "battle/screens/ResultScreens.h"
#include "battle/screens/SResurrectionPopup.h"
#include "data/SDataFactory.h"
#include "engine/widgets/Label.h"
#include "progression/locks/FunctionLockController.h"
#include "support/KillAfterEachFile.h"
#include "support/RunTest.h"
#include "ui/reward/SCollectibleAppearance.h"

namespace quarnix {
namespace {

class ResultTest : public RunTest {
 protected:
  void Win() {
    Events().OnChapterFinishByCheat();
    Wait(3);
  }
  void LoseAfter(int seconds) {
    Run().currentTotalSeconds = seconds;
    GetMessageManager().SendMessage({YuxoMessageType::OnPlayerDie});
    Wait(4);
  }
  static void Select(int chapter) { GameInstance().themeController->selectingChapter = chapter; }
};

TEST_F(ResultTest, OnlyTheLatestChapterUnlocksTheNext) {
  for (const auto& [won, unlocked] : {std::pair(3, 4), std::pair(2, 3)}) {
    KillIfRunning();
    StartRun({.chapter = 3});
    Select(won);
    Win();
    EXPECT_EQ(Save().lastestUnlockedChapter, unlocked);
    EXPECT_EQ(Run().UserExp(), int(DataFactory().GetUserLevelExpReward(won)));
  }
}

TEST_F(ResultTest, ALossEarnsByItsMinutesAndOpensTheShopFromFiveOn) {
  StartRun();
  LoseAfter(298);
  EXPECT_TRUE(IsFunctionAvailable(FunctionType::Talent));
  EXPECT_FALSE(IsFunctionAvailable(FunctionType::Shop));
  EXPECT_EQ(Run().UserExp(), int(DataFactory().GetUserLevelExpReward(1)) *
                                 DataFactory().GetRewardPercentageByMinutes(4) / 100);
  Expect("Claim");
  Expect("Rewards");

  Kill();
  StartRun();
  LoseAfter(299);
  EXPECT_TRUE(IsFunctionAvailable(FunctionType::Shop));

  Kill();
  StartRun();
  LoseAfter(5);
  Expect("Go home");
  // Nothing was earned, so there is no panel to show it in.
  ExpectNo("Rewards");
}

TEST_F(ResultTest, ARunPaysOnce) {
  StartRun();
  const int coins = DataController().Coin();
  Run().SetCollectingCoins(100);
  Win();
  EXPECT_EQ(DataController().Coin(), coins + 100);
  const Ref<SGameWinUI> screen = Active<SGameWinUI>().front();
  Tap("TripleCoins");
  ASSERT_TRUE(WaitUntil([&] { return DataController().Coin() != coins + 100; }, 10));
  screen->ReturnToMain();
  screen->WatchAdsAndGetExtraRewards();
  ASSERT_TRUE(WaitUntil([&] { return !screen; }, 10));
  EXPECT_EQ(DataController().Coin(), coins + 300);
}

// The result lists the run's items that the bag takes, and no other.
TEST_F(ResultTest, TheResultListsOnlyTheItemsThatTheBagTakes) {
  for (const bool won : {true, false}) {
    int tiles[2] = {};
    for (const std::size_t room : {3, 1}) {
      SCOPED_TRACE(testing::Message() << (won ? "won" : "lost") << ", room for " << room);
      KillIfRunning();
      StartRun();
      EquipmentList& bag = Save().equipments.collection;
      bag.clear();
      while (bag.size() < EquipmentCollection::kMostItems - room)
        bag.push_back(std::make_shared<Equipment>(EquipmentType::MarsBelt, 1, 1));
      for (int i = 0; i < 3; ++i)
        Run().reward.equipments.push_back(std::make_shared<Equipment>(EquipmentType::MarsBoots, 1, 2));
      won ? Win() : LoseAfter(130);
      const Ref<SGameWinUI> screen = Active<SGameWinUI>().front();
      tiles[room == 1] = screen->rewardContainer->Count();
      EXPECT_EQ(bag.size(), EquipmentCollection::kMostItems);
      EXPECT_EQ(Run().reward.equipments.size(), room);
    }
    EXPECT_EQ(tiles[0] - tiles[1], 2) << (won ? "won" : "lost");
  }
}

// The death is shown before the result, and a game ended while it shows keeps the run's pay-out, once.
TEST_F(ResultTest, ALossIsPaidAtTheDeathOnceHoweverTheGameEnds) {
  for (const bool killedInTheDeath : {true, false}) {
    KillIfRunning();
    StartRun();
    const int coins = DataController().Coin();
    Run().SetCollectingCoins(100);
    Run().currentTotalSeconds = 130;
    // Saved for resuming before the death.
    GameInstance().isSavingAvailable = true;
    Background();
    Foreground();
    ASSERT_TRUE(SGameInstance::IsGameStateDataSaved());
    GetMessageManager().SendMessage({YuxoMessageType::OnPlayerDie});
    Wait(0.5);
    ExpectNo("Defeated");
    EXPECT_EQ(DataController().Coin(), coins + 100);
    if (!killedInTheDeath) {
      WaitFor("Claim");
      EXPECT_EQ(DataController().Coin(), coins + 100);
    }
    Background();
    Kill();

    LaunchIntoMain();
    Wait(2);
    ExpectNo("Battle in progress");
    EXPECT_EQ(DataController().Coin(), coins + 100) << killedInTheDeath;
  }
}

// The game may die between any two of the files that the end of a run writes. It comes back with all of the
// end in the save, or with none of it and the run as it was, offered again if it was resumable: never with a
// chapter, a trial or a count that was not paid for, nor with a pay-out that can be won again, and every
// account level that the run gained is still to be paid.
TEST_F(ResultTest, ARunEndsInOneWrite) {
  struct Case {
    bool won, resumable;
  };
  for (const auto [won, resumable] :
       {Case{true, true}, Case{true, false}, Case{false, true}, Case{false, false}}) {
    const auto progress = [] {
      const GameData& save = Save();
      return std::tuple(save.lastestUnlockedChapter, save.lastestUnlockedTrial, DataController().Gem(),
                        save.achievementData.currentNumberProgressAchievement);
    };
    int coins = 0, payOut = 0;
    decltype(progress()) before;
    KillAfterEachFile(
        *this,
        [&] {
          StartRun({.chapter = 2});
          // The newest trial, whose prize is paid with the win.
          GameInstance().trialLevel = 1;
          Save().lastestUnlockedTrial = 4;
          Run().SetCollectingCoins(100);
          Run().totalDefeatedAliens = 7;
          Run().currentTotalSeconds = 130;
          // A point short of the next account level.
          DataController().SetUserExp(DataFactory().GetRequiredUserLevelExp(2) - 1);
          DataController().SaveData();
          if (resumable) {
            GameInstance().isSavingAvailable = true;
            Background();
            Foreground();
          }
          coins = DataController().Coin();
          payOut = 100;
          for (const Collectible& prize : won ? DataFactory().GetTrialRewards(1) : std::vector<Collectible>{})
            payOut += prize.id == CollectibleType::Coin ? prize.amount : 0;
          before = progress();
        },
        [&] { won ? Win() : LoseAfter(130); },
        [&](int files) {
          LaunchIntoMain();
          SCOPED_TRACE(fmt::format("won {}, resumable {}, killed after {} files", won, resumable, files));
          const bool paid = DataController().Coin() == coins + payOut;
          EXPECT_TRUE(paid || DataController().Coin() == coins);
          EXPECT_EQ(paid, progress() != before);
          EXPECT_EQ(SGameInstance::IsGameStateDataSaved(), resumable && !paid);
          EXPECT_EQ(Save().playerData.level, 1 + SGameInstance::NumberOfLevel());
          EXPECT_EQ(Save().playerData.level, paid ? 2 : 1);
        });
  }
}

TEST_F(ResultTest, AChallengePaysEachBossOnceADayAndNothingElse) {
  StartRun({.chapter = 5});
  GameInstance().isChallengeMode = true;
  GameInstance().numberOfBossDie = 3;
  Save().currentRewardsToday = 1;
  Run().SetCollectingCoins(77);
  LoseAfter(200);

  std::vector<Collectible> expected{{CollectibleType::Coin, 0}, {CollectibleType::UserExp, 0}};
  for (const int bosses : {2, 3}) {
    for (Collectible prize : DataFactory().GetChallengeRewards(Difficult::EASY, bosses)) {
      if (prize.id == CollectibleType::Coin) prize.amount += prize.amount / 3000 * 5 * 400;
      expected.push_back(prize);
    }
  }
  ASSERT_GT(expected.size(), 2);
  EXPECT_EQ(Run().reward.collectibles, expected);
  EXPECT_EQ(Save().currentRewardsToday, 3);
  Expect("Daily Challenge");
}

TEST_F(ResultTest, OnlyTheNewestTrialPaysTrialRewards) {
  struct Case {
    int level, newestTrial;
    bool pays;
  };
  // In chapter 2, an ordinary run's level of -1 adds up to trial 2.
  for (const auto [level, newestTrial, pays] : {Case{1, 4, true}, Case{1, 5, false}, Case{-1, 2, false}}) {
    KillIfRunning();
    StartRun({.chapter = 2});
    GameInstance().trialLevel = level;
    Save().lastestUnlockedTrial = newestTrial;
    Win();
    EXPECT_EQ(Save().lastestUnlockedTrial, newestTrial + pays);
    EXPECT_EQ(Run().reward.collectibles.size() > 2, pays);
  }
}

class ReviveTest : public RunTest {
 protected:
  void Die(int timesBefore) {
    SetEmptyTimeline();
    SetPreference("FirstTimeRevive", 1);
    StartRun();
    Run().dieTime = timesBefore;
    Hero().playerProperties.health = 0;
    GetMessageManager().SendMessage({YuxoMessageType::OnPlayerRunOutOfHealth});
    WaitFor("Revive?");
    Wait(0.5);
  }
};

TEST_F(ReviveTest, TheSecondDeathCostsTwoAdsAndGivesHalfTheHealth) {
  Die(1);
  Tap("AdRevive");
  Wait(15);
  Expect("2/2");
  EXPECT_EQ(Hero().playerProperties.health, 0);
  Tap("AdRevive");
  Wait(6.5);
  EXPECT_EQ(Hero().playerProperties.health, Hero().playerProperties.maxHealth / 2);
  EXPECT_EQ(GetTime().Scale(), 1);
}

TEST_F(ReviveTest, TimeStandsWhileTheOfferShows) {
  Die(0);
  GetTime().SetScale(1);
  Frames(2);
  EXPECT_EQ(GetTime().Scale(), 0);
  Background();
  Foreground();
  // The offer leaves the rule for young runs alone: this one is not yet worth resuming.
  EXPECT_FALSE(SGameInstance::IsGameStateDataSaved());
  Wait(6);
  ExpectNo("Defeated");
  Wait(2.5);
  Expect("Defeated");
}

// Every second is on the dial for a while, the last one too, and then the run is lost.
TEST_F(ReviveTest, TheCountdownShowsEachSecondDownToZero) {
  Die(0);
  const Ref<SResurrectionPopup> offer = Active<SResurrectionPopup>().front();
  std::vector<std::pair<std::string, int>> shown;  // each text and for how many frames
  while (offer) {
    const std::string& text = offer->countdownText->Text();
    if (shown.empty() || shown.back().first != text) shown.emplace_back(text, 0);
    ++shown.back().second;
    Frame();
  }
  std::vector<std::string> texts;
  for (const auto& [text, frames] : shown) {
    texts.push_back(text);
    // The first half second of the 7 went by before the offer was found.
    EXPECT_TRUE(text == "7" || frames >= 0.4 / kFrameSeconds) << text << " for " << frames << " frames";
  }
  EXPECT_EQ(texts, (std::vector<std::string>{"7", "6", "5", "4", "3", "2", "1", "0"}));
  WaitFor("Defeated");
}

// A hero who is down has died first: the offer decides the run, and a win from the test tools waits for it.
TEST_F(ReviveTest, TheTestToolsCannotWinWhileTheHeroIsDown) {
  for (const std::string_view answer : {"Close", "AdRevive"}) {
    KillIfRunning();
    Die(0);
    Events().OnChapterFinishByCheat();
    Wait(1);
    ExpectNo("Victory!");
    Expect("Revive?");
    if (answer == "AdRevive") {
      Tap(answer);
      Wait(6.5);
      Events().OnChapterFinishByCheat();
      WaitFor("Victory!");
    } else {
      Tap(answer);
      WaitFor("Defeated");
    }
    WaitFor(answer == "AdRevive" ? "Return" : "Go home");
  }
}

// The test tools' loss is the death that the offer waits for, and it ends the offer.
TEST_F(ReviveTest, TheTestToolsLoseWhileTheHeroIsDown) {
  Die(0);
  GetMessageManager().SendMessage({YuxoMessageType::OnPlayerDie});
  Wait(2);
  ExpectNo("Revive?");
  Expect("Defeated");
  WaitFor("Go home");
}

// The test tools' loss decides the run while the hero stands, and a blow that fells the hero after it, as
// a level-up's menu closes, offers no revive and holds no time: the run goes on to its result.
TEST_F(ReviveTest, ADeathAfterTheTestToolsHaveLostOffersNothing) {
  SetEmptyTimeline();
  SetPreference("FirstTimeRevive", 1);
  StartRun();
  GetMessageManager().SendMessage({YuxoMessageType::OnPlayerDie});
  Hero().playerProperties.health = 0;
  GetMessageManager().SendMessage({YuxoMessageType::OnPlayerRunOutOfHealth});
  Wait(0.5);
  ExpectNo("Revive?");
  EXPECT_EQ(GetTime().Scale(), 1);
  WaitFor("Go home");
}

}  // namespace
}  // namespace quarnix
