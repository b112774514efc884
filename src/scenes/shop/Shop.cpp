/*
 * Builds the shop tab as one scrolling list of shelves, then adds the offers, the piggy bank and
 * the royal pass to the main scene. A builder lays out a card, attaches the panel class that holds
 * its logic, and hands that panel the labels, icons and buttons it has to update. Results flow
 * back through events: a finished purchase calls a method of the page's SShopState, and a failed
 * payment goes through BindShortfall. That shared state is attached to the page before any shelf
 * is built, because the shelves take it as an argument and some store their widgets in it. The
 * order of the calls is also the order on screen.
 */
#include "scenes/shop/Shop.h"

#include "core/StateMachine.h"
#include "data/SDataFactory.h"
#include "data/config/EquipmentConfig.h"
#include "engine/widgets/AnimatedViews.h"
#include "scenes/MainScene.h"
#include "scenes/kit/Kit.h"
#include "scenes/progression/home/Badges.h"
#include "scenes/shop/ChestMenu.h"
#include "scenes/shop/Offers.h"
#include "scenes/shop/PiggyBank.h"
#include "scenes/shop/ProductShelves.h"
#include "scenes/shop/RoyalPass.h"
#include "scenes/shop/ShopPieces.h"
#include "scenes/ui/Rewards.h"
#include "shop/SShopState.h"
#include "shop/chests/ChestPanels.h"
#include "shop/chests/SGatchaChestMenu.h"
#include "shop/currency/CurrencyPanels.h"
#include "shop/daily_shop/DailyShop.h"
#include "ui/Toast.h"

