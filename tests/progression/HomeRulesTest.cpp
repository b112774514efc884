/*
 * Plays the game through patched saves, tables, preferences and clock times, and checks what home
 * shows and owes: opened functions, red dots, level pay, energy, chest milestones and trials. The
 * fixture's Playtest launches, taps, waits and kills, while its static helpers read the state of
 * the running game and so need a launch first. Patches go in before the launch that is to read
 * them. Tests of what lasts hand KillAfterEachFile a setup, an action and a check, and the check
 * launches again to compare what was kept.
 */
#include <gtest/gtest.h>

#include "core/GameEvent.h"
#include "core/SGameInstance.h"
#include "core/Utils.h"
#include "data/SDataController.h"
#include "data/SavedPreferences.h"
#include "data/save/GameData.h"
#include "engine/storage/Preferences.h"
#include "engine/widgets/Inspection.h"
#include "playtest/Playtest.h"
#include "progression/badges/SRedNotifier.h"
#include "progression/chapter_chest/ChapterChestController.h"
#include "progression/energy/SEnegyAutoFiller.h"
#include "progression/locks/FunctionLockController.h"
#include "progression/trial/STrialPopup.h"
#include "progression/user_level/UserLevelUpHandler.h"
#include "services/notifications/SNotificationController.h"
#include "support/HomeTest.h"
#include "support/KillAfterEachFile.h"

namespace quarnix {
namespace {

class HomeRulesTest : public testing::Test, public ServiceAccess {
 protected:
  // Without this mark the launch would count as the first one and go into a run, so OpenHome would
  // wait for PLAY in vain.
  HomeRulesTest() { game.PatchSave(R"({"firstTimeOpen": true})"); }

  static GameData& Save() { return DataController().GetGameData(); }

  // In the test below Trial shows up in one call and is gone in the next, after the same win is
  // repeated, so keep the result if it is needed twice.
  static std::vector<FunctionType> Announced() {
    std::vector<FunctionType> functions;
    Save().functionLockSateData.HasUnlockedFunctionToNotify(functions);
    return functions;
  }

  // The name is compared first, so Parent() is asked only of objects called RedDot, and those must
  // have a parent. Hidden dots do not count, as only visible objects are searched.
  static bool HasDot(std::string_view button) {
    return std::ranges::any_of(VisibleObjects(), [button](const Ref<SceneObject>& object) {
      return object->Name() == "RedDot" && object->Parent()->Name() == button;
    });
  }

  void OpenHome() {
    game.LaunchIntoMain();
    game.WaitFor("PLAY");
    game.Wait(1);
  }

