/*
 * Hangs the refill countdown on the home screen's energy counter and makes a tap on that counter
 * open a popup with two offers, one paid by an ad and one by gems. BuildEnergy runs once on the
 * finished screen and stores BuildPopupEnergy as a function, so the popup is not built at that
 * point. The filler sits on the home UI, and the counter's field is handed the same filler.
 */
#include "scenes/progression/home/Energy.h"

#include "progression/energy/SEnegyAutoFiller.h"
#include "progression/energy/SPopupEnergy.h"
#include "scenes/kit/Kit.h"
#include "scenes/ui/HomeScreen.h"
#include "scenes/ui/Rewards.h"
#include "ui/home/SGameStartUI.h"

namespace quarnix {
namespace {

using kit::Tone;

/// A card with as many bolts as the offer is generous, and room for its button.
Ref<Image> EnergyOffer(kit::Parent row, Tone tone, int energy, int bolts) {
  // A negative gap slides each bolt after the first back over its neighbour, so three read as one
  // pile.
  constexpr float kBoltOverlap = -104;
  auto card = kit::Card(row, tone);
  const auto well = kit::Well(card, tone, {.size = {kFill, 320}});
  kit::Glow(well, 400, Tone::Confirm);
  const auto pile = kit::Row(well, kBoltOverlap);
  for (int i = 0; i < bolts; ++i) kit::Icon(pile, "collectibles/energy", kit::kLargeIcon);
  kit::Bob(pile, 6);
  kit::Text(well, fmt::format("+{}", energy), kit::kTitle);
  return card;
}

Ref<SPopupMenu> BuildPopupEnergy(Scene& scene) {
  auto [popup, body] = kit::Popup<SPopupEnergy>(scene, "Get Energy");
  kit::Paragraph(body, "Every run takes energy. One point comes back every 10 minutes.");
  const auto offers = kit::Row(body, kit::kWideGap, kit::kWide);

  const auto free = kit::AdButton(EnergyOffer(offers, Tone::Neutral, SPopupEnergy::kFreeEnergy, 1));
  kit::Named(free, "FreeEnergy")->onClick.Add(popup, &SPopupEnergy::GetFree);
  const auto buy = kit::PriceButton(EnergyOffer(offers, Tone::Premium, SPopupEnergy::kBoughtEnergy, 3), {},
                                    "collectibles/gem");
  // The button is built without a label; its price comes from the popup's own constant.
  buy.price->SetText(std::to_string(SPopupEnergy::kGemPrice));
  kit::Named(buy, "BuyEnergy")->onClick.Add(popup, &SPopupEnergy::BuyBtn);

  popup->rewardDisplayer = BuildRewardDisplayer(popup);
  return popup;
}

}  // namespace

void BuildEnergy(const HomeScreen& home) {
  // Not on the counter, which gives way to the tickets on some tabs.
  const auto filler = kit::Attach<SEnegyAutoFiller>(home.ui);
  // The text starts empty and hidden, and the filler holds the reference to it.
  filler->countdownText = kit::Hidden(
      kit::Pin(kit::Text(home.energy, {}, kit::kSmall.In(Tone::Confirm)), Anchor::Bottom, {40, 0, 0, -36}));
  home.energy->Object().Get<SEnegyCollectibleField>()->enegyAutoFiller = filler;

  home.ui->popupEnergy = BuildPopupEnergy;
  kit::Pin(kit::Icon(home.energy.icon, "icons/plus", 36), Anchor::BottomRight, -4);
  kit::Tappable(home.energy, "EnergyCounter")->onClick.Add(home.ui, &SGameStartUI::SpawnPopupEnergy);
  home.energy->tapMargin = kit::kGap;
}

}  // namespace quarnix
