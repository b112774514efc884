#include "battle/alien/SNewBoss.h"
#include "battle/arena/SWall.h"
#include "battle/drops/Items.h"
#include "battle/hud/Gauges.h"
#include "battle/stats/TrialChapter.h"
#include "support/RunTest.h"

namespace quarnix {
namespace {

/// A chapter of 130 seconds with a boss at 65 and the last boss at its end.
class BossFightTest : public RunTest {
 protected:
  BossFightTest() {
    SetTimeline(SceneType::Unlimited, R"("timeLine":[0,65,130],"delay":[0,0,0],"numberOfAliens":[1,1,1],
        "monsterTypes":["1000","1000","1000"],"events":["","100","1010"])");
    SwitchFillerOff();
  }

  /// Until it has made its entrance.
  void AwaitBoss() {
    ASSERT_TRUE(WaitUntil([] { return !Active<SBossHealthBar>().empty(); }, 80));
    Wait(5);
  }
  void SlayABoss() {
    for (const Ref<SNewBoss>& boss : Active<SNewBoss>()) {
      if (boss->damageReceiver->dieFlag) continue;
      // Out of the magnet's reach, so that what it drops stays on the ground.
      boss->Object().SetPosition(Hero().Position() + Vec3(12, 0, 0));
      boss->damageReceiver->TakeDamage(1e9f);
      break;
    }
    Frame();
  }
  /// The hero goes down in the frame in which the last boss's fall is told, just before it.
  void GoDownAsTheLastBossFalls() {
    SetPreference("FirstTimeRevive", 1);
    StartRun({.armed = false});
    AwaitBoss();
    SlayABoss();
    AwaitBoss();
    Battle().DelayCall({Hero(),
                        [] {
                          Hero().playerProperties.health = 0;
                          GetMessageManager().SendMessage({YuxoMessageType::OnPlayerRunOutOfHealth});
                        }},
                       GameSeconds(2));
    SlayABoss();
  }
  static int SkillChests() {
    return int(
        std::ranges::count(Active<SSkillChest>(), SkillChestRewardType::Skill, &SSkillChest::rewardType));
  }
};

TEST_F(BossFightTest, ABossIsAnnouncedHoldsTheClockAndLeavesAChestAndTheLastOneWins) {
  StartRun({.armed = false});
  Wait(61.5);
  ExpectNo("Boss incoming!");
  Wait(1);
  Expect("Boss incoming!");
  AwaitBoss();
  EXPECT_EQ(Run().currentTotalSeconds, 65);
  ExpectNo("01:05");

  SlayABoss();
  Expect("01:06");
  EXPECT_TRUE(Active<SWall>().empty());
  Wait(2.8);
  EXPECT_EQ(SkillChests(), 0);
  Wait(0.3);
  ASSERT_EQ(SkillChests(), 1);

  AwaitBoss();
  SlayABoss();
  Wait(4.8);
  ExpectNo("Victory!");
  Wait(0.5);
  Expect("Victory!");
  EXPECT_EQ(Run().totalDefeatedBosses, 2);
}

TEST_F(BossFightTest, OfAPairOnlyTheSecondDeathCounts) {
  StartRun({.armed = false});
  GameInstance().trialChapterPlay->doubleBoss = 1;
  AwaitBoss();
  EXPECT_EQ(Active<SBossHealthBar>().size(), 2);
  SlayABoss();
  EXPECT_EQ(Active<SBossHealthBar>().size(), 1);
  EXPECT_EQ(Run().totalDefeatedBosses, 0);
  SlayABoss();
  EXPECT_EQ(Run().totalDefeatedBosses, 1);
}

TEST_F(BossFightTest, ANewRunIsResumableFromItsSecondMinuteAndASaveFromTheLastFightMeetsThatBossAgain) {
  StartRun({.armed = false});
  AwaitBoss();
  Background();
  Foreground();
  EXPECT_FALSE(SGameInstance::IsGameStateDataSaved());
  SlayABoss();

  AwaitBoss();
  for (int i = 0; i < 2; ++i) {
    Background();
    ExpectSave("/gameStateData/currentTotalSeconds", "130");
    ExpectSave("/gameStateData/currentTimelineIndex", "1");
    Foreground();
  }
  EXPECT_EQ(Run().currentTotalSeconds, 130);
  EXPECT_EQ(Run().currentTimelineIndex, 2);

  // As the pick of a skill would.
  DataController().SaveData();
  Kill();
  LaunchIntoMain();
  EnterBattle(YuxoMessageType::OnResumeButtonClicked, {.armed = false});
  Wait(1.1);
  ASSERT_EQ(Active<SNewBoss>().size(), 1);
  EXPECT_TRUE(Active<SNewBoss>().front()->isLastBoss);
}

TEST_F(BossFightTest, ARunSavedAfterItsLastBossFellMeetsItAgainAndCountsItOnce) {
  StartRun({.armed = false});
  AwaitBoss();
  SlayABoss();
  AwaitBoss();
  SlayABoss();
  // The fall is told 2 s after the blow, and the result comes 3 s later.
  Wait(3);
  ASSERT_EQ(Run().totalDefeatedBosses, 2);
  ExpectNo("Victory!");
  Background();
  Kill();

  LaunchIntoMain();
  EnterBattle(YuxoMessageType::OnResumeButtonClicked, {.armed = false});
  AwaitBoss();
  SlayABoss();
  WaitFor("Victory!");
  EXPECT_EQ(Run().totalDefeatedBosses, 2);
}

// The revive offer decides, and a run saved under the offer meets the boss again and counts it once.
TEST_F(BossFightTest, ALastBossThatFellAsTheHeroWentDownCountsOnceInARunResumedFromTheOffer) {
  GoDownAsTheLastBossFalls();
  Wait(3);
  ASSERT_EQ(Run().totalDefeatedBosses, 2);
  WaitFor("Revive?");
  Background();
  Kill();

  LaunchIntoMain();
  EnterBattle(YuxoMessageType::OnResumeButtonClicked);
  WaitFor("Revive?");
  Tap("AdRevive");
  Wait(6.5);
  AwaitBoss();
  SlayABoss();
  WaitFor("Victory!");
  EXPECT_EQ(Run().totalDefeatedBosses, 2);
}

// The revive offer decides, and a revive wins the run, which the test tools can no longer lose.
TEST_F(BossFightTest, ARevivedHeroWhoseLastBossFellWins) {
  GoDownAsTheLastBossFalls();
  WaitFor("Revive?");
  Tap("AdRevive");
  ASSERT_TRUE(WaitUntil([] { return Hero().playerProperties.health > 0; }));
  GetMessageManager().SendMessage({YuxoMessageType::OnPlayerDie});
  WaitFor("Victory!");
  ExpectNo("Defeated");
}

// However the run is written, and at whichever second of weight it stands, the resumed run comes back at that
// second, meets the boss that stood there again at once, and counts every boss once.
TEST_F(BossFightTest, ARunWrittenAtASecondThatCountsComesBackAtIt) {
  enum class Write { Background, ByAnotherPart };
  struct Case {
    const char* moment;
    /// Bosses to slay before the run is written.
    int slain;
    /// Whether the run is written after the last boss fell rather than while a boss stands.
    bool lastFalls;
    /// Where the run stands as it is written, and comes back.
    int second;
    /// Whether a boss stands on the field as the run comes back, a fallen last boss again.
    bool bossStands;
  };
  const Case cases[] = {
      {"the turn of the minute before a boss", 0, false, 59, false},
      {"a boss at the turn of a minute", 0, false, 60, true},
      {"the last boss at the chapter's last second", 1, false, 62, true},
      {"the last boss fallen", 2, true, 62, true},
  };
  for (const Write write : {Write::Background, Write::ByAnotherPart}) {
    for (const Case& c : cases) {
      const std::string what = fmt::format(
          "{}, written {}", c.moment, write == Write::Background ? "in the background" : "by another part");
      KillIfRunning();
      memory.files.clear();
      SetTimeline(SceneType::Unlimited, R"("timeLine":[0,60,62],"delay":[0,0,0],"numberOfAliens":[1,1,1],
          "monsterTypes":["1000","1000","1000"],"events":["","100","1010"])");
      SwitchFillerOff();
      // A run resumed a little before its first boss, so that every write of the save is a run to resume.
      PatchSave(R"({"firstTimeOpen":true,"gameStateData":{"currentChapter":1,"currentTotalSeconds":56,
          "currentTimelineIndex":0,"isResumeFromLastPlay":true}})");
      SetPreference("GameStateDataSaved", 1);
      LaunchIntoMain();
      EnterBattle(YuxoMessageType::OnResumeButtonClicked, {.armed = false});
      if (c.second == 59) {
        ASSERT_TRUE(WaitUntil([] { return Run().currentTotalSeconds == 59; }, 70)) << what;
      }
      for (int i = 0; i < c.slain; ++i) {
        AwaitBoss();
        SlayABoss();
      }
      if (c.bossStands && !c.lastFalls) AwaitBoss();
      // The fall is told 2 s after the blow.
      if (c.lastFalls) Wait(3);
      ASSERT_EQ(Run().currentTotalSeconds, c.second) << what;
      GameInstance().isSavingAvailable = true;
      write == Write::Background ? Background() : DataController().SaveData();
      Kill();

      LaunchIntoMain();
      ASSERT_TRUE(SGameInstance::IsGameStateDataSaved()) << what;
      EnterBattle(YuxoMessageType::OnResumeButtonClicked, {.armed = false});
      EXPECT_EQ(Run().currentTotalSeconds, c.second) << what;
      // A boss comes a second after its step.
      Wait(1.5);
      EXPECT_EQ(Active<SNewBoss>().size(), c.bossStands ? 1u : 0u) << what;
      // A fallen last boss is met again, and slain again.
      for (int i = c.slain - int(c.lastFalls); i < 2; ++i) {
        EXPECT_TRUE(WaitUntil([] { return !Active<SBossHealthBar>().empty(); }, 10)) << what;
        Wait(5);
        SlayABoss();
      }
      EXPECT_TRUE(WaitUntil([] { return !Battle().IsActiveAndEnabled(); }, 10)) << what << " is not won";
      EXPECT_EQ(Run().totalDefeatedBosses, 2) << what;
    }
  }
}

}  // namespace
}  // namespace quarnix