  Playtest game;
};

TEST_F(HomeRulesTest, WinsOpenFunctionsAndOnlyTrialsAreAnnounced) {
  OpenHome();
  FunctionLockController& locks = *GameInstance().functionLockController;
  // The wins come out of order on purpose: 3 arrives before 1 and 2, and DailyQuest must still be
  // locked after it.
  locks.CheckAndUnlockFunctionWhenWin(3);
  EXPECT_FALSE(IsFunctionAvailable(FunctionType::DailyQuest));

  locks.CheckAndUnlockFunctionWhenWin(1);
  EXPECT_TRUE(IsFunctionAvailable(FunctionType::LimitedOffer));
  EXPECT_FALSE(IsFunctionAvailable(FunctionType::AFKEarning));
  EXPECT_TRUE(Announced().empty());

  locks.CheckAndUnlockFunctionWhenWin(2);
  EXPECT_TRUE(IsFunctionAvailable(FunctionType::AFKEarning));
  // This win opens AFKEarning as well, but only Trial is in the list.
  EXPECT_EQ(Announced(), std::vector{FunctionType::Trial});
  locks.CheckAndUnlockFunctionWhenWin(2);
  EXPECT_TRUE(Announced().empty());
}

TEST_F(HomeRulesTest, TheShopGivesItsKeysOnce) {
  OpenHome();
  GameInstance().functionLockController->UnlockShop();
  // The second call is the point of the test: both key counts must stay at 1 instead of growing
  // with each call.
  GameInstance().functionLockController->UnlockShop();
  EXPECT_EQ(DataController().EpicChestKey(), 1);
  EXPECT_EQ(DataController().ChestKey(), 1);
}

TEST_F(HomeRulesTest, EachConditionLightsAndClearsTheDotOfItsButton) {
  using enum ConditionType;
  OpenHome();
  EXPECT_FALSE(HasDot("ShopTab")) << "The free gems wait, but the tab is locked.";
  EXPECT_FALSE(HasDot("TalentTab")) << "The coins buy a talent, but the tab is locked.";
  // Covers the values from 0 up to and including LimitedOffer. A function numbered above it would
  // keep its lock here, and a dot on its button could then fail to light.
  for (int function = 0; function <= ToInt(FunctionType::LimitedOffer); ++function)
    Save().functionLockSateData.GetFunctionState(FunctionType(function)) = {FunctionType(function), false,
                                                                            LockState::Available};
  // The states were written straight into the save data, past the lock controller, so home has to
  // be built anew from them. They must survive the quit for the TalentTab dot to appear.
  game.Quit();
  OpenHome();
  EXPECT_TRUE(HasDot("TalentTab"));

  const std::pair<ConditionType, const char*> kDots[] = {{DailyShopGem, "ShopTab"},
                                                         {CoinShop, "ShopTab"},
                                                         {NormalChestAds, "ShopTab"},
                                                         {EpicChestAds, "ShopTab"},
                                                         {MergeAvailable, "HeroTab"},
                                                         {NewEquipment, "HeroTab"},
                                                         {UpgradableEquipment, "HeroTab"},
                                                         {DailyQuest, "DailyQuestButton"},
                                                         {Achievement, "DailyQuestButton"},
                                                         {DailyReward, "DailyRewardButton"},
                                                         {ChapterChest, "ChapterChestButton"},
                                                         {OfflineEarning, "OfflineEarningButton"}};
  // Several conditions share a button, four of them ShopTab, so one left lit would hide whether
  // another works. All are put out first, and each round puts its own out again: DailyShopGem is
  // dark before CoinShop is tried.
  for (const auto& [condition, button] : kDots) SetRedDot(condition, false);
  for (const auto& [condition, button] : kDots) {
    SCOPED_TRACE(ToInt(condition));
    EXPECT_FALSE(HasDot(button));
    SetRedDot(condition, true);
    EXPECT_TRUE(HasDot(button));
    SetRedDot(condition, false);
  }
}

TEST_F(HomeRulesTest, ExperienceBuysLevelsAndTheLastPriceHoldsBeyondTheTable) {
  game.PatchTable("user_level_config", R"({"expPerLevel": [1, 100, 200]})");
  OpenHome();
  // The rows build on each other, as the level carries over while the experience is set anew.
  // Going from level 1 to 2 costs 100, so 99 buys nothing and 100 leaves 0. From level 2, 650 pays
  // 200 for level 3, then 200 twice more at the last price for levels 4 and 5, leaving 50. The
  // levels still to be paid add up to 0, 1 and 4.
  const struct { int exp, level, left; } kGains[] = {{99, 1, 99}, {100, 2, 0}, {650, 5, 50}};
  for (const auto& [exp, level, left] : kGains) {
    DataController().SetUserExp(exp);
    EXPECT_EQ(GameInstance().userLevelUpHandler->UpdateUserLevel(), level > 1);
    EXPECT_EQ(Save().playerData.level, level);
    EXPECT_EQ(DataController().UserExp(), left);
    EXPECT_EQ(SGameInstance::NumberOfLevel(), level - 1);
  }
}

TEST_F(HomeRulesTest, ALevelGainedUnderItsPopupWaitsForTheNext) {
  OpenHome();
  const int gems = DataController().Gem();
  // The second round reports another level with no claim in between, so it arrives while the first
  // is still being shown.
  for (int i = 0; i < 2; ++i) {
    SGameInstance::SetNumberOfLevel(1);
    Events().OnUserLevelUpNotificationEnable();
  }
  game.WaitFor("Claim");
  game.Tap("Claim");
  game.Wait(3);
  // One level pays 100 gems. A gain of 100 with a count of 1 means that the first level was paid
  // and the second is still owed, neither lost nor paid along with it.
  EXPECT_EQ(DataController().Gem(), gems + 100);
  EXPECT_EQ(SGameInstance::NumberOfLevel(), 1);
}

// The levels' pay and the count of the levels still to pay reach the disk together.
TEST_F(HomeRulesTest, LevelsArePaidOnceHoweverTheGameEnds) {
  int gems = 0;
  KillAfterEachFile(
      game,
      [&] {
        game.PatchSave(R"({"firstTimeOpen": true})");
        game.SetPreference("NumberOfUppedUserLevel", 2);
        game.LaunchIntoMain();
        gems = DataController().Gem();
      },
      [&] { game.WaitFor("Claim"); },
      [&](int files) {
        game.LaunchIntoMain();
        // Pay and debt must always add up to two levels. Before the payment that is 0 gained plus
        // 2 × 100 owed, after it 200 gained plus nothing owed. Gems kept without the count would
        // give 400, and the count kept without the gems would give 0.
        EXPECT_EQ(DataController().Gem() + 100 * SGameInstance::NumberOfLevel(), gems + 200)
            << files << " files";
      });
}

// A damaged save starts over, and what an older version's preferences held has been paid already.
TEST_F(HomeRulesTest, LevelsPaidSinceAnUpdateAreNotPaidAgainAfterADamagedSave) {
  game.PatchSave(R"({"firstTimeOpen": true})");
  game.SetPreference("NumberOfUppedUserLevel", 2);
  game.LaunchIntoMain();
  game.WaitFor("Claim");
  // The count is already 0 when Claim appears, before any tap. The rest of the test means nothing
  // otherwise, hence the assertion that stops it.
  ASSERT_EQ(SGameInstance::NumberOfLevel(), 0);
  game.Kill();
  // This text cannot be read as a save, so the next launch starts over. The count must then stay 0
  // and not come back as the 2 set in the preferences.
  game.memory.files["data.dat"] = "noise";
  game.LaunchIntoMain();
  EXPECT_EQ(SGameInstance::NumberOfLevel(), 0);
}

// A save that starts over, from a damaged file or from none, owes nothing to what an older version kept in
// the preferences: no level, quest point, chest, free gems, revive or first death of the lost save, however
// the game ends. The settings stay. (A save that starts over is a first launch, which goes straight into a
// run.)
TEST_F(HomeRulesTest, ASaveThatStartsOverTakesNoMarkFromThePreferencesHoweverTheGameEnds) {
  const std::pair<const char*, int> kOlderMarks[] = {{"NumberOfUppedUserLevel", 3},
                                                     {"TotalScores", 40},
                                                     {"P20", 1},
                                                     {"DailyQuestLastLoginTime", 60},
                                                     {"FirstTimeRevive", 1},
                                                     {"FirstTimeDie", 1},
                                                     {"BuyTime", 2},
                                                     {"LastTime", 60},
                                                     {"GameStateDataSaved", 1},
                                                     {"Sfx", 1},
                                                     {"DailyShopCurrentRefresh", 2}};
  for (const bool isDamaged : {true, false}) {
    SCOPED_TRACE(isDamaged ? "a damaged save" : "no save");
    KillAfterEachFile(
        game,
        [&] {
          for (const auto& [key, value] : kOlderMarks) game.SetPreference(key, value);
          if (isDamaged) game.memory.files["data.dat"] = "noise";
        },
        [&] {
          game.LaunchIntoMain();
          game.Wait(2);
        },
        [&](int files) {
          game.LaunchIntoMain();
          EXPECT_EQ(SGameInstance::NumberOfLevel(), 0) << files << " files";
          for (const auto& [key, value] : kOlderMarks) {
            const bool isSetting = std::string_view(key) == "Sfx";
            // The fallback of -7 is none of the values above, so getting it back proves that the
            // key is absent: P20 must give -7, while Sfx must still give 1.
            EXPECT_EQ(SavedPreferences::GetInt(key, -7), isSetting ? value : -7)
                << key << ", " << files << " files";
            EXPECT_EQ(Prefs().HasKey(key), isSetting) << key << ", " << files << " files";
          }
        });
  }
}

// A point of energy and the start of the next period reach the disk together, whether it is paid for the time
// away as the game starts or as its countdown ends; and so do a price in energy and the start of the refill
// that it begins. No launch pays a point twice, or refills what was spent.
TEST_F(HomeRulesTest, TheRefillPaysEachPointOnceHoweverTheGameEnds) {
  using std::chrono::minutes;
  constexpr char kTank[] = R"({"firstTimeOpen": true, "collectibles": [{"id": 4, "amount": 25}]})";
  // The preference holds a float, and floats of the size of today's Unix times lie 128 seconds
  // apart, so the stored start can be off by up to 64 seconds. The rounded time is returned so
  // that callers count from what the game will read.
  const auto setStart = [this](LocalTime start) {
    const float stored = float(Utils::ConvertToUnixTime(start));
    game.SetPreference("EnegyFillerKey", stored);
    return Utils::ConvertFromUnixTime(stored);
  };
  const auto expectEnergy = [&](int energy) {
    // The energy is captured by value because this lambda outlives the call that made it.
    return [&, energy](int files) {
      OpenHome();
      EXPECT_EQ(DataController().Enegy(), energy) << files << " files";
    };
  };

  // Twelve minutes away hold one period of ten, even when rounding shifts the start by a minute,
  // so 25 becomes 26. A point paid again at the next launch would show as 27.
  KillAfterEachFile(
      game,
      [&] {
        game.PatchSave(kTank);
        setStart(game.clock.LocalNow() - minutes(12));
      },
      [&] { OpenHome(); }, expectEnergy(26));

  LocalTime start;
  // Eight minutes are too few for a point at launch. The action then moves the clock two seconds
  // past the end of the period, so the point comes from the running countdown. The start is shared
  // between both lambdas because the end is reckoned from its rounded value.
  KillAfterEachFile(
      game,
      [&] {
        game.PatchSave(kTank);
        start = setStart(game.clock.LocalNow() - minutes(8));
        OpenHome();
      },
      [&] {
        game.clock.SetLocalNow(start + minutes(10) + std::chrono::seconds(2));
        game.Wait(2);
      },
      expectEnergy(26));

  // A price of a million for every level keeps a level-up from getting in the way of the taps
  // below.
  game.PatchTable("user_level_config", R"({"expPerLevel": [1000000]})");
  KillAfterEachFile(
      game,
      [&] {
        game.PatchSave(R"({"firstTimeOpen": true, "collectibles": [{"id": 4, "amount": 30}],
            "functionLockSateData": {"lockStates": [{"id": 7, "lockState": 1, "notificationEnable": false}]}})");
        // The tank was last short a day ago.
        setStart(game.clock.LocalNow() - std::chrono::days(1));
        OpenHome();
        game.Tap("OfflineEarningButton");
        game.Wait(0.5);
        game.Tap("QuickEarn");
        game.WaitFor("Remaining: 4");
        game.Wait(0.3);
      },
      [&] {
        game.Tap("QuickEarnEnergy");
        game.Wait(0.5);
      },
      [&](int files) {
        OpenHome();
        // With no quick earning recorded the tank holds 30, with one it holds 20. If the price
        // were kept but the day-old start with it, the next launch would count 144 periods and
        // fill the tank to 30 again.
        EXPECT_EQ(DataController().Enegy(), 30 - 10 * Save().offlineEarningData.numberOfQuickEarnEnergy)
            << files << " files";
      });
}

TEST_F(HomeRulesTest, TheChestRemembersTheFurthestMilestoneOutsideTheChallenge) {
  game.PatchTable("chapter_chest_config", R"({"surviveMinutes": [3, 6, 30]})");
  OpenHome();
  const struct {
    int chapter, minutes, furthest;
  } kRuns[] = {{1, 2, 0}, {1, 3, 100003}, {1, 8, 100006}, {21, 6, 100006}, {2, 5, 200003}, {1, 30, 200003}};
  for (const auto& [chapter, minutes, furthest] : kRuns) {
    Save().ResetGameStateData(chapter);
    GameInstance().chapterChestController->TrackSurviveMinutes(minutes);
    EXPECT_EQ(Save().chapterChestData.lastestAvailableReward, furthest) << chapter << ", " << minutes;
  }
}

TEST_F(HomeRulesTest, ATrialStartsOnceAndIsNoChallenge) {
  game.PatchSave(R"({"lastestUnlockedChapter": 3, "lastestUnlockedTrial": 6, "functionLockSateData":
    {"lockStates": [{"id": 3, "lockState": 1, "notificationEnable": false}]}})");
  OpenHome();
  for (const char* target : {"ChallengeButton", "TrialTab", "TrialHell#2"}) {
    game.Tap(target);
    game.Wait(0.5);
  }
  const size_t reports = game.analytics.events.size();
  // The popup is held before the tap so that StartTrial can be called on it once more afterwards.
  // That second start must add no report.
  const Ref<STrialPopup> popup = CurrentScene().Find<STrialPopup>();
  game.Tap("StartTrial");
  popup->StartTrial();
  EXPECT_EQ(game.analytics.events.size(), reports + 1);

