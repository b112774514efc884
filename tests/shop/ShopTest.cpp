#include <gtest/gtest.h>
#include <map>
#include <set>

#include "core/SGameInstance.h"
#include "core/StateMachine.h"
#include "data/SDataController.h"
#include "data/SDataFactory.h"
#include "data/SaveBatch.h"
#include "data/SavedPreferences.h"
#include "data/save/AdsData.h"
#include "data/save/GameData.h"
#include "engine/scene/Scene.h"
#include "playtest/Playtest.h"
#include "services/ads/FramedFile.h"
#include "shop/ShopSteps.h"
#include "shop/chests/ChestPanels.h"
#include "shop/chests/GatchaChest.h"
#include "shop/currency/CurrencyPanels.h"
#include "shop/daily_shop/DailyShop.h"
#include "shop/piggy_bank/PiggyBankController.h"
#include "shop/royal_pass/SPassCell.h"
#include "support/KillAfterEachFile.h"

namespace quarnix {
namespace {

using namespace std::chrono;

class ShopTest : public testing::Test, public Playtest, public ServiceAccess {
 protected:
  ShopTest() { Prepare(); }

  void Prepare() {
    PatchSave(
        R"({"firstTimeOpen": true, "collectibles": [{"id": 1, "amount": 99000}, {"id": 2, "amount": 9000}],
        "functionLockSateData": {"lockStates": [{"id": 4, "notificationEnable": false, "lockState": 1}]}})");
  }

  static GameData& Save() { return DataController().GetGameData(); }

  /// Returns the part of the shop that is asked for.
  template <class T>
  T& OpenShop() {
    LaunchIntoMain();
    Wait(1);
    Tap("ShopTab");
    Wait(0.5);
    return *GameInstance().GetScene().Find<T>();
  }

  /// Opens the shop and claims the day's free gems, which leaves the next free gems to a video; returns the
  /// gems after the claim.
  int ClaimTheFreeGems() {
    OpenShop<SDailyShopGem>();
    Tap("FreeGems");
    Wait(3);
    return DataController().Gem();
  }

  /// Watches the video for the next free gems to its end.
  void WatchForFreeGems() {
    Tap("FreeGems");
    Wait(9);
  }

  /// Before a launch: the hero's tab is open already, so that no announcement of it keeps the shop closed
  /// once an item is bought.
  void OpenHeroTab() {
    PatchSave(R"({"functionLockSateData": {"lockStates": [{"id": 0, "notificationEnable": false,
        "lockState": 1}, {"id": 4, "notificationEnable": false, "lockState": 1}]}})");
  }

  /// The shop scrolled down to the daily offers.
  SDailyShopController& OpenDailyShop() {
    SDailyShopController& dailyShop = OpenShop<SDailyShopController>();
    Drag("ShopList", {0, -500});
    Wait(1);
    return dailyShop;
  }

  /// The day's re-rolls of the daily shop.
  static int Refreshes() { return SavedPreferences::GetInt("DailyShopCurrentRefresh"); }

  void SetOdds(std::string_view row) {
    PatchTable("chest_shop_config", fmt::format(R"({{"chestRate": [{0}, {0}, {0}]}})", row));
  }
};

TEST_F(ShopTest, NormalChestsFollowTheOddsAndHoldEveryKindOfItem) {
  constexpr int kDraws = 20000;
  SetOdds(R"({"tier": [1, 2, 3], "rate": [60, 30, 10]})");
  LaunchIntoMain();

  std::map<int, int> tiers;
  std::set<EquipmentType> kinds;
  for (const auto& item : GatchaChest().GetNormalChestRewards(kDraws)) {
    ++tiers[item->tier];
    kinds.insert(item->type);
  }
  for (const auto& [tier, percent] : {std::pair{1, 60}, {2, 30}, {3, 10}})
    EXPECT_NEAR(100.0 * tiers[tier] / kDraws, percent, 0.9) << tier;
  EXPECT_EQ(kinds.size(), kEquipmentTypes.size());
  EXPECT_EQ(Save().gatchaChestData.epicChestOpenNumber, 0);
}

TEST_F(ShopTest, TheTenthEpicChestInARowWithoutAnEpicItemHoldsOne) {
  // An item above Epic does not restart the count.
  SetOdds(R"({"tier": [2, 4, 5], "rate": [80, 10, 10]})");
  LaunchIntoMain();

  const SaveBatch batch;
  int dry = 0, longestDry = 0, lucky = 0;
  for (const auto& item : GatchaChest().GetEpicChestRewards(2000)) {
    if (item->tier == kEpicTier && dry < 9) ++lucky;
    dry = item->tier == kEpicTier ? 0 : dry + 1;
    longestDry = std::max(longestDry, dry);
  }
  EXPECT_EQ(longestDry, 9);
  EXPECT_GT(lucky, 100);
  EXPECT_EQ(Save().gatchaChestData.epicChestOpenNumber, dry);
}

