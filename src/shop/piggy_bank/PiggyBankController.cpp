/*
 * Adds gems to a saved bank after a run, and moves it by whole days from full to sale to the next
 * size. Init runs once per scene load, decides whether the bank is available and takes the step
 * that is due; CalculateAccumulatedGem does nothing until Init has found it available. The bank
 * itself is in the save data, while the effect flag and the count of loads are shared through the
 * application.
 */
#include "shop/piggy_bank/PiggyBankController.h"

#include "data/SDataController.h"
#include "data/SDataFactory.h"
#include "data/config/Lookup.h"
#include "data/save/GameData.h"
#include "engine/scene/Application.h"
#include "engine/scene/Scene.h"
#include "progression/locks/FunctionLockController.h"
#include "shop/ShopSteps.h"
#include "ui/popup/SPopupMenuManager.h"

namespace quarnix {
namespace {

// Counted from lastestAccumulatedDay. A bigger bank filled on day 10 can go on sale on day 11, and
// if it does, it can grow from day 13. The smallest, filled on day 10, can grow from day 12.
constexpr int kDaysUntilSale = 1, kDaysUntilNextSize = 2;
/// A win fills this share of the smallest bank, whatever the table says.
constexpr float kSmallBankWinShare = 0.25f;

struct LastingPiggyBank {
  /// The loads of the game scene, since the launch, in which the bank was open to the player.
  int instantiateTime = 0;
  bool effectEnable = false;
};

LastingPiggyBank& Lasting() { return App().Shared<LastingPiggyBank>(); }

}  // namespace

PiggyBankData& PiggyBankController::Data() { return DataController().GetGameData().piggyBankData; }

GemRange PiggyBankController::Range() {
  const std::vector<int> range = DataFactory().GetGemRange(Data().currentPiggySize);
  return {EntryAt(range, 0), EntryAt(range, 1)};
}

PiggySize PiggyBankController::GetNextSize(PiggySize size) {
  return size == PiggySize::XXL ? PiggySize::M : PiggySize{ToInt(size) + 1};
}

bool PiggyBankController::EffectEnable() { return Lasting().effectEnable; }

void PiggyBankController::SetEffectEnable(bool enable) { Lasting().effectEnable = enable; }

void PiggyBankController::Init() {
  if (IsFunctionAvailable(FunctionType::PiggyBank)) ++Lasting().instantiateTime;
  piggyBankAvailable_ =
      shop::DaysSince(Data().lastestPurchasedDay, Now()) >= DataFactory().GetPiggyBankCooldown();
  if (piggyBankAvailable_) CheckLoginDay();
}

// Takes one step at most per load. After a week away, a full bigger bank first goes on sale, and
// does not skip to the next size.
void PiggyBankController::CheckLoginDay() {
  PiggyBankData& bank = Data();
  const int days = shop::DaysSince(bank.lastestAccumulatedDay, Now());
  // The smallest bank never goes on sale.
  const bool waitsToGrow = bank.currentPiggySize == PiggySize::M ? bank.reachMaxGemRange : bank.useSale;
  if (waitsToGrow) {
    if (days < kDaysUntilNextSize) return;
    bank.useSale = bank.reachMaxGemRange = false;
    bank.currentPiggySize = GetNextSize(bank.currentPiggySize);
    // Growing keeps the gems gathered so far. The wrap from XXL back to M is where they are
    // replaced by a new bank's amount.
    if (bank.currentPiggySize == PiggySize::M)
      bank.currentAccumulatedGem = PiggyBankData(Now()).currentAccumulatedGem;
  } else if (bank.reachMaxGemRange && days >= kDaysUntilSale) {
    bank.useSale = true;
    // Restarts the count, so that the sale gets its own two days however late it began.
    bank.lastestAccumulatedDay = shop::Today();
  } else {
    return;
  }
  DataController().SaveData();
}

// Call it before CalculateAccumulatedGem, or the amount kept for the button already includes the
// new gems.
void PiggyBankController::SavePreviousAccumulatedGem() {
  Data().previousAccumulateGem = Data().currentAccumulatedGem;
  Data().isPreviousValueSaved = true;
}

// Leaves saving to the caller. In an M bank with a maximum of 400, a win adds 0.25 * 400 = 100:
// 250 becomes 350, and the next win stops at 400 and marks the bank full. A share of 0 leaves the
// bank untouched, without even raising it to its minimum.
void PiggyBankController::CalculateAccumulatedGem(int minutes, bool isWin) {
  if (!piggyBankAvailable_) return;
  PiggyBankData& bank = Data();
  const float share = isWin && bank.currentPiggySize == PiggySize::M ? kSmallBankWinShare
                                                                     : DataFactory().GetGemMultipler(minutes);
  if (share == 0) return;

  const GemRange range = Range();
  bank.currentAccumulatedGem = range.Clamp(bank.currentAccumulatedGem + int(share * float(range.max)));
  // The exchange lets the day be noted just when the bank first fills. Later runs would otherwise
  // keep pushing the sale or the next size back.
  if (bank.currentAccumulatedGem >= range.max && !std::exchange(bank.reachMaxGemRange, true))
    bank.lastestAccumulatedDay = shop::Today();
}

void PiggyBankController::CheckAndAddPopupToQueue() {
  if (!IsFunctionAvailable(FunctionType::PiggyBank) || !piggyBankAvailable_ || Lasting().instantiateTime != 1)
    return;
  PopupMenuManager().AddPopupToQueue(Instantiate(piggyBankPopupPrefab, {.inactive = true}));
}

// Goes past the popup queue, and does not ask whether the bank is available.
void PiggyBankController::SpawnPopup() { Instantiate(piggyBankPopupPrefab, {.inactive = true})->Display(); }

}  // namespace quarnix