  // The run has to be under way before its chapter and trial settings are read.
  game.WaitFor("Drag anywhere");
  EXPECT_EQ(Save().gameStateData->currentChapter, 2);
  EXPECT_TRUE(GameInstance().trialChapterPlay->doubleBoss);
  EXPECT_FALSE(GameInstance().isChallengeMode);
}

using EnergyTest = HomeTest;

TEST_F(EnergyTest, TheTimeAwaySurvivesAChangeOfBalancesBeforeTheFirstFrame) {
  DataController().SetEnegy(10);
  Prefs().SetFloat("EnegyFillerKey", float(Utils::ConvertToUnixTime(Now() - std::chrono::minutes(35))));
  const auto filler = Spawn<SEnegyAutoFiller>();
  // The event comes before the filler's first frame. If it began a new period, the 35 minutes away
  // would be lost and the energy would stay at 10 instead of gaining three points.
  Events().OnUpdateCollectible();
  Frame();
  EXPECT_EQ(DataController().Enegy(), 13);
  EXPECT_TRUE(filler->IsFilling());
  const auto untilFull = NotificationController().notificationContent.value().date - Now();
  // From 13 to the full 30 are 17 periods of 600 seconds, counted whole from now. The tolerance of
  // 64 covers the rounding of the stored float.
  EXPECT_NEAR(std::chrono::duration<double>(untilFull).count(), 17 * 600, 64);
}

TEST(TrialTextTest, AConditionsHeaderIsGreen) {
  // Only the part before the first colon is coloured, colon included, and the third part is
  // dropped. Text without a colon comes back unchanged.
  EXPECT_EQ(STrialPopup::ResolveString("Frenzy: Fast: very"), "<color=#25FF00>Frenzy:</color> Fast");
  EXPECT_EQ(STrialPopup::ResolveString("No header"), "No header");
}

}  // namespace
}  // namespace quarnix