TEST_F(ShopTest, APriceAndItsGoodsReachTheFileInOneWrite) {
  SLargeDepot& depot = OpenShop<SLargeDepot>();
  const int writesBefore = memory.writes;
  depot.OnGemButtonClicked();
  EXPECT_EQ(memory.writes, writesBefore + 1);
  ExpectSave("/collectibles/1/amount", "6700");
  ExpectSave("/equipments/collection/9/level", "1");
}

// The day's free gems and the mark that they have been taken reach the disk together.
TEST_F(ShopTest, TheDaysFreeGemsComeOnceHoweverTheGameEnds) {
  // Gems after the free ones cost an ad each.
  ads.mood = FakeAdNetwork::Mood::Unavailable;
  int gems = 0;
  KillAfterEachFile(
      *this,
      [&] {
        Prepare();
        OpenShop<SDailyShopGem>();
        gems = DataController().Gem();
      },
      [&] {
        Tap("FreeGems");
        Wait(0.5);
      },
      [&](int files) {
        OpenShop<SDailyShopGem>();
        Tap("FreeGems");
        Wait(0.5);
        EXPECT_EQ(DataController().Gem(), gems + 30) << files << " files";
      });
}

// The day's last ad claim and the wait to midnight that follows it reach the disk together: a launch after it
// does not offer another claim today.
TEST_F(ShopTest, TheDaysLastFreeGemsWaitForMidnightHoweverTheGameEnds) {
  int gems = 0;
  KillAfterEachFile(
      *this,
      [&] {
        Prepare();
        PatchTable("gameplay_config", R"({"numberOfDailyGemInDay": 1})");
        gems = ClaimTheFreeGems();
      },
      [&] { WatchForFreeGems(); },
      [&](int files) {
        OpenShop<SDailyShopGem>();
        WatchForFreeGems();
        EXPECT_EQ(DataController().Gem(), gems + 30) << files << " files";
      });
}

// A chest opened for an ad and the wait before the next one reach the disk together.
TEST_F(ShopTest, AnAdsChestWaitsItsTimeHoweverTheGameEnds) {
  std::size_t items = 0;
  const auto openChests = [&] {
    OpenShop<SEpicChestPanel>();
    Drag("ShopList", {0, -1600});
    Wait(1);
    return GameInstance().GetScene().Find<SEpicChestPanel>();
  };
  KillAfterEachFile(
      *this,
      [&] {
        Prepare();
        OpenHeroTab();
        openChests();
        items = Save().equipments.collection.size();
      },
      [&] {
        Tap("EpicChest/AdOpen");
        Wait(9);
      },
      [&](int files) {
        const SEpicChestPanel& chest = *openChests();
        const bool isOpened = Save().equipments.collection.size() > items;
        EXPECT_NE(chest.adsOpenButton->Object().IsActive(), isOpened) << files << " files";
      });
}

// A sold offer and its price reach the disk together: however the game ends, an offer sells once a day.
TEST_F(ShopTest, ADailyOfferSellsOnceHoweverTheGameEnds) {
  int gems = 0, price = 0;
  std::size_t items = 0;
  KillAfterEachFile(
      *this,
      [&] {
        Prepare();
        OpenHeroTab();
        OpenDailyShop();
        gems = DataController().Gem();
        price = Save().shopData.GetDailyEquipmentData(0).price;
        items = Save().equipments.collection.size();
      },
      [&] {
        Tap("DailyEquipment0");
        Wait(0.5);
      },
      [&](int files) {
        OpenDailyShop();
        Tap("DailyEquipment0");
        Wait(0.5);
        EXPECT_EQ(DataController().Gem(), gems - price) << files << " files";
        EXPECT_EQ(Save().equipments.collection.size(), items + 1) << files << " files";
      });
}

// A re-roll for gems and the count of the day's re-rolls reach the disk together: however the game ends, the
// day has one re-roll for an ad and two for 20 and 40 gems.
TEST_F(ShopTest, TheDaysRerollsCostWhatTheyShowHoweverTheGameEnds) {
  int gems = 0;
  KillAfterEachFile(
      *this,
      [&] {
        Prepare();
        OpenDailyShop();
        Tap("Refresh");
        Wait(6);
        ASSERT_EQ(Refreshes(), 1);
        gems = DataController().Gem();
      },
      [&] {
        Tap("Refresh");
        Wait(0.5);
      },
      [&](int files) {
        const SDailyShopController& dailyShop = OpenDailyShop();
        for (int more = 0; dailyShop.refreshButtonMachine->Object().IsActive() && more < 3; ++more) {
          Tap("Refresh");
          Wait(0.5);
        }
        EXPECT_EQ(Refreshes(), 3) << files << " files";
        EXPECT_EQ(DataController().Gem(), gems - 20 - 40) << files << " files";
      });
}

