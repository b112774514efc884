/*
 * Takes payment by gems, ad or free tap and passes it on through OnPaid, which raises the event
 * for listeners. The refresh variant keeps its counters in the run's saved state, and its price,
 * labels and visible buttons all follow from them.
 */
#include "skills/level_up/SAdsGemButtonMenu.h"

#include <fmt/format.h>

#include "core/SGameInstance.h"
#include "data/SDataController.h"
#include "data/save/GameStateData.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "services/ads/AdsController.h"
#include "services/analytics/FirebaseEventTracker.h"

namespace quarnix {
namespace {

GameStateData& Run() { return *ServiceAccess::DataController().GetGameStateData(); }

}  // namespace

void SAdsGemButtonMenu::OnEnabled() {
  adsButtonText->SetText(buttonText);
  gemButtonText->SetText(buttonText);
  UpdatePrice();
}

void SAdsGemButtonMenu::UpdatePrice() {
  gemButton->SetInteractable(DataController().Gem() >= GemPrice());
  gemText->SetText(std::to_string(GemPrice()));
}

void SAdsGemButtonMenu::ClickAdsButton() {
  if (closed_) return;
  // An ad can outlast the menu, so closed_ is tested again when it ends.
  GetAdsController().ShowVideoReward({this, [this] {
                                        if (!closed_) OnAdsEnded();
                                      }});
}

void SAdsGemButtonMenu::ClickGemButton() {
  SDataController& wallet = DataController();
  // The balance is tested again here, as it may have changed since the button was last updated.
  if (closed_ || wallet.Gem() < GemPrice()) return;
  // Gems are taken before OnPaid, because the refresh variant then raises its price and compares
  // it with the new balance.
  wallet.SetGem(wallet.Gem() - GemPrice());
  OnPaid();
}

void SAdsGemButtonMenu::ClickFreeButton() {
  if (!closed_) OnPaid();
}

void SAdsGemButtonMenu::OnAdsEnded() {
  GetAdsController().OnWatchAdsCompleted(adsType);
  GameInstance().firebaseEventTracker->UpdateAdsUserProperty();
  OnPaid();
  OnAdsEnd();
}

void SAdsGemButtonMenu::DisplayNothankButton() {
  if (nothankDelayAppearance <= 0) return;
  DelayCall({nothankButton, [this] { nothankButton->SetVisible(true); }},
            delayInRealTime ? RealSeconds(nothankDelayAppearance) : GameSeconds(nothankDelayAppearance));
}

void SAdsGemButtonMenu::Close() {
  // Nothing sets this back, so a closed menu stays closed. Blocking taps alone would not stop an
  // ad that is already running.
  closed_ = true;
  Widget::Of(Object()).takesTaps = false;
}

// With a step of 20 gems, the offers cost 0, 20, 40 and so on.
int SRefreshAdsGemButtonMenu::GemPrice() const { return gemPrice * Run().numberOfRefreshTime; }

void SRefreshAdsGemButtonMenu::UpdatePrice() {
  SAdsGemButtonMenu::UpdatePrice();
  adsText->SetText(fmt::format("{}/{}", Run().numberOfRefreshAds, Run().numberOfRefreshTime));
  const bool isFree = GemPrice() == 0;
  freeButton->SetVisible(isFree);
  adsButton->SetVisible(!isFree);
  gemButton->SetVisible(!isFree);
}

void SRefreshAdsGemButtonMenu::OnPaid() {
  // Counted before the event, so listeners already find the next price.
  CountOn(Run().numberOfRefreshTime);
  UpdatePrice();
  SAdsGemButtonMenu::OnPaid();
}

void SRefreshAdsGemButtonMenu::OnAdsEnded() {
  GameStateData& run = Run();
  // Too few ads so far: the label moves on, but no payment is reported.
  if (CountOn(run.numberOfRefreshAds) < run.numberOfRefreshTime) return UpdatePrice();
  // Reset before the base call, whose OnPaid redraws the label from this counter.
  run.numberOfRefreshAds = 0;
  SAdsGemButtonMenu::OnAdsEnded();
}

}  // namespace quarnix
