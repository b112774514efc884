/*
 * Builds the offline earnings overlay, one body that holds two dialogs: the earnings panel and the
 * quick earn panel. Both start hidden, and `SPopupOfflineEarning` links them. The order of
 * building matters: the quick panel copies the popup's reward displayer, and its close button is
 * bound to the earnings panel, so both must exist by then. Closing the rewards brings the earnings
 * panel back if it is hidden.
 */
#include "core/StateMachine.h"
#include "progression/offline/SPopupOfflineEarning.h"
#include "scenes/progression/daily/Daily.h"
#include "scenes/ui/Rewards.h"
#include "ui/reward/SCollectibleAppearance.h"
#include "ui/reward/SRewardDisplayer.h"

namespace quarnix {
namespace {

using kit::Tone;

constexpr Vec2 kButtonSize{400, 136};

/// Two rows tall, so that the panel does not grow as its tiles arrive. Any more of them scroll.
Ref<SCollectibleAppearance> BuildEarnings(const Ref<Image>& well) {
  well->SetHeight(336);
  auto strip = BuildRewardStrip(kit::ScrollList(well)->Content(), 140);
  // The minimum height lets a few tiles sit in the middle of the well. Beyond 296 the box grows
  // with its tiles, and the scroll list takes up the rest.
  strip->itemContainer->SetBox({.size = {kFill, kFit}, .minSize = {0, 296}});
  strip->itemContainer->layout.align = Anchor::Centre;
  return strip;
}

// Returned hidden, with its picture in place; callers add their content after it.
kit::Plate BuildPanel(kit::Parent frame, std::string_view title, Tone tone, Picture picture) {
  const kit::Plate dialog = kit::Hidden(kit::Dialog(frame, title, {.tone = tone}));
  kit::Showcase(dialog, picture, 260, tone);
  return dialog;
}

// Puts the claim button and the waiting button in one group of a single button's size, since they
// take turns. Both start hidden, so neither shows until its state is set. `popup.offlinePopup`
// must already be assigned.
void BuildClaimStates(kit::Parent row, SPopupOfflineEarning& popup) {
  SOfflinePopup& panel = *popup.offlinePopup;
  const auto states = kit::Group(row, "ClaimStates", {.size = kButtonSize});
  panel.claimButtonStateMachine = kit::Attach<StateMachine>(states);
  popup.claimButton = kit::Hidden(kit::Sized(kit::Button(states, "Claim", Tone::Confirm), kButtonSize));
  popup.claimButton->onClick.Add(&popup, &SPopupOfflineEarning::ClaimBtn);
  const auto waiting =
      kit::Hidden(kit::Sized(kit::IconTextButton(states, "icons/clock", {}, Tone::Muted), kButtonSize));
  // This one is a display, not a button to press: its label carries the countdown.
  waiting->SetInteractable(false);
  panel.countdownText = waiting.label;
}

void BuildOfflinePanel(kit::Parent frame, const Ref<SPopupOfflineEarning>& popup) {
  const kit::Plate dialog = BuildPanel(frame, "Offline Earnings", Tone::Primary, "icons/offline");
  // Assigned to the popup right here because BuildClaimStates reads it back further down.
  const auto panel = popup->offlinePopup = kit::Attach<SOfflinePopup>(dialog);
  panel->timeOff = kit::Text(dialog, {}, kit::kHeading);
  const auto rates = kit::Row(dialog, kit::kWideGap);
  panel->coinEarn = kit::Counter(rates, "collectibles/coin").label;
  panel->expEarn = kit::Counter(rates, "collectibles/user_exp").label;
  const auto well = kit::Well(dialog);
  panel->collectibleAppearance = BuildEarnings(well);
  // Pinned in the same well as the tiles, so the notice takes no room from them.
  panel->emptyNotice = kit::Pin(kit::Text(well, "Nothing to collect yet"), Anchor::Centre);
  kit::Paragraph(dialog, "Earnings build up for 12 hours. Later chapters pay more.", kit::kCaption);

  const auto buttons = kit::Row(dialog, kit::kWideGap);
  panel->quickClaimButton =
      kit::Named(kit::Sized(kit::Button(buttons, "Quick Earn", Tone::Neutral), kButtonSize), "QuickEarn");
  // One tap reaches two controllers: the panel and the popup that owns it. The close button below
  // is bound in the same way.
  panel->quickClaimButton->onClick.Add(panel, &SOfflinePopup::ClaimQuickBtn);
  panel->quickClaimButton->onClick.Add(popup, &SPopupOfflineEarning::ClaimQuickBtn);
  BuildClaimStates(buttons, *popup);

  const auto close = kit::CloseButton(dialog);
  close->onClick.Add(panel, &SOfflinePopup::OnCancelClicked);
  close->onClick.Add(popup, &SPopupOfflineEarning::OnCancelClicked);
}

void BuildQuickPanel(kit::Parent frame, const Ref<SPopupOfflineEarning>& popup,
                     const Template<SPopupMenu>& popupEnergy) {
  const kit::Plate dialog = BuildPanel(frame, "Quick Earn", Tone::Neutral, "shop/quick_earn");
  const auto panel = popup->quickEarning = kit::Attach<SQuickClaimPopup>(dialog);
  // Shares the popup's displayer, so closing the rewards of a quick earn raises the event that
  // BuildOfflinePopup listens to.
  panel->rewardDisplayer = popup->rewardDisplayer;
  panel->popupEnergy = popupEnergy;
  kit::Text(dialog, "Get 5 hours of earnings at once", kit::kHeading);
  panel->collectibleAppearance = BuildEarnings(kit::Well(dialog));
  panel->numberEarnQuickRemain = kit::Text(dialog, {}, kit::kStrong);

  const auto buttons = kit::Row(dialog, kit::kWideGap);
  panel->quickClaimAds = kit::Named(kit::Sized(kit::AdButton(buttons), kButtonSize), "QuickEarnAd");
  panel->quickClaimAds->onClick.Add(panel, &SQuickClaimPopup::ClaimQuickBtnDisplay);
  const auto forEnergy = kit::Sized(kit::PriceButton(buttons, {}, "collectibles/energy"), kButtonSize);
  // The label follows the constant: a cost of 15 would read "X15".
  forEnergy.price->SetText(fmt::format("X{}", OfflineEarning::kQuickEarnEnergyCost));
  panel->quickClaimEnegy = kit::Named(forEnergy, "QuickEarnEnergy");
  panel->quickClaimEnegy->onClick.Add(panel, &SQuickClaimPopup::ClaimQuickBtnDisplayEnergy);

  const auto close = kit::CloseButton(dialog);
  close->onClick.Add(panel, &SQuickClaimPopup::OnCancelClicked);
  // Leaving the quick panel leads back to the earnings panel, not out of the popup.
  close->onClick.Add(popup->offlinePopup, &SOfflinePopup::Display);
}

}  // namespace

Ref<SPopupMenu> BuildOfflinePopup(Scene& scene, const Template<SPopupMenu>& popupEnergy) {
  const auto [popup, body] = kit::Overlay<SPopupOfflineEarning>(scene, "Offline popup");
  // Drops the layout that came with the overlay, as the two dialogs take turns and need no
  // arranging side by side.
  body->layout = {};
  popup->rewardDisplayer = BuildRewardDisplayer(popup);
  BuildOfflinePanel(body, popup);
  BuildQuickPanel(body, popup, popupEnergy);
  // A quick earn leaves both panels hidden behind its rewards.
  popup->rewardDisplayer->OnClosePopupEvent.Add(popup, [panel = popup->offlinePopup] {
    if (!panel->Object().IsActive()) panel->Display();
  });
  return popup;
}

}  // namespace quarnix
