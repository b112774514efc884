/*
 * Plays runs on hand-written timelines and saves and checks what the alien counter, the camera and
 * the freeze then show. A test sets its timeline and tables first, then starts the run, and moves
 * game time on with Wait, so the expected counts follow from the delays and amounts written above
 * them.
 */
#include "battle/alien/SMiniBoss.h"
#include "battle/movement/SMovement.h"
#include "engine/graphics/Camera.h"
#include "support/RunTest.h"

namespace quarnix {
namespace {

class TimelineTest : public RunTest {
 protected:
  // The game's own counter, which can differ from the number of live objects that Active finds.
  static int Aliens() { return GameInstance().numberOfActiveAliens; }
  static void Trigger(int id) { Battle().alienController.TriggerEvent(id); }
};

TEST_F(TimelineTest, EachStepSetsThePaceAndAZeroDelayStopsTheStream) {
  SetTimeline(SceneType::Unlimited, R"("timeLine":[0,5,10,600],"delay":[1,0,0.5,1],"numberOfAliens":[2,9,3,1],
      "monsterTypes":["1000","1000","1001","1000"],"events":["","","14",""])");
  SwitchFillerOff();
  // The hero is unarmed so that kills do not disturb the counts.
  StartRun({.armed = false});
  Wait(4.5);
  EXPECT_EQ(Aliens(), 8);
  Wait(1);
  const int whenStopped = Aliens();
  Wait(4);
  EXPECT_EQ(Aliens(), whenStopped);

  // The restart counts afresh: one wait of 0.5 s, and then halved ones.
  Wait(2.1);
  // From 10 s on, waves come at 10.5, 10.75, 11, 11.25 and 11.5 s. The waits so far add up to 11.6
  // s, hence five waves of three.
  EXPECT_EQ(Aliens(), 5 * 3);
  Expect("00:11");
}

TEST_F(TimelineTest, OnlyTheStreamHeedsTheMaximum) {
  SetTimeline(
      SceneType::Unlimited,
      R"("timeLine":[0,600],"delay":[0.1,1],"numberOfAliens":[1,1],"monsterTypes":["1000","1000"],"events":["",""])");
  SwitchFillerOff();
  PatchTable("gameplay_config", R"({"maxNumberOfActiveAliens":5})");
  StartRun({.armed = false});
  Wait(2);
  // One above the maximum of 5: the stream pauses once the count has passed it.
  EXPECT_EQ(Aliens(), 6);
  Trigger(TimelineEvent::kCrowd);
  Trigger(TimelineEvent::kColumns);
  Wait(3.5);
  // The two events add 100 although the count is already over the maximum.
  EXPECT_EQ(Aliens(), 106);
  EXPECT_EQ(Active<SLinearMoveAlien>().size(), 120);
}

TEST_F(TimelineTest, TheFillerKeepsTheMinimumOfTheMinute) {
  SetEmptyTimeline();
  PatchTable(
      "minimum_alien_config",
      R"({"spawnSpeed":0.1,"amountOfAliensPerSpawn":2,"minimumNumberOfAliensByMinutes":["0 10","1 20"]})");
  StartRun({.armed = false});
  Wait(58);
  // Two aliens every 0.1 s close a gap of ten in half a second, so both waits leave ample time.
  EXPECT_EQ(Aliens(), 10);
  Wait(4);
  EXPECT_EQ(Aliens(), 20);
}

TEST_F(TimelineTest, MiniBossIdsSayWhetherItIsArmed) {
  SetEmptyTimeline();
  StartRun();
  // 3999 and 6000 lie just outside the range and must bring no mini-boss.
  for (const int id : {4018, 5019, 3999, 6000}) Trigger(id);
  const auto miniBosses = Active<SMiniBoss>();
  ASSERT_EQ(miniBosses.size(), 2);
  EXPECT_FALSE(miniBosses[0]->activateSkill);
  EXPECT_TRUE(miniBosses[1]->activateSkill);
}

TEST_F(TimelineTest, ASecondSnowflakeRestartsTheFreezeAndTheNextRunStartsThawed) {
  SetEmptyTimeline();
  StartRun();
  Events().OnSnowFlakeItemCollected();
  Wait(3);
  Events().OnSnowFlakeItemCollected();
  // This is 9.9 s after the first snowflake but 6.9 s after the second, so the freeze of 7 s must
  // count from the second.
  Wait(6.9);
  EXPECT_FALSE(SMovement::IsMovable());
  Wait(0.2);
  EXPECT_TRUE(SMovement::IsMovable());

  Events().OnSnowFlakeItemCollected();
  // The freeze is static state, which a new scene does not clear by itself.
  App().LoadScene("Main");
  Frames(2);
  EXPECT_TRUE(SMovement::IsMovable());
}

TEST_F(TimelineTest, AResumedRunHasItsOwnArenaAndZooms) {
  PatchSave(R"({"firstTimeOpen":true,"lastestUnlockedChapter":3,"gameStateData":{"currentChapter":1,
      "currentTotalSeconds":130,"savedEvents":[2,2],"isResumeFromLastPlay":true}})");
  LaunchIntoMain();
  // Read before the battle, as the size that the two saved events widen by 4 in all.
  const float size = GameInstance().mainCam->orthographicSize;
  EnterBattle(YuxoMessageType::OnResumeButtonClicked);
  Wait(1.1);
  EXPECT_EQ(GameInstance().sceneType, SceneType::Unlimited);
  EXPECT_FLOAT_EQ(GameInstance().mainCam->orthographicSize, size + 4);

  // Leaving and coming back must not make the current step happen again.
  const int step = Run().currentTimelineIndex;
  Background();
  Foreground();
  EXPECT_EQ(Run().currentTimelineIndex, step);
}

}  // namespace
}  // namespace quarnix
