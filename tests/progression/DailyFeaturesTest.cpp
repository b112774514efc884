/*
 * Plays the home screen's daily features by tapping through them, and checks red dots, rewards and
 * what the save holds afterwards. The fixture prepares a save before the first launch. Tests then
 * patch it further, start the game, act, and often kill it to see what a new launch makes of the
 * files. Patches merge into the save that is there, so a case keeps whatever earlier cases wrote
 * and it does not set itself.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/SGameInstance.h"
#include "core/StateMachine.h"
#include "data/SDataController.h"
#include "data/SDataFactory.h"
#include "data/save/GameData.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Inspection.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Slider.h"
#include "playtest/Playtest.h"
#include "playtest/Screen.h"
#include "progression/achievements/AchievementController.h"
#include "progression/challenge/SDailyChallenge.h"
#include "progression/login_rewards/SDailyProgress.h"
#include "progression/offline/OfflineEarning.h"
#include "progression/quests/DailyQuestController.h"
#include "support/KillAfterEachFile.h"
#include "ui/home/SGameStartUI.h"
#include "ui/popup/SPopupMenuManager.h"

namespace quarnix {
namespace {

/// The home screen of a player who has everything open, and has had today's popups.
class DailyFeaturesTest : public testing::Test, public ServiceAccess {
 protected:
  // Must be the day that the game reckons at launch: the popup test starts from 59 and expects the
  // game to write 60.
  static constexpr int kToday = 60;

  DailyFeaturesTest() { Prepare(); }

  // Also called by the set-up steps of the kill tests, always before the launch.
  void Prepare() {
    std::string locks;
    // Runs up to and including AFKEarning, so a function with a higher id would not be opened
    // here.
    for (int id = 0; id <= ToInt(FunctionType::AFKEarning); ++id)
      locks +=
          fmt::format(R"({}{{"id": {}, "lockState": 1, "notificationEnable": false}})", id ? "," : "", id);
    game.PatchSave(fmt::format(R"({{"functionLockSateData": {{"lockStates": [{}]}}}})", locks));
    game.PatchSave(R"({"firstTimeOpen": true, "tutorialData": {"isDisplayed": [true, true]}})");
    // With the last login already on today's date, a launch counts no new day and queues no daily
    // popups. The preference below does the same for the quests.
    game.PatchSave(fmt::format(R"({{"dailyRewardData": {{"loginTime": 1, "lastLoginTime": {}}}}})", kToday));
    game.SetPreference("DailyQuestLastLoginTime", kToday);
  }

  void Start() {
    game.LaunchIntoMain();
    game.Wait(1);
  }

  void TapAndWait(std::string_view target) {
    game.Tap(target);
    game.Wait(0.5);
  }

  void TakeRewards() {
    game.WaitFor("Continue");
    game.Wait(0.3);
    game.Tap("Continue");
    game.Wait(2);
  }

  static GameData& Save() { return DataController().GetGameData(); }
  static Scene& Main() { return GameInstance().GetScene(); }

  // Looks by object name, not by text, and returns the first match. It never returns without one,
  // as a missing object is fatal.
  static SceneObject& Visible(std::string_view name) {
    for (const Ref<SceneObject>& object : VisibleObjects()) {
      if (object->Name() == name) return *object;
    }
    Fatal("{} is not on the screen", name);
  }

  // The button itself must be on the screen, or Visible fails before the dot is looked at.
  static bool HasDot(std::string_view button) { return Visible(button).FindChild("RedDot")->IsActive(); }

  static void ScrollToRow(std::string_view name) {
    ScrollView& list = *Visible("TaskList").Get<ScrollView>();
    Widget& row = Widget::Of(*list.Content().Object().FindChild(name));
    // Adds the height between list and row to the present scroll. With the list at 500, the row at
    // 200 and a scroll of 50, the new scroll is 350.
    list.SetScroll(list.Scroll() + list.Place().y - row.Place().y);
  }

  Playtest game;
};

TEST_F(DailyFeaturesTest, EveryGoButtonArrives) {
  const struct {
    // A null text means that arriving at the tab is all there is to check. Otherwise the text must
    // be on the screen too.
    const char *row, *tab, *text = nullptr;
  } cases[] = {
      {"LoginQuest", "Main"},
      {"PlayQuest", "Main"},
      {"ChestQuest", "Shop"},
      {"BuyQuest", "Shop"},
      {"VideoQuest", "Shop"},
      {"PackQuest", "Shop"},
      {"EnergyQuest", "Main", "Get Energy"},
      {"OfflineQuest", "Main", "Offline time"},
      {"Achievement0", "Main"},
      {"Achievement1", "Shop"},
      {"Achievement2", "Shop"},
      {"Achievement3", "Main"},
      {"Achievement4", "Main"},
      {"Achievement5", "Talent"},
      {"Achievement6", "Shop"},
      {"Achievement7", "Shop"},
      {"Achievement8", "Main"},
      {"Achievement9", "Shop"},
      {"Achievement10", "Hero", "Merge"},
      {"Achievement11", "Main"},
      {"Achievement12", "Main"},
      {"Achievement13", "Main", "Get Energy"},
  };
  for (const auto& [row, tab, text] : cases) {
    SCOPED_TRACE(row);
    Start();
    TapAndWait("DailyQuestButton");
    // Achievements stand on a second tab of the same popup, and their rows can be found only once
    // it is open.
    if (std::string_view(row).starts_with("Achievement")) TapAndWait("AchievementsTab");
    ScrollToRow(row);
    TapAndWait(fmt::format("{}/Go", row));
    game.ExpectNo("Daily quests");
    EXPECT_EQ(Main().Find<SGameStartUI>()->stateMachine->CurrentState()->Name(), tab);
    if (text) game.Expect(text);
    game.Kill();
  }
}

TEST_F(DailyFeaturesTest, TheQuestDotStaysUntilQuestsAndAchievementsAreAllClaimed) {
  Start();
  EXPECT_FALSE(HasDot("DailyQuestButton"));
  GameInstance().dailyQuestController->Report(DailyQuestType::Purchase);
  EXPECT_TRUE(HasDot("DailyQuestButton"));
  // Takes the goal from the game's data, so that a single update completes the achievement
  // whatever the number is.
  const int goal = DataFactory().GetAchievementNumberComplete(AchievementType::NumberBuyEnegy);
  GameInstance().achievementController->UpdateProgressAchievement(goal, AchievementType::NumberBuyEnegy);
  // What was reported is looked at again after a new launch, so both the quest and the achievement
  // must have reached the save by now.
  game.Kill();

  // Both rows are the last of their lists, and are in reach only because they are sorted to the top.
  Start();
  TapAndWait("DailyQuestButton");
  TapAndWait("PackQuest/Claim");
  // The tab's dot speaks for the quests alone and goes out, while the home button's dot stays on
  // for the achievement.
  EXPECT_FALSE(HasDot("QuestsTab"));
  EXPECT_TRUE(HasDot("DailyQuestButton"));
  TapAndWait("AchievementsTab");
  game.Tap("Achievement13/Claim");
  EXPECT_FALSE(HasDot("DailyQuestButton"));
}

// A claimed quest and its points reach the disk together, and so do an opened chest and its reward.
TEST_F(DailyFeaturesTest, QuestsAndChestsPayOnceHoweverTheGameEnds) {
  // The first function sets the stage, the second is the act that the kill cuts short, and the
  // third judges what a new launch finds.
  KillAfterEachFile(
      game,
      [&] {
        Prepare();
        Start();
        GameInstance().dailyQuestController->Report(DailyQuestType::Purchase);
        TapAndWait("DailyQuestButton");
      },
      [&] { TapAndWait("PackQuest/Claim"); },
      [&](int files) {
        Start();
        const bool claimed = Save().GetDailyQuestLockState(DailyQuestType::Purchase) == LockState::Unlocked;
        // Either outcome is right as long as its halves agree: claimed with 10 points, or
        // unclaimed with none.
        EXPECT_EQ(DailyQuestController::TotalScores(), claimed ? 10 : 0) << files << " files";
      });

  int coins = 0;
  KillAfterEachFile(
      game,
      [&] {
        Prepare();
        // Gives the points that the chest asks for without claiming any quest.
        game.SetPreference("TotalScores", 20);
        Start();
        // Read after the launch and before the chest is tapped, so it is the sum that the later
        // check builds on.
        coins = DataController().Coin();
        TapAndWait("DailyQuestButton");
      },
      [&] { TapAndWait("Chest20"); },
      [&](int files) {
        // The chest opens now, unless it has been opened and paid.
        Start();
        TapAndWait("DailyQuestButton");
        TapAndWait("Chest20");
        // The 2000 coins must be there exactly once, whether they were paid before the kill or by
        // the tap just now. A chest marked as opened but unpaid would leave the sum short, and one
        // paid but unmarked would pay twice.
        EXPECT_EQ(DataController().Coin(), coins + 2000) << files << " files";
      });
}

// A new day's popups that a kill takes before their turn come at the next launch, once, and the day is
// counted once: the login day, the quests' reset and the achievement's step.
TEST_F(DailyFeaturesTest, ADaysPopupsLostBeforeTheirTurnComeOnceAndCountNothingTwice) {
  game.PatchSave(fmt::format(R"({{"dailyRewardData": {{"lastLoginTime": {}}}}})", kToday - 1));
  game.SetPreference("DailyQuestLastLoginTime", kToday - 1);
  game.LaunchIntoMain();
  ASSERT_TRUE(game.WaitUntil([] { return PopupMenuManager().PopupQueueLength() == 2; }));
  // Pins the kill to the moment when both popups are queued and neither has been shown.
  EXPECT_FALSE(Screen::Shows("Daily Rewards"));
  game.Kill();

  // The first round must show the popups that the kill took, and the second must not. The counts
  // below are the same in both.
  for (const bool isShown : {true, false}) {
    Start();
    EXPECT_EQ(Screen::Shows("Daily Rewards"), isShown);
    if (isShown) {
      game.WaitFor("2 Days");
      TapAndWait("Close");
      game.WaitFor("Daily quests");
      TapAndWait("Close");
    }
    game.Wait(1);
    EXPECT_FALSE(Screen::Shows("Daily quests"));
    // One login day was on record, and three launches on the same new day may add only one more.
    EXPECT_EQ(Save().dailyRewardData.loginTime, 2);
    EXPECT_EQ(Save().dailyRewardData.lastLoginTime, kToday);
    EXPECT_EQ(Save().achievementData.currentNumberProgressAchievement[ToInt(AchievementType::LoginDays)], 1);
    EXPECT_EQ(Save().GetDailyQuestLockState(DailyQuestType::Login), LockState::Available);
    game.Kill();
  }
}

TEST_F(DailyFeaturesTest, TheLoginDotStaysUntilTheBoxAndTheChestAreClaimed) {
  // Moves the last login back from day 60 to day 1, so that the launch counts login day 2 and
  // opens its popup unasked. The tap on "Day2" relies on that.
  game.PatchSave(R"({"dailyRewardData": {"lastLoginTime": 1}})");
  Start();
  game.Tap("Day2");
  TakeRewards();
  // The box is taken but the chest of day 2 still waits, so the dot must stay lit.
  EXPECT_TRUE(HasDot("DailyRewardButton"));
  game.Tap("Chest2");
  EXPECT_FALSE(HasDot("DailyRewardButton"));
}

TEST_F(DailyFeaturesTest, TheLoginBarStaysFullWhileAChestOfAnEarlierTenWaits) {
  // The bar counts days within a group of ten. On day 12 with chest 8 as the last one opened, the
  // chest of day 10 still waits and the bar stays at 10. Once that chest is open the bar shows 12
  // - 10 = 2.
  const struct {
    int days, lastChest, shown;
  } cases[] = {{3, 2, 3}, {10, 10, 10}, {12, 8, 10}, {12, 10, 2}, {20, 20, 0}};
  for (const auto& [days, lastChest, shown] : cases) {
    game.PatchSave(fmt::format(R"({{"dailyRewardData": {{"loginTime": {}, "lastestUnlockedChestDay": {}}}}})",
                               days, lastChest));
    Start();
    TapAndWait("DailyRewardButton");
    EXPECT_EQ(Main().Find<SDailyProgress>()->progressSlider->Value(), shown) << days << " " << lastChest;
    game.Kill();
  }
}

TEST_F(DailyFeaturesTest, TheOfflineDotFollowsTheCooldown) {
  Start();
  EXPECT_FALSE(HasDot("OfflineEarningButton"));
  // Moves the start back until 3 seconds of the cooldown are left, which the wait of 5 seconds
  // then outlasts.
  OfflineEarning::Data().timeStartAfk -= DataFactory().GetOfflineEarningCooldownBySeconds() - 3;
  GameInstance().offlineEarning->CheckDailyLogin();
  game.Wait(5);
  EXPECT_TRUE(HasDot("OfflineEarningButton"));
  TapAndWait("OfflineEarningButton");
  game.Tap("Claim");
  EXPECT_FALSE(HasDot("OfflineEarningButton"));
}

TEST_F(DailyFeaturesTest, CarriedHoursCountTowardsBlueprintsAndItems) {
  // The carries are in hours. The rows fit a blueprint for every 3 hours and an item for every 5:
  // 299 minutes are 4 whole hours, so 1 blueprint and no item. 300 minutes with 2 hours carried
  // make 7 hours and 2 blueprints, and with 4 carried 9 hours and 1 item.
  const struct {
    int minutes, blueprintCarry, itemCarry, blueprints, items;
  } cases[] = {{720, 0, 0, 4, 2}, {299, 0, 0, 1, 0}, {60, 1, 4, 0, 1}, {300, 2, 4, 2, 1}};
  Start();
  for (const auto& c : cases) {
    // Both carries are set afresh for each row, so that nothing a claim leaves behind reaches the
    // next.
    OfflineEarning::Data().timeStartAfkBlueprint = c.blueprintCarry;
    OfflineEarning::Data().timeStartAfkEquipment = c.itemCarry;
    const Reward reward = GameInstance().offlineEarning->ClaimOfflineCollectible(c.minutes).reward;
    // A claim that earns no blueprints may have an empty list, which counts as 0 and must not be
    // indexed.
    EXPECT_EQ(reward.blueprints.empty() ? 0 : reward.blueprints[0]->amount, c.blueprints) << c.minutes;
    EXPECT_EQ(std::ssize(reward.equipments), c.items) << c.minutes;
  }
}

TEST_F(DailyFeaturesTest, TheTalentDotNeedsATalentThatIsUnlockedAffordableAndLeft) {
  game.PatchTable("talent_config", R"({"talentCollection": ["1 5 1", "2 40", "3 1"]})");
  // An index of -1 means that nothing of that kind is bought yet. The second row has a talent left
  // but too few coins, and the third has bought all that is unlocked. In the fourth the tickets
  // alone light the dot, through the special talent.
  const struct {
    int unlocked, bought, special, coins, tickets;
    bool lit;
  } cases[] = {{2, -1, 0, 99999, 0, true},
               {2, -1, 0, 1, 99, false},
               {1, 1, 0, 99999, 0, false},
               {2, 2, -1, 0, 99, true},
               {8, 2, 0, 99999, 99, false}};
  for (const auto& c : cases) {
    game.PatchSave(fmt::format(
        R"({{"talentData": {{"lastestUnlockedTalentIndex": {}, "lastestAvailableTalentIndex": {},
             "lastestAvailableSpecialIndex": {}}},
             "collectibles": [{{"id": 1, "amount": {}}}, {{"id": 3, "amount": {}}}]}})",
        c.unlocked, c.bought, c.special, c.coins, c.tickets));
    Start();
    // The loop variable refers into the array, so its distance from the start is the number of the
    // row.
    EXPECT_EQ(HasDot("TalentTab"), c.lit) << "case " << &c - cases;
    game.Kill();
  }
}

TEST_F(DailyFeaturesTest, TheTooltipOfATopRowComesIntoView) {
  Start();
  TapAndWait("TalentTab");
  TapAndWait("Talent4");
  const float topOfList = Widget::Of(Visible("TalentList")).ScreenRect().min.y;
  const auto labels = VisibleLabels();
  const auto title = std::ranges::find(labels, "HP", &VisibleLabel::text);
  ASSERT_NE(title, labels.end());
  // Screen heights grow downwards, so a greater value means that the title lies below the upper
  // edge of the list and is not cut off by it.
  EXPECT_GT(title->rect.min.y, topOfList);
}

TEST_F(DailyFeaturesTest, ADrawHoldsOneBuffAndThreeOtherDebuffs) {
  Start();
  std::set<int> buffs, debuffs;
  for (int draw = 0; draw < 100; ++draw) {
    SDailyChallenge::GenerateChallenge(4);
    const std::vector<TypeChallenge>& cards = Save().challengesDaily;
    ASSERT_EQ(cards.size(), 4u);
    const std::set<int> drawn{ToInt(cards[1]), ToInt(cards[2]), ToInt(cards[3])};
    EXPECT_EQ(drawn.size(), 3u);
    // A debuff with ten times the number of the buff may not come with it: buff 3 rules out debuff
    // 30.
    EXPECT_FALSE(drawn.contains(ToInt(cards[0]) * 10));
    buffs.insert(ToInt(cards[0]));
    debuffs.insert(drawn.begin(), drawn.end());
  }
  // Compared over all 100 draws, the sets show both that each card can come and that none outside
  // these numbers does.
  EXPECT_EQ(buffs, (std::set{1, 2, 3, 4, 5}));
  EXPECT_EQ(debuffs, (std::set{10, 20, 30, 40, 50, 60, 70, 80}));
}

}  // namespace
}  // namespace quarnix
