#include <gtest/gtest.h>

#include "core/SGameInstance.h"
#include "core/ServiceAccess.h"
#include "data/SDataController.h"
#include "data/json/RecordJson.h"
#include "data/save/GameData.h"
#include "data/save/SaveCodec.h"
#include "data/save/SaveFile.h"
#include "engine/scene/Scene.h"
#include "playtest/Playtest.h"
#include "ui/reward/SCollectibleAppearance.h"
#include "ui/reward/SRewardDisplayer.h"

namespace quarnix {
namespace {

constexpr std::size_t kMost = EquipmentCollection::kMostItems;

class FullBagTest : public testing::Test, public Playtest, public ServiceAccess {
 protected:
  static GameData& Save() { return DataController().GetGameData(); }
  static EquipmentList& Bag() { return Save().equipments.collection; }

  /// A save of the game's own writing whose bag holds that many items, or as many as fit in `bytes`, and
  /// then items of a kind that this version does not know.
  void LaunchWithBag(std::size_t items, std::size_t bytes, std::size_t unknown) {
    PatchSave(
        R"({"firstTimeOpen": true, "collectibles": [{"id": 1, "amount": 99000}, {"id": 2, "amount": 9000},
        {"id": 4, "amount": 25}], "functionLockSateData": {"lockStates": [{"id": 0, "notificationEnable": false,
        "lockState": 1}, {"id": 4, "notificationEnable": false, "lockState": 1}, {"id": 7, "notificationEnable":
        false, "lockState": 1}]}})");
    LaunchIntoMain();
    const auto item = [](EquipmentType type) { return std::make_shared<Equipment>(type, 1, 1); };
    // A comma and the item.
    const std::size_t each = ToJson(*item(EquipmentType::GunslingerHeavy)).size() + 1;
    for (std::size_t size = SaveToJson(Save()).size(); Bag().size() < items && size + each <= bytes;
         size += each)
      Bag().push_back(item(EquipmentType::GunslingerHeavy));
    for (std::size_t i = 0; i < unknown; ++i) Bag().push_back(item(EquipmentType{1099}));
    DataController().SaveData();
    Kill();
    LaunchIntoMain();
    Wait(1);
  }

  /// The day's free gems, and then a chest for gems.
  void GainInTheShop() {
    Tap("ShopTab");
    Wait(0.5);
    Tap("FreeGems");
    Wait(3);
    Drag("ShopList", {0, -1600});
    Wait(1);
    Tap("EpicChest/GemOpen");
    Wait(0.5);
  }
};

// Whatever the bag holds, a chest is opened or refused before it is paid for, and what the game shows is what
// it finds at its next launch.
TEST_F(FullBagTest, AChestIsOpenedOrRefusedButNothingIsLostAtTheNextLaunch) {
  const struct {
    std::string_view bag;
    std::size_t items, bytes, unknown;
    bool opens;
  } kCases[] = {
      {"one short of the most", kMost - 1, SIZE_MAX, 0, true},
      {"at the most", kMost, SIZE_MAX, 0, false},
      {"one short of the most and an item of a later version", kMost - 1, SIZE_MAX, 1, false},
      {"of an older version, past the most and as large as it wrote", SIZE_MAX, SaveFile::kMostOlderBytes, 0,
       false},
  };
  for (const auto& bag : kCases) {
    SCOPED_TRACE(bag.bag);
    LaunchWithBag(bag.items, bag.bytes, bag.unknown);
    const std::size_t before = Bag().size();
    const int gems = DataController().Gem();
    GainInTheShop();
    EXPECT_EQ(Bag().size(), before + bag.opens);
    EXPECT_EQ(log.Count("The bag is full"), 0);
    if (bag.opens) {
      EXPECT_LT(DataController().Gem(), gems);
    } else {
      Expect("The bag is full");
      EXPECT_GT(DataController().Gem(), gems);
    }
    const std::size_t items = Bag().size();
    const int shownGems = DataController().Gem();
    Kill();
    LaunchIntoMain();
    EXPECT_EQ(Bag().size(), items);
    EXPECT_EQ(DataController().Gem(), shownGems);
    Kill();
    memory.files.clear();
  }
}

// A pack that holds items is refused before it is confirmed, and so before it is paid for, when they do not
// fit.
TEST_F(FullBagTest, APackThatHoldsItemsIsRefusedBeforeItsConfirmation) {
  for (const bool fits : {true, false}) {
    SCOPED_TRACE(fits);
    LaunchWithBag(kMost - fits, SIZE_MAX, 0);
    Tap("ShopTab");
    Wait(0.5);
    for (int i = 0; i < 2; ++i) {
      Tap("NextPack");
      Wait(1);
    }
    Tap("StarterPack3/Get");
    Wait(0.3);
    if (fits) {
      Expect("No money is taken");
    } else {
      Expect("The bag is full");
      ExpectNo("No money is taken");
    }
    Kill();
    ExpectSave("/shopData/purchasedIDs", "[]");
    memory.files.clear();
  }
}

