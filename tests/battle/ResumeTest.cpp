#include "battle/screens/SResurrectionPopup.h"
#include "battle/stats/BuffPlayerManager.h"
#include "battle/stats/TrialChapter.h"
#include "data/SDataFactory.h"
#include "data/save/AdsData.h"
#include "services/ads/FramedFile.h"
#include "support/KillAfterEachFile.h"
#include "support/RunTest.h"

namespace quarnix {
namespace {

/// Runs that the game was killed in, and that the next launch resumes.
class ResumeTest : public RunTest {
 protected:
  /// Launches, lets `prepare` put the root into a mode as the home screen would, and starts the run.
  void StartRunIn(std::string_view save, void (*prepare)()) {
    SetEmptyTimeline();
    PatchSave(save);
    LaunchIntoMain();
    prepare();
    EnterBattle(YuxoMessageType::OnPlayButtonClicked);
  }
  /// The run is saved as it goes to the background, and the game dies there.
  void KillInBackground() {
    GameInstance().isSavingAvailable = true;
    Background();
    Kill();
  }
  void Resume(const RunOptions& options = {}) {
    LaunchIntoMain();
    ASSERT_TRUE(SGameInstance::IsGameStateDataSaved());
    EnterBattle(YuxoMessageType::OnResumeButtonClicked, options);
  }
  void Lose() {
    GetMessageManager().SendMessage({YuxoMessageType::OnPlayerDie});
    Wait(4);
  }
};

TEST_F(ResumeTest, AResumedTrialIsHardenedAndPaysItsPrizeOnce) {
  StartRunIn(R"({"firstTimeOpen":true,"lastestUnlockedTrial":2})", [] {
    SGameInstance::SetStartWithTrial(true);
    GameInstance().trialLevel = 2;
    GameInstance().trialChapterPlay = std::make_shared<TrialChapter>(TrialChapter::OfLevel(2));
  });
  KillInBackground();
  Resume();

  EXPECT_EQ(GameInstance().trialLevel, 2);
  EXPECT_EQ(GameInstance().trialChapterPlay->healthPercent, TrialChapter::OfLevel(2).healthPercent);
  EXPECT_TRUE(SGameInstance::StartWithTrial());
  const int achievementsBefore = Save().achievementData.currentNumberProgressAchievement[0];
  Events().OnChapterFinishByCheat();
  Wait(3);
  EXPECT_EQ(Save().lastestUnlockedTrial, 3);
  EXPECT_EQ(Run().reward.collectibles.size(), 2 + DataFactory().GetTrialRewards(2).size());
  EXPECT_EQ(Save().achievementData.currentNumberProgressAchievement[0], achievementsBefore);
}

TEST_F(ResumeTest, AResumedChallengeKeepsItsCardsAndPaysTheDaysChestsOnce) {
  StartRunIn(
      R"({"firstTimeOpen":true,"lastestUnlockedChapter":5,"currentChallengeDifficult":1,"currentRewardsToday":1})",
      [] {
        GameInstance().isChallengeMode = true;
        GameInstance().buffPlayerManager->challenges = {TypeChallenge::BUFF_EXP,
                                                        TypeChallenge::NO_CHEST_WITH_BOSS};
      });
  // Two bosses fell before the game was killed.
  Run().totalDefeatedBosses = 2;
  Run().SetCollectingCoins(77);
  KillInBackground();
  Resume();

  EXPECT_TRUE(GameInstance().isChallengeMode);
  EXPECT_FLOAT_EQ(GameInstance().buffPlayerManager->buffExp, 1.2f);
  EXPECT_FALSE(GameInstance().buffPlayerManager->isReceiveChestWhenBossDie);
  Lose();
  std::vector<Collectible> expected{{CollectibleType::Coin, 0}, {CollectibleType::UserExp, 0}};
  for (Collectible prize : DataFactory().GetChallengeRewards(Difficult::NORMAl, 2)) {
    if (prize.id == CollectibleType::Coin) prize.amount += prize.amount / 3000 * 5 * 400;
    expected.push_back(prize);
  }
  EXPECT_EQ(Run().reward.collectibles, expected);
  EXPECT_EQ(Save().currentRewardsToday, 2);
  Expect("Daily Challenge");
}

TEST_F(ResumeTest, ARunKilledDuringTheReviveOfferComesBackToIt) {
  // Whether or not the run had been saved for resuming before the hero fell.
  for (const bool savedBefore : {true, false}) {
    KillIfRunning();
    SetPreference("FirstTimeRevive", 1);
    StartRunIn(R"({"firstTimeOpen":true})", [] {});
    if (savedBefore) {
      GameInstance().isSavingAvailable = true;
      Background();
      Foreground();
    }
    DataController().SetResurrectionCard(1);
    Hero().playerProperties.health = 0;
    Run().playerHealth = 0;
    GetMessageManager().SendMessage({YuxoMessageType::OnPlayerRunOutOfHealth});
    WaitFor("Revive?");
    KillInBackground();

    Resume({.armed = false});
    ExpectNo("Revive?");
    // It comes back as the stick is first touched, like the rest of the run.
    Events().OnJoystickTouched();
    WaitFor("Revive?");
    Wait(0.5);
    EXPECT_EQ(Run().dieTime, 1);
    EXPECT_EQ(Hero().playerProperties.health, 0);
    Tap("CardRevive");
    Wait(1);
    EXPECT_EQ(Hero().playerProperties.health, Hero().playerProperties.maxHealth);
    EXPECT_FALSE(Run().isResurrectionEventOccur);
    EXPECT_EQ(GetTime().Scale(), 1);
  }
}

// The free revive and the life that it gives reach the disk together: a resumed run either waits at the offer
// with the free revive in it, or lives on without it.
TEST_F(ResumeTest, TheFreeReviveIsTakenOnceHoweverTheGameEnds) {
  KillAfterEachFile(
      *this,
      [&] {
        SetPreference("FirstTimeDie", 1);
        StartRunIn(R"({"firstTimeOpen":true})", [] {});
        GameInstance().isSavingAvailable = true;
        Hero().playerProperties.health = 0;
        GetMessageManager().SendMessage({YuxoMessageType::OnPlayerRunOutOfHealth});
        WaitFor("Revive?");
        Wait(0.5);
        Background();
        Foreground();
      },
      [&] {
        Tap("FreeRevive");
        Wait(1);
      },
      [&](int files) {
        LaunchIntoMain();
        EXPECT_TRUE(SGameInstance::IsGameStateDataSaved()) << files << " files";
        EXPECT_NE(Run().isResurrectionEventOccur, SResurrectionPopup::ReviveFirstTime()) << files << " files";
      });
}

// A video that revives is saved before its view is counted, as every view is: however the game ends, the save
// holds at least as many views as the ad counters, and the run is still offered.
TEST_F(ResumeTest, ARevivingVideoIsSavedBeforeItsViewIsCountedHoweverTheGameEnds) {
  int views = 0;
  const auto countedViews = [] {
    std::optional<AdsDataCollection> counters = ReadFramedFile<AdsDataCollection>();
    const AdsData* revives = counters ? counters->Find("revive") : nullptr;
    return revives ? revives->adsCount : 0;
  };
  KillAfterEachFile(
      *this,
      [&] {
        SetPreference("FirstTimeDie", 1);
        SetPreference("FirstTimeRevive", 1);
        StartRunIn(R"({"firstTimeOpen":true})", [] {});
        GameInstance().isSavingAvailable = true;
        Background();
        Foreground();
        Hero().playerProperties.health = 0;
        GetMessageManager().SendMessage({YuxoMessageType::OnPlayerRunOutOfHealth});
        WaitFor("Revive?");
        Wait(0.5);
        views = Save().playerData.numberOfAdsWatched;
      },
      [&] {
        Tap("AdRevive");
        Wait(6);
      },
      [&](int files) {
        LaunchIntoMain();
        EXPECT_GE(Save().playerData.numberOfAdsWatched, views + countedViews()) << files << " files";
        EXPECT_TRUE(SGameInstance::IsGameStateDataSaved()) << files << " files";
      });
}

// The account's first death, which offers no revive, and the loss that it ends in reach the disk together: a
// run that is no longer offered has used up the first death, and the next one offers a revive.
TEST_F(ResumeTest, OnlyTheFirstDeathGoesWithoutAReviveHoweverTheGameEnds) {
  KillAfterEachFile(
      *this,
      [&] {
        StartRunIn(R"({"firstTimeOpen":true})", [] {});
        GameInstance().isSavingAvailable = true;
        Background();
        Foreground();
      },
      [&] {
        Hero().damageReceiver.isAttackable = true;
        Hero().damageReceiver.TakeDamage(1e6f);
        Wait(1);
      },
      [&](int files) {
        LaunchIntoMain();
        EXPECT_TRUE(SGameInstance::IsGameStateDataSaved() || SPlayer::FirstTimeDie()) << files << " files";
      });
}

TEST_F(ResumeTest, ARunThatHasDiedForGoodIsNoLongerOffered) {
  StartRunIn(R"({"firstTimeOpen":true})", [] {});
  GameInstance().isSavingAvailable = true;
  Background();
  Foreground();
  GetMessageManager().SendMessage({YuxoMessageType::OnPlayerDie});
  Frame();
  Background();
  Kill();
  LaunchIntoMain();
  EXPECT_FALSE(SGameInstance::IsGameStateDataSaved());
}

}  // namespace
}  // namespace quarnix