namespace quarnix {
namespace {

using kit::ButtonSize;
using kit::Tone;

// The price of ten chests has to stay below ten times the epic price, since the large card prints
// the difference: 10 * 260 - 2300 = 300 gems saved.
constexpr int kNormalChestGems = 80, kEpicChestGems = 260, kTenChestsGems = 2300;
/// What each of the day's re-rolls costs in gems. An ad pays for the one that costs none.
constexpr std::array<int, SDailyShopController::kRefreshesPerDay> kRefreshGems{0, 20, 40};

/// Says what a payment lacked, and leads the player to where more of it is to be had.
void BindShortfall(Event<>& event, const Ref<SShopState>& shop, CollectibleType currency) {
  // Two listeners are added to the same event: one names the missing currency, the other moves the
  // shop's list. The currency is copied into the handler, which runs long after this function has
  // returned.
  event.Add(shop, [currency] { ShowShortfall(currency); });
  event.Add(shop, &SShopState::ScrollToLast);
}

// The button is created without a price and gets its text here, so 80 gems read as "x80". The name
// goes on the finished button and tells apart several that look alike.
kit::ButtonParts GemButton(kit::Parent parent, std::string_view name, int gems,
                           ButtonSize size = ButtonSize::Medium) {
  const auto button = kit::PriceButton(parent, {}, "collectibles/gem", Tone::Primary, size);
  button.price->SetText(fmt::format("x{}", gems));
  return kit::Named(button, name);
}

/// A card that is one button as a whole.
template <class Panel>
Ref<Panel> MakeCardTappable(const Stall& stall, void (Panel::*action)()) {
  // The panel is attached to the card itself and must offer scale and onClick of its own. Anything
  // put on such a card is for show; a second button there would compete for the tap.
  const auto panel = kit::Attach<Panel>(stall.card);
  panel->scale = 1.03f;
  panel->onClick.Add(panel, action);
  return panel;
}

// Holds what the equipment and blueprint slots share. A Panel type needs OnBuyButtonClicked and
// the fields set below; the caller still has to fill the window, connect the purchase event and
// bind the shortfall.
template <class Panel>
Ref<Panel> BuildDailySlot(const Stall& stall, Picture currency, int id, SDailyShopPanel::Choice prices) {
  const auto panel = MakeCardTappable<Panel>(stall, &Panel::OnBuyButtonClicked);
  stall.title->SetStyle(kit::kStrong);
  panel->id = id;
  panel->prices = prices;
  // The tag shows the currency but no number yet. The panel gets the label and writes the price
  // into it, picked from the choice stored above.
  panel->priceText = PriceTag(stall.card, currency, Tone::Primary).label;
  panel->background = stall.card;
  panel->notAvailableColor = kit::ColorOf(Tone::Muted);
  // The veil is created after the price tag and the window, so it covers them, and the "Sold" chip
  // is its child. Showing or hiding soldMark therefore switches both together.
  panel->soldMark = kit::Veil(stall.card);
  kit::Pin(kit::Chip(panel->soldMark, "Sold", Tone::Confirm), Anchor::Centre, {0, 160, 0, 0});
  return panel;
}

// The stall starts without a title and in a plain tone, because the item on offer is not known
// while the page is built. The handler for onOfferShown supplies both. The id counts within the
// equipment slots, so it may equal that of a blueprint slot.
Ref<SDailyShopPanel> BuildDailyEquipment(kit::Parent row, const Ref<SShopState>& shop, int id, int tier,
                                         SDailyShopPanel::Choice prices) {
  const Stall stall = BuildStall(row, fmt::format("DailyEquipment{}", id), {}, Tone::Panel);
  const auto panel = BuildDailySlot<SDailyShopEquipment>(stall, "collectibles/gem", id, prices);
  const auto glow = kit::Glow(stall.window, 320);
  panel->equipmentItem = BuildEquipmentTile(stall.window);
  // Runs for an offer being shown, so a re-roll can replace an item of one tier with one of
  // another. Title, card, window and glow are all set again, or parts of the previous tier's look
  // would remain.
  panel->onOfferShown.Add(panel, [stall, glow](const Equipment& item) {
    const Tone tone = ToneOfTier(item.tier);
    stall.title->SetText(ServiceAccess::DataFactory().GetTierInfo(item.type).name);
    stall.card->SetPicture(kit::PictureOf(kit::Shape::Card, tone));
    stall.window->SetPicture(kit::PictureOf(kit::Shape::Well, tone));
    // Only the hue changes. The glow keeps its present alpha, which a plain ColorOf would
    // overwrite.
    glow->SetColor(kit::ColorOf(tone).WithAlpha(glow->GetColor().a));
  });
  panel->equipmentIter = tier;
  panel->OnEquipmentPurchased.Add(shop, &SShopState::GetDailyEquipment);
  BindShortfall(panel->OnNotEnoughResourceToPay, shop, CollectibleType::Gem);
  return panel;
}

// Differs from the equipment slot in that it is paid in coins, carries amounts besides prices, and
// keeps its tone whatever is on offer.
Ref<SDailyShopPanel> BuildDailyBlueprint(kit::Parent row, const Ref<SShopState>& shop, int id,
                                         SDailyShopPanel::Choice amounts, SDailyShopPanel::Choice prices) {
  const Stall stall = BuildStall(row, fmt::format("DailyBlueprint{}", id), {}, Tone::Neutral);
  const auto panel = BuildDailySlot<SDailyShopBlueprint>(stall, "collectibles/coin", id, prices);
  kit::Glow(stall.window, 320);
  panel->itemIcon = BuildRewardTile(stall.window);
  // The handler captures just the title, as nothing else changes colour here. The name is the
  // first of the category's tips, so the data must hold at least one tip for each category that
  // can be offered.
  panel->onOfferShown.Add(panel, [title = stall.title](const EquipmentBlueprint& blueprint) {
    title->SetText(ServiceAccess::DataFactory()
                       .GetBlueprintTips(BlueprintTipType::Blueprint, blueprint.category)
                       .front());
  });
  panel->amounts = amounts;
  panel->OnBlueprintPurchased.Add(shop, &SShopState::GetDailyBlueprint);
  BindShortfall(panel->OnNotEnoughResourceToPay, shop, CollectibleType::Coin);
  return panel;
}

// Shares the upper row with the blueprints but is not one of the controller's panels: it is
// claimed by watching an ad, and the shop state keeps a reference to it instead.
void BuildFreeGems(kit::Parent row, const Ref<SShopState>& shop) {
  const Stall stall = BuildStall(row, "FreeGems", std::to_string(SShopState::kDailyGems), Tone::Premium);
  TitleAsAmount(stall, "collectibles/gem");
  Display(stall, "shop/gems_1");
  const auto panel = MakeCardTappable<SDailyShopGem>(stall, &SDailyShopGem::WatchAdsAndGetGem);
  // One tag serves both states of the card. The panel gets the whole plate, its icon and its label
  // separately, so it can change the text to a countdown without rebuilding the tag.
  const kit::Plate tag = PriceTag(stall.card, "icons/ad_video", Tone::Confirm);
  panel->claimTag = tag;
  panel->adsIcon = tag.icon;
  panel->countdownText = tag.label;
  shop->dailyShopGem = panel;
  AddBadge(stall.card, {ConditionType::DailyShopGem});
}

// Adds one child to the machine for each entry of kRefreshGems, in the same order, so the child's
// index equals the number of re-rolls already used: first the ad, then x20, then x40. Reordering
// the prices reorders the buttons with them.
Ref<StateMachine> BuildRefreshButtons(const Ref<SDailyShopController>& controller) {
  // The row keeps its height without them, so that the shelves below never move under the finger.
  const auto row = kit::Row(controller, kit::kGap, {.size = {kFill, 96}}, Anchor::Right);
  kit::Stretch(kit::Text(row, "Each offer sells once a day.", kit::kSmall.Left()));
  const auto machine = kit::Attach<StateMachine>(kit::Group(row, "RefreshShop", {}));
  for (const int gems : kRefreshGems) {
    // A price of 0 selects the ad button. If kRefreshesPerDay grew without a new price, the
    // array's missing entries would be 0 and would turn into further ad buttons.
    if (gems == 0) {
      kit::AdButton(machine, "Refresh", ButtonSize::Small)
          ->onClick.Add(controller, &SDailyShopController::RefreshByAds);
      continue;
    }
    const auto button =
        kit::IconTextButton(machine, "icons/refresh", "Refresh", Tone::Neutral, ButtonSize::Small);
    // The amount is added to the parent of the icon, so that it lines up with the icon and the
    // text inside the button rather than lying over them.
    kit::Amount(*button.icon->Object().Parent(), "collectibles/gem", fmt::format("x{}", gems));
    // The price is captured by value in each pass of the loop, so the number on the button and the
    // number handed to Refresh cannot drift apart.
    button->onClick.Add(controller, [controller, gems] { controller->Refresh(gems); });
  }
  return machine;
}

// The controller sits on the shelf and the refresh row is built before the two product rows, which
// puts it directly under the ribbon. The free gems come before the blueprints for the same reason:
// they take the first place in the upper row.
void BuildDailyShop(kit::Parent list, const Ref<SShopState>& shop) {
  const auto shelf = BuildShelf(list, "Daily Shop", Tone::Neutral);
  const auto controller = kit::Attach<SDailyShopController>(shelf);
  controller->refreshButtonMachine = BuildRefreshButtons(controller);
  const auto upper = ShelfRow(shelf), lower = ShelfRow(shelf);
  BuildFreeGems(upper, shop);
  // Entries of a braced list are evaluated from left to right, and each call adds a card to its
  // row. The order here is thus both the order of the panels and the order on screen.
  controller->panels = {
      BuildDailyBlueprint(upper, shop, 0, {3, 5}, {4000, 6000}),
      BuildDailyBlueprint(upper, shop, 1, {10, 20}, {12000, 22000}),
      BuildDailyEquipment(lower, shop, 0, 2, {100, 120}),
      BuildDailyEquipment(lower, shop, 1, 2, {120, 160}),
      BuildDailyEquipment(lower, shop, 2, 3, {360, 420}),
  };
}

// What sets one chest apart from the other. The callers fill it by position, so a field that is
// moved or inserted has to be moved in both lists in BuildChests too. The method in `open` runs
// after an ad as well as after a payment.
struct ChestLook {
  std::string_view name, title;
  Tone tone;
  const char *figure, *key;
  ConditionType dot;
  int gemPrice;
  void (SShopState::*open)();
};

/// Returns the panel and the text that says what the chest holds.
template <class Panel>
std::pair<Ref<Panel>, Ref<Label>> BuildChestPanel(kit::Parent row, const Ref<SShopState>& shop,
                                                  const ChestLook& look) {
  const Stall stall = BuildStall(row, look.name, look.title, look.tone, 400);
  // The rays are 720 across in a window 400 high, so without the mask they would spill over the
  // rest of the card.
  stall.window->masks = true;
  kit::Rays(stall.window, 720, look.tone);
  kit::Glow(stall.window, 420, look.tone);
  AddRigView(stall.window, look.figure, "idle", {.size = {kFill, 264}, .margin = {0, -12, 0, 0}});
  // The text is left empty and returned, because the two chests fill it differently: the normal
  // one gets a fixed sentence, the epic one hands the label to its panel.
  const auto contents = kit::Paragraph(kit::Shade(stall.window, {.size = {kFill, 104}}), {}, kit::kSmall);

  const auto panel = kit::Attach<Panel>(stall.card);
  // The countdown and the ad button share this group, and its fixed height of 96 keeps the key and
  // gem buttons in place whichever of the two is showing.
  const auto freeOpening = kit::Group(stall.card, "FreeOpening", {.size = {kFill, 96}});
  panel->countdownText = kit::Text(freeOpening, {}, kit::kStrong);
  panel->adsOpenButton =
      kit::Stretch(kit::Named(kit::AdButton(freeOpening, "Free", ButtonSize::Small), "AdOpen"));
  panel->redNotification = AddBadge(freeOpening, {look.dot});

  const auto keyButton = kit::Stretch(kit::Named(kit::PriceButton(stall.card, {}, look.key), "KeyOpen"));
  panel->keyOpenButton = keyButton;
  panel->keyPriceText = keyButton.price;
  // The same number goes to the button's label and to the panel, so the price shown and the price
  // the panel works with agree.
  panel->gemOpenButton = kit::Stretch(GemButton(stall.card, "GemOpen", look.gemPrice));
  panel->gemPrice = look.gemPrice;

  panel->adsOpenButton->onClick.Add(panel, &Panel::OnAdsButtonClicked);
  panel->keyOpenButton->onClick.Add(panel, &Panel::OnKeyButtonClicked);
  panel->gemOpenButton->onClick.Add(panel, &Panel::OnGemButtonClicked);
  // Both events lead to the same shop method, so a chest opened through an ad is handled exactly
  // like a bought one.
  panel->OnAdsChestOpened.Add(shop, look.open);
  panel->OnPurchaseComplete.Add(shop, look.open);
  BindShortfall(panel->OnNotEnoughResrouceToPay, shop, CollectibleType::Gem);
  return {panel, contents};
}

// The card for ten epic chests. It goes onto the shelf itself, not into the row of the two single
// chests, and so takes the full width below them.
void BuildLargeDepot(kit::Parent shelf, const Ref<SShopState>& shop) {
  constexpr float kOverlap = -120;
  const auto card = kit::AsRow(kit::Card(shelf, Tone::Premium));
  const auto window = kit::Well(card, Tone::Premium, {.size = {kFill, 260}});
  kit::Glow(window, 480, Tone::Primary);
  // The negative gap pushes the chests into each other: 200 + 270 + 200 - 2 * 120 leaves a pile
  // 430 wide, with the largest in the middle.
  const auto pile = kit::Row(window, kOverlap, {.margin = {0, -40, 0, 0}}, Anchor::Bottom);
  for (const float size : {200.0f, 270.0f, 200.0f})
    AddRigView(pile, "props/shop_chest_epic", "idle", kit::Square(size));

  kit::Pulse(kit::Pin(kit::Chip(window, fmt::format("Save {} gems", 10 * kEpicChestGems - kTenChestsGems)),
                      Anchor::Bottom, {0, -kit::kTightGap}));

  const auto terms = kit::Column(card, kit::kGap, kit::kWide);
  kit::Text(terms, "10 Epic Chests", kit::kHeading);
  kit::Text(terms, "At least one Epic item", kit::kSmall.In(Tone::Primary));
  const auto depot = kit::Attach<SLargeDepot>(card);
  depot->price = kTenChestsGems;
  // The label reads the price back from the panel, so the assignment above has to come first.
  kit::Stretch(GemButton(terms, "TenChests", depot->price))
      ->onClick.Add(depot, &SLargeDepot::OnGemButtonClicked);
  depot->OnPurchasedComplete.Add(shop, &SShopState::OpenEpicChest10);
  BindShortfall(depot->OnNotEnoughResourcesToPay, shop, CollectibleType::Gem);
}

void BuildChests(kit::Parent list, const Ref<SShopState>& shop) {
  const auto shelf = BuildShelf(list, "Chests", Tone::Primary);
  const auto row = ShelfRow(shelf);
  const auto [normal, normalContents] =
      BuildChestPanel<SChestPanel>(row, shop,
                                   {"NormalChest", "Normal Chest", Tone::Neutral, "props/shop_chest_normal",
                                    "collectibles/normal_chest_key", ConditionType::NormalChestAds,
                                    kNormalChestGems, &SShopState::OpenNormalChest});
  normalContents->SetText("Holds one item, Normal or <color=#8CF26B>Good</color>");
  const auto [epic, epicContents] = BuildChestPanel<SEpicChestPanel>(
      row, shop,
      {"EpicChest", "Epic Chest", Tone::Premium, "props/shop_chest_epic", "collectibles/epic_chest_key",
       ConditionType::EpicChestAds, kEpicChestGems, &SShopState::OpenEpicChest});
  epic->subDescription = epicContents;
  // The shop state keeps the objects of both key buttons. They exist only once BuildChestPanel has
  // returned, which is why this comes after both calls.
  shop->normalChestKeyButton = normal->keyOpenButton->Object();
  shop->epicChestKeyButton = epic->keyOpenButton->Object();
  BuildLargeDepot(shelf, shop);
}

// Shared by the free and the paid coin cards. It adds no button, so the caller must supply one
// that starts the panel's purchase.
template <class Panel>
Ref<Panel> BuildCoinPanel(kit::Parent row, const Ref<SShopState>& shop, std::string_view name,
                          CoinPackType type) {
  const Stall stall = BuildStall(row, name, {}, Tone::Neutral);
  const auto panel = kit::Attach<Panel>(stall.card);
  panel->coinPackType = type;
  // The package number is the type's integer plus one and also selects the picture: a type with
  // the value 1 gives package 2 and "shop/coins_2". Renumbering the enum would change both.
  panel->trackingPackage = ToInt(type) + 1;
  panel->coinText = stall.title;
  TitleAsAmount(stall, "collectibles/coin");
  Display(stall, Picture(fmt::format("shop/coins_{}", panel->trackingPackage)));
  panel->OnPurchaseComplete.Add(shop, &SShopState::BuyCoin);
  return panel;
}

void BuildFreeCoins(kit::Parent row, const Ref<SShopState>& shop) {
  const auto panel = BuildCoinPanel<SSmallCoinPanel>(row, shop, "SmallCoins", CoinPackType::Small);
  // The machine's children are its states, in the order of creation: free, by ad, and used up for
  // today. Inserting a button between them would shift the ones that follow.
  const auto machine = panel->buttonStateMachine =
      kit::Attach<StateMachine>(kit::Group(panel, "FreeCoins", kit::kWide));
  kit::Stretch(kit::Button(machine, "Free", Tone::Confirm, ButtonSize::Small))
      ->onClick.Add(panel, &SSmallCoinPanel::GetFreeGem);
  const auto ad = kit::Stretch(kit::AdButton(machine, "Free", ButtonSize::Small));
  ad->onClick.Add(panel, &SSmallCoinPanel::OnAdsButtonClicked);
  panel->adsButton = ad;
  panel->adsButtonText = ad.label;
  // This state has no click handler and cannot be pressed; it just fills the place of the other
  // two.
  kit::Stretch(kit::Button(machine, "Tomorrow", Tone::Muted, ButtonSize::Small))->SetInteractable(false);
  AddBadge(panel, {ConditionType::CoinShop});
}

void BuildCoins(kit::Parent list, const Ref<SShopState>& shop) {
  const auto row = ShelfRow(BuildShelf(list, "Coins", Tone::Primary));
  BuildFreeCoins(row, shop);
  // The first element names std::pair and the second takes its type from it. A further coin pack
  // needs just another entry here.
  for (const auto& [name, type] :
       {std::pair{"MediumCoins", CoinPackType::Medium}, {"LargeCoins", CoinPackType::Large}}) {
    const auto panel = BuildCoinPanel<SCoinPanel>(row, shop, name, type);
    const auto buy =
        kit::Stretch(kit::PriceButton(panel, {}, "collectibles/gem", Tone::Primary, ButtonSize::Small));
    buy->onClick.Add(panel, &SCoinPanel::OnBuyButtonClicked);
    panel->priceText = buy.price;
    BindShortfall(panel->OnNotEnoughResourcesToPay, shop, CollectibleType::Gem);
  }
}

// Has the signature that gatchaChestMenuPrefab expects. The menu comes without a handler on its
// exit, which is connected here because how it closes depends on who opens it.
Ref<SGatchaChestMenu> BuildShopChestMenu(Scene& scene) {
  const auto [menu, exit] = BuildChestMenu(scene);
  exit->onClick.Add(menu, &SGatchaChestMenu::DestroyWithAnimation);
  return menu;
}

void BuildShopPage(const Ref<Widget>& page) {
  constexpr float kBetweenShelves = 40, kRoomForChosenTab = 96;
  const auto shop = kit::Attach<SShopState>(page);
  // Stores the function itself, so no chest menu is built along with the page; one comes into
  // being when the shop calls it.
  shop->gatchaChestMenuPrefab = BuildShopChestMenu;
  shop->shopCrollRect = kit::Named(kit::ScrollList(page), "ShopList");
  shop->shopCrollRect->Content().layout =
      Layout::Column(0, Anchor::Top, {0, kit::kMargin, 0, kRoomForChosenTab});

  // The tutorial scrolls to a little above the middle, so the chests have to lie there.
  const auto list =
      kit::Column(shop->shopCrollRect->Content(), kBetweenShelves, {.size = {kShelfWidth, kFit}});
  BuildStarterPacks(list, shop);
  BuildDailyShop(list, shop);
  BuildChests(list, shop);
  BuildGemPacks(list, shop);
  BuildCoins(list, shop);
  // Built on the page and not in the list, so that rewards do not scroll with the shelves, and
  // after the list, so that they lie over it.
  shop->rewardDisplayer = BuildRewardDisplayer(page);
}

}  // namespace

// The home screen and its tabs must exist before this is called, since the shop is built into the
// page of its own tab.
void BuildShop(MainScene& main) {
  BuildShopPage(main.home.TabOf(FunctionType::Shop).page);
  AddOffers(main);
  AddPiggyBank(main);
  AddRoyalPass(main);
}

}  // namespace quarnix
