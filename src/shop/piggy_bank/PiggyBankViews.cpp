/*
 * Shows the piggy bank on the home screen and in a popup, pays out its gems and plays a figure's
 * clips. The views read the saved bank through the controller and do not keep a copy. A purchase
 * empties the bank first and then raises OnPiggyBankPurchaseComplete, on which the button renews
 * its sticker and the lock button hides.
 */
#include "shop/piggy_bank/PiggyBankViews.h"

#include "core/GameEvent.h"
#include "core/SGameInstance.h"
#include "core/StateMachine.h"
#include "core/Utils.h"
#include "data/SaveBatch.h"
#include "data/reward/Collectible.h"
#include "data/save/ShopData.h"
#include "engine/widgets/AnimatedViews.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "progression/locks/FunctionLockController.h"
#include "services/analytics/FirebaseEventTracker.h"
#include "services/test_tools/Cheat.h"
#include "shop/ShopSteps.h"
#include "shop/piggy_bank/PiggyBankController.h"

namespace quarnix {
namespace {

PiggyBankData& Bank() { return PiggyBankController::Data(); }

}  // namespace

void SPiggyBankButton::OnCreated() {
  Events().OnPiggyBankPurchaseComplete.Add(this, &SPiggyBankButton::DisplayTextIfPossible);
  Events().OnPiggybankGemAnimationTriggered.Set(this, &SPiggyBankButton::StartCountUpAnimation);
}

void SPiggyBankButton::OnEnabled() {
  DisplayTextIfPossible();
  UpdateProgress();
}

void SPiggyBankButton::DisplayTextIfPossible() {
  sticker->SetActive(Bank().useSale || Bank().reachMaxGemRange);
  // The sale is tested first because CheckLoginDay leaves reachMaxGemRange set when a sale begins,
  // so both flags can be true together.
  text->SetText(Bank().useSale ? "SALE" : "FULL");
}

// Starts from the amount before the run when one was kept, so that the count-up has something to
// rise from. An amount outside the present size's range is shown as the nearest limit.
void SPiggyBankButton::UpdateProgress() {
  const PiggyBankData& bank = Bank();
  accumulateProgress->SetActive(!bank.useSale && !bank.reachMaxGemRange);
  OnTextChange(PiggyBankController::Range().Clamp(bank.isPreviousValueSaved ? bank.previousAccumulateGem
                                                                            : bank.currentAccumulatedGem));
}

void SPiggyBankButton::ChangeButtonAnimationIfPossible() {
  animationMachine->ChangeState(Bank().reachMaxGemRange ? "Full" : "Idle");
}

// The delay and the count run on real time, so the game's time scale does not stretch them.
// Fractions are cut off on the way: 120.9 shows as 120.
void SPiggyBankButton::StartCountUpAnimation(int from, int to) {
  // It waits for the flying gems to land.
  TweenValue(this, double(from), double(to), [this](double value) { OnTextChange(int(value)); },
             {.seconds = 0.3f, .delay = 1, .time = TimeBase::Real});
}

void SPiggyBankButton::OnTextChange(int value) {
  currentAccumulatedGem->SetText(NumberFormater::Format(value));
}

// The event can only hide the button. Whether it comes back is decided when a new one is created,
// from the availability that Init found.
void SPiggyBankLockButton::OnCreated() {
  Events().OnPiggyBankPurchaseComplete.Add(this, [this] { SetAvailable(false); });
  SetAvailable(IsFunctionAvailable(type) && GameInstance().piggyBankController->IsAvailable());
}

void SPiggyBankPopup::OnCreated() {
  SProductPopup::OnCreated();
  const PiggyBankData& bank = Bank();
  const GemRange range = PiggyBankController::Range();
  const int shown = range.Clamp(bank.currentAccumulatedGem);
  minValue->SetText(std::to_string(range.min));
  maxValue->SetText(std::to_string(range.max));
  progress->SetMaxValue(float(range.max));
  progress->SetMinValue(float(range.min));
  progress->SetValue(float(shown));
  currentGems->SetText(std::to_string(shown));
  // Not clamped, as this is the amount that PurchaseProduct grants.
  currentSaleGemDisplay->SetText(std::to_string(bank.currentAccumulatedGem));

  // The cheat changes which menu is shown, and leaves the saved bank as it is.
  const bool isOnSale = bank.useSale || GameInstance().cheat->enablePiggyBankSale;
  piggyBankSaleMenu->SetActive(isOnSale);
  piggyBankMenu->SetActive(!isOnSale);

  // Keeps the index within the states that exist: with three children, a size of 4 uses state 2.
  const int size = std::clamp(ToInt(bank.currentPiggySize), 0, buttonStateMachine->Object().ChildCount() - 1);
  buttonStateMachine->ChangeState(size);
  saleButtonStateMachine->ChangeState(size);
  // Has to follow ChangeState, since the button belongs to the state just chosen. An empty bank
  // cannot be broken from this menu.
  buttonStateMachine->CurrentState()->GetInChildren<Button>()->SetInteractable(bank.currentAccumulatedGem >
                                                                               0);
}

// The order matters: the reward is built from currentAccumulatedGem before Reset starts the bank
// afresh, and the event comes after both, so its listeners read the new bank.
void SPiggyBankPopup::PurchaseProduct(std::string_view productId) {
  const SaveBatch batch;
  PiggyBankData& bank = Bank();
  shop::Grant(*rewardDisplayer,
              {std::make_shared<Collectible>(CollectibleType::Gem, bank.currentAccumulatedGem)});
  bank.Reset(Now());
  // Set after Reset, so that Reset cannot overwrite it. Init counts the cooldown from this day.
  bank.lastestPurchasedDay = shop::Today();
  shop::Tracker().TrackIAP(productId);
  Events().OnPiggyBankPurchaseComplete();
  shop::Data().AddPurchasedID(productId);
}

// Three clips start at 0, 4 and 8 seconds on tracks 0, 1 and 2.
void SPiggyBankAnimationController::OnCreated() {
  constexpr float kSecondsApart = 4;
  figure->rig.ClearTracks();
  for (int track = 0; const std::string& clip : animationNames) {
    // The last clip is told by its address, not its text, so an earlier clip of the same name does
    // not loop.
    figure->rig.Queue(
        clip,
        {.track = track, .loop = &clip == &animationNames.back(), .delay = kSecondsApart * float(track)});
    ++track;
  }
}

void SPiggyBankAnimationController::OnFirstFrame() {
  if (delayToInvokeEvent > 0) {
    DelayCall({this, [this] { OnAnimationEnd(); }}, GameSeconds(delayToInvokeEvent));
  } else if (delayToInvokeEvent == 0) {
    // Zero raises the event within the first frame, with no delayed call.
    OnAnimationEnd();
  }
}

}  // namespace quarnix
