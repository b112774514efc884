#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/config/ShopTypes.h"
#include "data/json/Fields.h"
#include "data/reward/Equipment.h"
#include "data/save/SaveRanges.h"
#include "engine/ports/Clock.h"

namespace quarnix {

struct GatchaChestData {
  /// Every tenth draw of an Epic chest at the latest gives an Epic item.
  static constexpr int kPityDraws = 10;
  static constexpr Range kDrawsWithoutEpic{0, kPityDraws - 1};

  /// Epic chests drawn since the last Epic item.
  int epicChestOpenNumber = 0;
  /// Only carried through the file.
  int epicSChestOpenNumber = 0;

  QUARNIX_FIELDS(epicChestOpenNumber, epicSChestOpenNumber)
  QUARNIX_RANGES(epicChestOpenNumber, kDrawsWithoutEpic, epicSChestOpenNumber, kCounts)
};

/// An item of the daily shop, priced in gems.
struct DailyEquipmentData {
  std::shared_ptr<Equipment> equipment = std::make_shared<Equipment>(EquipmentType::StiflingDagger, 1, 2);
  int price = 160;

  QUARNIX_FIELDS(equipment, price)
  QUARNIX_RANGES(price, kBalances)
};

/// Blueprints of the daily shop, priced in coins.
struct DailyBlueprintData {
  std::shared_ptr<EquipmentBlueprint> blueprint =
      std::make_shared<EquipmentBlueprint>(EquipmentCategory::Weapon, 10);
  int price = 16000;

  QUARNIX_FIELDS(blueprint, price)
  QUARNIX_RANGES(price, kBalances)
};

struct LimitedTimeOfferData {
  /// Starts as if an offer had ended long ago, so that the first one opens at once.
  explicit LimitedTimeOfferData(LocalTime now);

  /// When the live offer began.
  LocalTime StartTime() const;
  void SetStartTime(LocalTime time);

  OfferState currentOffetState = OfferState::WaitToReopen;
  /// The day of the year on which the last offer ended; negative before any has.
  int lastDay = 0;
  double startTime = 0;
  std::string currentOfferId = "com.zentrav.quarnix.offer1";

  QUARNIX_FIELDS(currentOffetState, lastDay, startTime, currentOfferId)
  QUARNIX_RANGES(currentOffetState, kWholeType, lastDay, kDays, startTime, kWholeType)
};

/// The free coin pack.
struct SmallCoinPanelData {
  /// When it was last claimed with an ad, and `Utils::kNever` before that.
  LocalTime StartTime() const;
  void SetStartTime(LocalTime time);

  /// The day of the year of the last reset, and that day's claims, the free one included.
  int lastDay = -1;
  int numberOfWatchedAds = 0;
  double startTime = 0;

  QUARNIX_FIELDS(lastDay, numberOfWatchedAds, startTime)
  QUARNIX_RANGES(lastDay, kDays, numberOfWatchedAds, kCounts, startTime, kWholeType)
};

struct ShopData {
  explicit ShopData(LocalTime now) : limitedTimeOfferData(now) {}

  /// The saved offer of a slot, which starts as the default offer. The reference lasts as long as the save.
  DailyEquipmentData& GetDailyEquipmentData(int index);
  DailyBlueprintData& GetDailyBlueprintData(int index);

  void AddPurchasedID(std::string_view id);
  bool HasPurchased(std::string_view id) const;

  /// The epic chest and the normal chest have given their fixed first item.
  bool firstimeOpenEdfSupply = false;
  bool firstTimeOpenArmyCrate = false;
  std::deque<DailyEquipmentData> dailyEquipmentDatas;
  std::deque<DailyBlueprintData> dailyBlueprintDatas;
  std::vector<std::string> purchasedIDs;
  LimitedTimeOfferData limitedTimeOfferData;
  SmallCoinPanelData smallCoinPanelData;

  QUARNIX_FIELDS(firstimeOpenEdfSupply, firstTimeOpenArmyCrate, dailyEquipmentDatas, dailyBlueprintDatas,
                 purchasedIDs, limitedTimeOfferData, smallCoinPanelData)
};

struct PiggyBankData {
  explicit PiggyBankData(LocalTime now) { Reset(now); }

  /// Back to the smallest bank. `previousAccumulateGem` stays as it is.
  void Reset(LocalTime now);

  PiggySize currentPiggySize{};
  int currentAccumulatedGem = 0;
  /// The days of the year on which the bank filled up or went on sale, and on which it was last broken.
  int lastestAccumulatedDay = 0;
  int lastestPurchasedDay = 0;
  /// The gems before the last run, and whether the count up from them is still to be shown.
  int previousAccumulateGem = 0;
  bool isPreviousValueSaved = false;
  bool reachMaxGemRange = false;
  bool useSale = false;

  static constexpr Range kSizes{ToInt(PiggySize::M), ToInt(PiggySize::XXL)};

  QUARNIX_FIELDS(currentPiggySize, currentAccumulatedGem, lastestAccumulatedDay, lastestPurchasedDay,
                 previousAccumulateGem, isPreviousValueSaved, reachMaxGemRange, useSale)
  QUARNIX_RANGES(currentPiggySize, kSizes, currentAccumulatedGem, kBalances, lastestAccumulatedDay, kDays,
                 lastestPurchasedDay, kDays, previousAccumulateGem, kBalances)
};

inline constexpr int kMaxPassLevels = 50;

/// For each track of the royal pass, whether the reward of level n is claimed, at entry n - 1.
struct ReceiveData {
  std::vector<bool> rewardFree = std::vector<bool>(kMaxPassLevels);
  std::vector<bool> rewardGold = std::vector<bool>(kMaxPassLevels);
  std::vector<bool> rewardDiamond = std::vector<bool>(kMaxPassLevels);

  QUARNIX_FIELDS(rewardFree, rewardGold, rewardDiamond)
};

struct PassData {
  int levelRoyalPass = 1;
  ReceiveData receiveData;

  QUARNIX_FIELDS(levelRoyalPass, receiveData)
  QUARNIX_RANGES(levelRoyalPass, kCounts)
};

}  // namespace quarnix
