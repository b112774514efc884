#include <gtest/gtest.h>

#include "core/SGameInstance.h"
#include "core/ServiceAccess.h"
#include "data/SDataController.h"
#include "data/json/RecordJson.h"
#include "data/save/GameData.h"
#include "data/save/SaveCodec.h"
#include "data/save/SaveFile.h"
#include "playtest/Playtest.h"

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
        R"({"firstTimeOpen": true, "collectibles": [{"id": 1, "amount": 99000}, {"id": 2, "amount": 9000}],
        "functionLockSateData": {"lockStates": [{"id": 0, "notificationEnable": false, "lockState": 1},
        {"id": 4, "notificationEnable": false, "lockState": 1}]}})");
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