// A claim of the pass that holds an item stays to be claimed while the bag has no room for it.
TEST_F(FullBagTest, APassClaimThatHoldsAnItemWaitsForRoomInTheBag) {
  for (const bool fits : {false, true}) {
    SCOPED_TRACE(fits);
    PatchSave(R"({"playerData": {"numberOfAdsWatched": 160}})");
    LaunchWithBag(kMost - fits, SIZE_MAX, 0);
    Tap("RoyalPassButton");
    Wait(0.5);
    Drag("PassLevels", {0, -13000});
    Wait(1);
    Tap("PassLevel50/ClaimDiamond");
    Wait(0.3);
    if (fits) {
      WaitFor("Continue");
    } else {
      Expect("The bag is full");
      Expect("Claim");
    }
    EXPECT_EQ(Bag().size(), kMost);
    Kill();
    ExpectSave("/passData/receiveData/rewardDiamond/49", fits ? "true" : "false");
    memory.files.clear();
  }
}

// A quick earn whose items do not fit is refused before its energy or its ad.
TEST_F(FullBagTest, AQuickEarnThatHoldsItemsIsRefusedBeforeItIsPaid) {
  for (const bool fits : {false, true}) {
    SCOPED_TRACE(fits);
    LaunchWithBag(kMost - fits, SIZE_MAX, 0);
    Tap("OfflineEarningButton");
    Wait(0.5);
    Tap("QuickEarn");
    WaitFor("Remaining: 4");
    Wait(0.3);
    Tap("QuickEarnAd");
    Wait(0.3);
    EXPECT_EQ(ads.CoversScreen(), fits);
    if (fits) {
      Tap("CloseAd");
      Wait(1);
    } else {
      Expect("The bag is full");
    }
    Tap("QuickEarnEnergy");
    Wait(0.3);
    if (fits) {
      WaitFor("Continue");
    } else {
      Expect("The bag is full");
      ExpectNo("Continue");
    }
    EXPECT_EQ(DataController().Enegy(), fits ? 15 : 25);
    EXPECT_EQ(Bag().size(), kMost);
    Kill();
    memory.files.clear();
  }
}

// An offline claim lists the items that the bag takes, and no other.
TEST_F(FullBagTest, AnOfflineClaimListsOnlyTheItemsThatTheBagTakes) {
  const auto shownTiles = [] {
    int tiles = 0;
    for (const SceneObject* root : CurrentScene().Roots()) {
      for (const auto& panel : root->GetAllInChildren<SRewardDisplayer>()) {
        if (panel->Object().IsActiveInHierarchy()) tiles += panel->collectibleAppearance->Count();
      }
    }
    return tiles;
  };
  int tiles[2] = {};
  // Twelve hours away earn two items.
  for (const std::size_t room : {2, 1}) {
    SCOPED_TRACE(room);
    LaunchWithBag(kMost - room, SIZE_MAX, 0);
    Kill();
    clock.Advance(12 * 3600);
    LaunchIntoMain();
    Wait(1);
    Tap("OfflineEarningButton");
    WaitFor("Offline time: 12:00");
    Wait(0.3);
    Tap("Claim");
    WaitFor("Continue");
    Wait(1);
    tiles[room == 1] = shownTiles();
    EXPECT_EQ(Bag().size(), kMost);
    Kill();
    memory.files.clear();
  }
  EXPECT_EQ(tiles[0] - tiles[1], 1) << tiles[0] << " and " << tiles[1] << " tiles";
}

// A gain that no one pays for, such as a run's items or a chest of the chapters, takes as many as fit, tells
// the player of the rest and keeps the rest of the gain.
TEST_F(FullBagTest, AGainThatFindsTheBagFullKeepsWhatFitsAndSaysSo) {
  for (const std::size_t items : {kMost - 1, kMost}) {
    SCOPED_TRACE(items);
    LaunchWithBag(items, SIZE_MAX, 0);
    const int coins = DataController().Coin();
    GameInstance().collectibleRewardResolver->ResolveRewards(
        {std::make_shared<Collectible>(CollectibleType::Coin, 10),
         std::make_shared<Equipment>(EquipmentType::MarsBoots, 1, 2),
         std::make_shared<Equipment>(EquipmentType::MarsBoots, 1, 3)});
    DataController().SaveData();
    Wait(0.3);
    Expect("The bag is full");
    Kill();
    LaunchIntoMain();
    EXPECT_EQ(Bag().size(), kMost);
    EXPECT_EQ(Bag().back()->tier, items == kMost ? 1 : 2);
    EXPECT_EQ(DataController().Coin(), coins + 10);
    EXPECT_EQ(log.Count("The bag is full, and takes no item of kind 6015"), items + 2 - kMost);
    Kill();
    memory.files.clear();
    log.lines.clear();
  }
}

}  // namespace
}  // namespace quarnix
