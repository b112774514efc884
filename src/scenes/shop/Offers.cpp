/*
 * Sets up the limited-time offers: a controller kept by the game, a popup that it can build on
 * demand, and the home button with its countdown. One popup serves the different offers, so its
 * title, art and product are left open at first. Raising onOfferPackSet with a product id picks
 * the title and art.
 */
#include "scenes/shop/Offers.h"

#include "core/StateMachine.h"
#include "equipment/tiles/BlueprintTooltip.h"
#include "scenes/MainScene.h"
#include "scenes/equipment/ItemTiles.h"
#include "scenes/progression/home/Badges.h"
#include "scenes/shop/ShopPieces.h"
#include "scenes/ui/Rewards.h"
#include "shop/offers/LimitedTimeOfferController.h"
#include "shop/offers/OfferViews.h"
#include "shop/products/Products.h"

namespace quarnix {
namespace {

using kit::Tone;

Ref<SLimitedTimeOfferPopup> BuildOfferPopup(Scene& scene) {
  auto [popup, body] = kit::Popup<SLimitedTimeOfferPopup>(
      scene, "Limited Offer", {.tone = Tone::Danger, .closing = kit::Closing::None});
  // Clicks on the popup itself go to its own handler, since the kit is told to add no way of
  // closing.
  kit::Attach<PointerEvents>(popup)->onClick.Add(popup, &SLimitedTimeOfferPopup::OnPointerClick);

  const auto window = kit::Well(body, Tone::Premium, {.size = {kFill, 560}});
  // The rays are 1300 across and the window 560 high, so without the mask they would spill over
  // the body.
  window->masks = true;
  kit::Rays(window, 1300);
  kit::Glow(window, 800, Tone::Primary);
  const auto title = kit::Text(window, {}, kit::kTitle);
  const auto art = kit::Art(window, {}, kFillParent);
  kit::Bob(art, 8);
  popup->onOfferPackSet.Add(art, [title, art](std::string_view productId) {
    // The first id in kOfferIds gives "Supply Drop" with offer_1. Any other id gives "Full Armory"
    // with offer_2, so a third offer would need a case of its own here.
    const bool isFirst = productId == LimitedTimeOfferController::kOfferIds.front();
    title->SetText(isFirst ? "Supply Drop" : "Full Armory");
    art->SetPicture(isFirst ? "shop/offer_1" : "shop/offer_2");
  });

  popup->itemContainer = kit::Row(body)->Object();
  popup->collectibleItemPrefab = [](Scene& within) { return BuildRewardTile(within); };
  popup->tooltip = BuildBlueprintTooltip(body);
  popup->countdownText = kit::Amount(body, "icons/clock", {}, kit::kHeading.In(Tone::Danger)).label;

  const auto get = kit::Named(kit::Button(body, "Get", Tone::Primary, kit::ButtonSize::Large), "GetOffer");
  kit::Pulse(get, 1.04f);
  popup->productButton = kit::Attach<SProductButton>(get);
  // No product id is named here, unlike for the shop's packs, because the offer is not known yet.
  BindProduct(popup->productButton, *get);
  popup->productButton->onPurchased.Add(popup, &SLimitedTimeOfferPopup::PurchaseProduct);
  FinishProductPopup(popup, body);
  return popup;
}

void BuildOfferButton(const kit::ButtonParts& button) {
  const auto view = kit::Attach<SLimitedTimeOfferButton>(button);
  view->countdownText = button.label;

  // The picture has to be read before it is cleared. The emptied icon then serves as the state
  // machine's holder, and its children "Idle" and "AlmostEnd" draw the same picture in two ways.
  const Picture icon = button.icon->GetPicture();
  button.icon->SetPicture({});
  view->animationMachine = kit::Attach<StateMachine>(button.icon);
  kit::Named(kit::Art(button.icon, icon, kFillParent), "Idle");
  const auto almostEnd = kit::Group(button.icon, "AlmostEnd");
  kit::Rays(almostEnd, 280);
  kit::Pulse(kit::Art(almostEnd, icon, kFillParent), 1.18f);

  AddLock<SLimitedOfferLockButton>(button, FunctionType::LimitedOffer);
}

}  // namespace

void AddOffers(MainScene& main) {
  // The controller must exist before the next line can give it the popup's factory.
  main.game->limitedTimeOfferController = std::make_shared<LimitedTimeOfferController>();
  main.game->limitedTimeOfferController->limitedTimeOfferPopup = BuildOfferPopup;
  BuildOfferButton(main.home.limitedOfferButton);
}

}  // namespace quarnix
