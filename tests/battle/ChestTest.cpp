/*
 * Checks how reward chests pick their prizes and pay them out. The plain tests call the roulette's
 * functions with fixed inputs, so their results are exact. Those on the fixture mostly raise a
 * chest event in a run with an empty timeline and tap through the screen by label; the boxes must
 * be counted between the two taps, while game time stands still.
 */
#include <set>

#include "battle/chests/ChestRoulette.h"
#include "battle/chests/SItemBox.h"
#include "skills/Skill.h"
#include "skills/controller/SkillController.h"
#include "skills/controller/SkillDataController.h"
#include "support/RunTest.h"

namespace quarnix {
namespace {

using namespace ChestRoulette;
using enum SkillType;

TEST(ChestRouletteTest, TheRollAndTheCandidatesLimitTheRewards) {
  struct Case {
    int roll, skills, candidates, rewards;
  };
  // The roll sets a ceiling: 1 at 50, 3 from 51 and 5 from 91. Too few skills or candidates lower
  // it to the next size out of 1, 3 and 5, so roll 91 with 4 skills gives 3, and 0 skills still
  // gives 1.
  for (const Case& c : std::initializer_list<Case>{{50, 9, 9, 1},
                                                   {51, 3, 9, 3},
                                                   {51, 2, 9, 1},
                                                   {90, 9, 9, 3},
                                                   {91, 5, 5, 5},
                                                   {91, 4, 9, 3},
                                                   {91, 9, 4, 3},
                                                   {91, 9, 2, 1},
                                                   {100, 0, 16, 1}}) {
    EXPECT_EQ(SkillChestRewards(c.roll, c.skills, c.candidates), c.rewards)
        << c.roll << " " << c.skills << " " << c.candidates;
  }
  EXPECT_EQ(CoinChestRewards(89), 3);
  EXPECT_EQ(CoinChestRewards(90), 5);
}

TEST(ChestRouletteTest, APrizeQualifiesByItsLevelAndPlaceOrOnceForEvolving) {
  const Prize prizes[] = {{Guardian, 4}, {Ball, 4}, {Drill, 2}, {Dagger, 5, true}};
  // The terms follow the array: Ball adds nothing at the level that earns Guardian 4, because it
  // stands second, and the evolving Dagger adds 1.
  EXPECT_EQ(CountCandidates(prizes, 16), 4 + 0 + 4 + 1);
  EXPECT_EQ(CountCandidates({}, 16), 16);
}

TEST(ChestRouletteTest, ALightSpeedsUpLapsTheRingAndSlowsDownBeforeItsTarget) {
  const std::vector<Step> steps = PlanTrain(16, 0, 9, 9);
  // That makes 89 steps, 64 of them four laps of 16 slots. One slot per step from slot 0 ends on
  // 88 mod 16 = 8, as checked below.
  ASSERT_EQ(steps.size(), 9 + 64 + 13 + 3u);
  EXPECT_FLOAT_EQ(steps[0].seconds, 0.2f);
  EXPECT_NEAR(steps[8].seconds, 0.04f, 1e-6);
  EXPECT_FLOAT_EQ(steps[9].seconds, 0.03f);
  EXPECT_FLOAT_EQ(steps.back().seconds, 0.09f);
  EXPECT_EQ(steps.back().slot, 8);
}

class ChestTest : public RunTest {
 protected:
  ChestTest() {
    SetEmptyTimeline();
    StartRun();
  }

  static int LevelsHeld() {
    int levels = 0;
    for (const SkillData& skill : Run().skillDatas) levels += skill.level;
    return levels;
  }

  /// Returns how many rewards it showed.
  int OpenSkillChest() {
    Events().OnSkillChestOpened(SkillChestRewardType::Skill);
    WaitFor("Open");
    Tap("OpenChest");
    WaitFor("Collect");
    EXPECT_EQ(GetTime().Scale(), 0);
    const int rewards = int(Active<SRewardBoxDisplayer>().size());
    Tap("CollectRewards");
    Wait(0.4);
    EXPECT_EQ(GetTime().Scale(), 1);
    return rewards;
  }
};

TEST_F(ChestTest, EveryDrawTakesDifferentSlotsAmongTheCandidates) {
  for (int candidates = 3; candidates <= 16; ++candidates) {
    std::vector<SkillType> shown;
    for (size_t slot = 0; slot < 16; ++slot) shown.push_back(kSkillTypes[slot % 3]);
    for (int i = 0; i < 60; ++i) {
      const int rewards = std::array{1, 3, candidates < 5 ? 3 : 5}[i % 3];
      const std::vector<int> draw = GetRewardIndexs(rewards, candidates, shown);
      const std::set<int> slots(draw.begin(), draw.end());
      // A repeated slot would shrink the set. Stopping here also keeps the next two lines from
      // reading an empty one.
      ASSERT_EQ(std::ssize(slots), rewards);
      ASSERT_GE(*slots.begin(), 0);
      ASSERT_LT(*slots.rbegin(), candidates);
    }
  }
}

TEST_F(ChestTest, EveryRewardShownIsOneLevelGained) {
  std::set<int> sizes;
  for (const SkillType type : {Crown, Armor, Wing, Duration})
    Battle().skillController->LevelupSkills(type, 1);
  for (int chests = 0; sizes.size() < 3 && chests < 60; ++chests) {
    for (SkillData& skill : Run().skillDatas) {
      // Both records of the level go back to 1, so that earlier chests can't use up the levels
      // left to gain.
      skill.level = GameInstance().skillDataController->GetSkill(skill.skillType)->level = 1;
    }
    const int before = LevelsHeld();
    const int rewards = OpenSkillChest();
    EXPECT_EQ(LevelsHeld() - before, rewards);
    sizes.insert(rewards);
  }
  EXPECT_EQ(sizes, (std::set{1, 3, 5}));
}

TEST_F(ChestTest, WithNoSkillToRaiseItGivesOneBoxAndItsCoins) {
  Battle().skillController->LevelupSkills(Dagger, 5);
  EXPECT_EQ(OpenSkillChest(), 1);
  EXPECT_EQ(LevelsHeld(), 5);
  EXPECT_GE(Run().CollectingCoins(), 100);
}

TEST_F(ChestTest, TimeStandsUnderAReviveOfferThatWaitedBehindIt) {
  Events().OnSkillChestOpened(SkillChestRewardType::Coin);
  GetMessageManager().SendMessage({YuxoMessageType::OnPlayerRunOutOfHealth});
  WaitFor("Open");
  Tap("OpenChest");
  WaitFor("Collect");
  // The chest has already stopped the clock here. An exact match after it closes means the waiting
  // offer keeps time stopped.
  const double stoppedAt = GetTime().Now();
  Tap("CollectRewards");
  Wait(1);
  ExpectNo("Coin chest");
  EXPECT_EQ(GetTime().Now(), stoppedAt);
}

}  // namespace
}  // namespace quarnix