// A video's gems reach the save before the view is counted: a game killed between the two files may count the
// view too few, but always pays for it.
TEST_F(ShopTest, AVideoForFreeGemsIsPaidOnceItIsCountedHoweverTheGameEnds) {
  int gems = 0;
  KillAfterEachFile(
      *this,
      [&] {
        Prepare();
        gems = ClaimTheFreeGems();
      },
      [&] { WatchForFreeGems(); },
      [&](int files) {
        LaunchIntoMain();
        std::optional<AdsDataCollection> counters = ReadFramedFile<AdsDataCollection>();
        const AdsData* views = counters ? counters->Find("gem_daily_shop") : nullptr;
        EXPECT_LE(DataController().Gem(), gems + 30) << files << " files";
        if (views && views->adsCount > 0) {
          EXPECT_EQ(DataController().Gem(), gems + 30) << files << " files";
        }
      });
}

TEST_F(ShopTest, ARerollRepeatsNoOfferAndKeepsAmountsWithTheirPrices) {
  SDailyShopController& dailyShop = OpenShop<SDailyShopController>();
  const ShopData& offers = Save().shopData;
  const auto kinds = [&] {
    std::set<int> all;
    for (const auto& offer : offers.dailyEquipmentDatas) all.insert(ToInt(offer.equipment->type));
    for (const auto& offer : offers.dailyBlueprintDatas) all.insert(ToInt(offer.blueprint->category));
    return all;
  };

  std::set<std::pair<int, int>> terms;
  for (int i = 0; i < 30; ++i) {
    const std::set<int> before = kinds();
    dailyShop.Refresh(0);
    EXPECT_EQ(kinds().size(), dailyShop.panels.size());
    for (const int kind : kinds()) EXPECT_FALSE(before.contains(kind));
    for (const auto& offer : offers.dailyEquipmentDatas)
      EXPECT_EQ(offer.equipment->category, CategoryOf(offer.equipment->type));
    terms.emplace(offers.dailyBlueprintDatas[0].blueprint->amount, offers.dailyBlueprintDatas[0].price);
  }
  EXPECT_EQ(terms.size(), 2u);
}

TEST_F(ShopTest, ThePiggyBankFillsByTheMinutesSurvived) {
  PatchTable("piggy_bank_config", R"({"gemRange": ["50 500", "600 1500", "1500 3000", "3000 6000"],
      "surviveMinutes": [2, 5, 20], "accumulatedGemMultipiler": [0.0625, 0.125, 0.5]})");
  LaunchIntoMain();
  struct Case {
    PiggySize size;
    int gems, minutes;
    bool isWin;
    int gemsAfter;
    bool isFull;
  };
  using enum PiggySize;
  for (const Case& run : {Case{M, 50, 20, true, 175, false}, Case{M, 50, 1, false, 50, false},
                          Case{M, 50, 4, false, 81, false}, Case{M, 450, 5, false, 500, true},
                          Case{L, 500, 2, false, 600, false}, Case{L, 600, 20, true, 1350, false}}) {
    PiggyBankData& bank = Save().piggyBankData;
    bank.Reset(Now());
    bank.currentPiggySize = run.size;
    bank.currentAccumulatedGem = run.gems;
    GameInstance().piggyBankController->CalculateAccumulatedGem(run.minutes, run.isWin);
    EXPECT_EQ(bank.currentAccumulatedGem, run.gemsAfter);
    EXPECT_EQ(bank.reachMaxGemRange, run.isFull) << run.gemsAfter;
  }
}

TEST_F(ShopTest, ThePassHasSomethingToClaimUntilEveryReachedRewardIsTaken) {
  LaunchIntoMain();
  Save().playerData.numberOfAdsWatched = 1000;
  for (int level = 1; level <= DataFactory().GetSizeRewardPass(); ++level) {
    for (const PassTrack track : kPassTracks) {
      EXPECT_TRUE(PassProgress::Saved().HasUnclaimedReward());
      PassProgress::MarkClaimed(track, level);
    }
  }
  EXPECT_FALSE(PassProgress::Saved().HasUnclaimedReward());
}

TEST(ShopDaysTest, DaysAreCountedAcrossTheEndOfAYear) {
  const auto since = [](int dayOfYear, year_month_day date) {
    return shop::DaysSince(dayOfYear, local_days(date) + 9h);
  };
  EXPECT_EQ(since(100, 2027y / April / 12), 2);
  EXPECT_EQ(since(365, 2027y / December / 31), 0);
  EXPECT_EQ(since(365, 2028y / January / 1), 1);
  EXPECT_EQ(since(365, 2029y / January / 1), 2);
  EXPECT_GT(since(-1, 2028y / January / 1), 366);
}

}  // namespace

}  // namespace quarnix
