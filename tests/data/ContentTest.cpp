/*
 * Checks the shipped tables against rules that span several of them, so that chapters, events,
 * aliens, bosses, rewards and quests fit together. The chapter tests hang on the event codes,
 * whose ranges the small predicates at the top define: one test counts and places the fights with
 * them, the other turns codes into indices. A new range of boss codes has to be added there, or
 * these counts would pass over it. The tables are loaded anew for each test and only read.
 */
#include <gmock/gmock.h>

#include <set>

#include "battle/arena/ThemeController.h"
#include "data/config/Tables.h"
#include "scenes/battle/combat/AlienTemplates.h"
#include "scenes/skills/bosses/Bosses.h"
#include "support/DataTest.h"

namespace quarnix {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::IsSupersetOf;
using testing::Le;

// The challenge chapter is numbered last, so the ordinary ones are those below it.
constexpr int kChapters = ThemeController::kChallengeChapter - 1;

bool IsAnnouncedBoss(int event) { return event >= 100 && event < 2000; }
// Apart from 13, the last bosses are also announced ones. 13 therefore neither counts as a boss
// fight nor yields a boss index below.
bool IsLastBoss(int event) { return event == 13 || (event >= 1000 && event < 2000); }
bool IsAmbush(int event) { return event == 8 || event == 9 || event == 10 || event == 12; }
bool IsMiniBoss(int event) { return event >= 4000 && event < 6000; }

/// What the shipped tables must keep to for the game to be whole, beyond being well formed.
class ContentTest : public DataTest {
 protected:
  const Tables tables = Tables::Load(App().GetTextResources());
  // Refers into the tables, so it has to stay declared after them: members are initialized in that
  // order.
  const std::vector<ChapterConfig>& chapters = tables.chapterConfigCollection.chapterConfigs;
};

TEST_F(ContentTest, EveryChapterHasItsBossesAfterMinuteZeroAndEndsWithTheLast) {
  constexpr int kMiniBossPool = 9;
  // Asserted rather than expected, because back needs at least one chapter.
  ASSERT_EQ(chapters.size(), kChapters + 1);
  EXPECT_EQ(chapters.back().chapterType, kChallengeChapterType);

  for (std::size_t number = 1; const ChapterConfig& chapter : chapters) {
    SCOPED_TRACE(fmt::format("chapter {}", number++));
    int bossFights = 0, miniBosses = 0;
    for (std::size_t step = 0; step < chapter.timeLine.size(); ++step) {
      const IntList& events = chapter.events[step];
      // Counts steps, so two announced bosses in one step make a single fight, while mini bosses
      // are counted one by one.
      bossFights += std::ranges::any_of(events, IsAnnouncedBoss);
      miniBosses += int(std::ranges::count_if(events, IsMiniBoss));
      // Holds both ways: the final step must have a last boss, and no earlier step may.
      EXPECT_EQ(std::ranges::any_of(events, IsLastBoss), step + 1 == chapter.timeLine.size());
      for (const int event : events) {
        const bool healthGrowsByTheMinute = IsAnnouncedBoss(event) || IsAmbush(event) || IsMiniBoss(event);
        // Times are in seconds: such an event at 59 would still fall in minute zero and fail.
        EXPECT_GE(chapter.timeLine[step], healthGrowsByTheMinute ? 60 : 0);
      }
    }
    EXPECT_THAT(bossFights, AllOf(Ge(2), Le(3)));
    EXPECT_LE(miniBosses, kMiniBossPool);
    if (chapter.chapterType == kChallengeChapterType) {
      // The challenge has one normal reward for each boss fight.
      EXPECT_EQ(bossFights, tables.challengeConfig.rewardsNormal.size());
    } else {
      EXPECT_THAT(chapter.timeLine.back(), AllOf(Ge(8 * 60), Le(15 * 60)));
    }
  }
}

TEST_F(ContentTest, TheChaptersUseEveryEventAlienAndBossAndNoneThatIsMissing) {
  std::set<int> events, statTypes, figures, bosses;
  for (const ChapterConfig& chapter : chapters) {
    for (const IntList& step : chapter.events) events.insert(step.begin(), step.end());
    for (const IntList& step : chapter.monsterTypes) {
      for (const int code : step) {
        // A code holds two indices: 2015 gives stat type 1, since the thousands count from 1, and
        // figure 15.
        statTypes.insert(code / 1000 - 1);
        figures.insert(code % 1000);
      }
    }
  }
  for (const int event : events) {
    if (IsMiniBoss(event)) figures.insert(event % 1000);
    // A last boss has one digit more: 1030 is cut to 103 and gives boss 3, the same as event 103.
    if (IsAnnouncedBoss(event)) bosses.insert((IsLastBoss(event) ? event / 10 : event) - 100);
  }

  // A set holds no duplicates, so the right size, 0 first and count - 1 last leave no gap. For a
  // count of 4, {0, 1, 3} fails by its size and {0, 1, 2, 4} by its last. Comparing the size first
  // keeps an empty set from being read when the count is above 0.
  const auto isExactlyBelow = [](const std::set<int>& used, std::size_t count) {
    return used.size() == count && *used.begin() == 0 && *used.rbegin() == int(count) - 1;
  };
  EXPECT_THAT(events, IsSupersetOf({1, 2, 3, 8, 9, 10, 11, 12, 13, 14}));
  EXPECT_TRUE(isExactlyBelow(statTypes, tables.alienConfig.health.size()));
  EXPECT_TRUE(isExactlyBelow(figures, AlienFigures().size()));
  EXPECT_TRUE(isExactlyBelow(bosses, BossTemplates().size()));
}

TEST_F(ContentTest, NoRewardEndsAsACounterThatNothingReads) {
  using enum CollectibleType;
  // The set is taken by value, so the types accepted everywhere join the caller's extras for this
  // call alone.
  const auto expectUseful = [](const std::vector<Collectible>& rewards, std::set<CollectibleType> converted) {
    converted.insert({Coin, Gem, Ticket, Enegy, ResurrectionCard, EpicChestKey, NormalChestKey, RemoveAds});
    for (const Collectible& reward : rewards) EXPECT_TRUE(converted.contains(reward.id)) << reward.ID();
  };

  const ChallengeConfig& challenge = tables.challengeConfig;
  // The braces copy the six lists, and the copies live until the loop ends. No extras are passed
  // for them, so a random blueprint or equipment fails here, though quest chests, products and the
  // pass may hold one.
  for (const auto& storedAsListed :
       {tables.dailyRewardCollection.dailyRewards, tables.dailyRewardCollection.tenDaysRewards,
        tables.trialConfig.rewards, challenge.rewardsNormal, challenge.rewardsHard,
        challenge.rewardsVeryHard}) {
    for (const RewardCollection& entry : storedAsListed) expectUseful(entry.collectibles, {});
  }
  expectUseful(tables.chapterChestConfig.rewards, {});
  for (const RewardCollection& chest : tables.dailyQuestConfig.rewards)
    expectUseful(chest.collectibles, {RandomBlueprint, RandomEquipments});
  for (const ProductConfigData& product : tables.productConfigCollection.products)
    expectUseful(product.collectibles, {RandomBlueprint, RandomEquipments});
  const RoyalPassConfig& pass = tables.royalPassConfig;
  // Only the pass may also give CoinOfflineTime.
  for (const RewardCollection& track : {pass.rewardFree, pass.rewardGold, pass.rewardDiamond})
    expectUseful(track.collectibles, {RandomBlueprint, RandomEquipments, CoinOfflineTime});
}

TEST_F(ContentTest, TheQuestsThatNeedNoVideoAndNoMoneyOpenTheLastChest) {
  using enum DailyQuestType;
  int points = 0;
  // These five quests have to reach the 100 points by themselves, so lowering one score may call
  // for raising another.
  for (const DailyQuestType quest : {Login, PlayChapter, OpenChest, BuyItem, OfflineEarning})
    points += DataFactory().GetDailyQuestScore(quest);
  EXPECT_GE(points, 100);
}

}  // namespace
}  // namespace quarnix
