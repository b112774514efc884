/*
 * Fills the shop's list with two shelves of products, the starter packs in a carousel and the gem
 * packs in rows. A pack's number is the key to the rest: it forms the object's name, the picture's
 * path and the product id. Purchases are reported to SShopState, through one method for starter
 * packs and another for gems, so the two must not be swapped.
 */
#include "scenes/shop/ProductShelves.h"

#include "scenes/shop/ShopPieces.h"
#include "scenes/ui/Rewards.h"
#include "shop/SShopState.h"
#include "shop/products/Products.h"

namespace quarnix {
namespace {

using kit::Tone;

constexpr float kStarterPackHeight = 480;

struct StarterLook {
  std::string_view title;
  Tone tone;
};

// The place in this table, counted from 1, becomes the pack's number. "Pilot's Pack" is second, so
// it gets "StarterPack2", the picture "shop/starter_2" and the product "starter2". Reordering the
// rows would put the titles on other products.
constexpr StarterLook kStarterPacks[] = {
    {"Cadet's Pack", Tone::Neutral}, {"Pilot's Pack", Tone::Premium}, {"Captain's Pack", Tone::Danger}};

// Leaves the purchase unbound; BuildStarterPacks subscribes the shop after it has stored the pack.
Ref<SStarterPack> BuildStarterPack(kit::Parent row, int number, const StarterLook& look) {
  const auto card = kit::AsRow(kit::Card(row, look.tone, {.size = {kShelfWidth, kStarterPackHeight}}));
  const auto pack = kit::Attach<SStarterPack>(kit::Named(card, fmt::format("StarterPack{}", number)));
  const auto window = kit::Well(card, look.tone, kFillParent);
  window->masks = true;
  kit::Rays(window, 760);
  const Picture goods(fmt::format("shop/starter_{}", number));
  kit::Bob(kit::Art(window, goods, kFillParent), 6);

  const auto terms = kit::Column(card, kit::kGap, kit::kWide);
  kit::Text(terms, look.title, kit::kTitle);
  pack->itemContainer = kit::Row(terms)->Object();
  // The lambda passes 144 as the tile's size, to fit the narrow column beside the picture.
  pack->collectibleItemPrefab = [](Scene& scene) { return BuildRewardTile(scene, 144); };
  const auto get = kit::Button(terms, "Get");
  kit::Pulse(get, 1.04f);
  BindProduct(pack, *get, fmt::format("starter{}", number), goods);
  kit::Pin(kit::Chip(window, "Only once", Tone::Confirm), Anchor::TopLeft, kit::kGap);
  return pack;
}

void BuildGemPack(kit::Parent row, int number, const Ref<SShopState>& shop) {
  const Stall stall = BuildStall(row, fmt::format("GemPack{}", number), {}, Tone::Premium);
  const Picture goods(fmt::format("shop/gems_{}", number));
  TitleAsAmount(stall, "collectibles/gem");
  Display(stall, goods);
  const auto pack = kit::Attach<SGemPack>(stall.card);
  // The title was left empty above, because the amount of gems is written through this label.
  pack->amountText = stall.title;
  // The badge is handed to the pack, which can take it away once the doubled first purchase is
  // used up.
  pack->firstTimeBonus = kit::Pin(kit::Chip(stall.window, "x2"), Anchor::TopRight, {-12, 4});
  kit::Pulse(pack->firstTimeBonus, 1.1f);
  BindProduct(pack, *kit::Stretch(kit::Button(stall.card, "Get", Tone::Primary, kit::ButtonSize::Small)),
              fmt::format("gems{}", number), goods);
  pack->onPurchased.Add(shop, &SShopState::PurchaseGemProduct);
}

}  // namespace

void BuildStarterPacks(kit::Parent list, const Ref<SShopState>& shop) {
  const auto shelf = BuildShelf(list, "Starter Packs", Tone::Danger);
  const auto controller = kit::Attach<SStarterPackController>(shelf);
  const auto frame = kit::Group(shelf, "Frame", {.size = {kFill, kStarterPackHeight}});
  // The packs go into the carousel's content, while the frame around it keeps the fixed height of
  // one pack.
  const auto carousel = frame->Object().AddChild("StarterPacks").Add<SStarterPackScrollSnapper>();
  carousel->Content().layout.gap = Vec2(kit::kWideGap);
  controller->starterpackScrollSnap = carousel;

  for (int number = 1; const StarterLook& look : kStarterPacks) {
    controller->starterPacks.push_back(BuildStarterPack(carousel->Content(), number++, look));
    // `back()` is the pack stored on the line before, so the two lines have to stay together.
    controller->starterPacks.back()->onPurchased.Add(shop, &SShopState::PurchaseProduct);
  }

  // Beside the ribbon, where they cover nothing.
  const auto arrow = [&](std::string_view name, Picture icon, Anchor corner) {
    // The arrows belong to the shelf and not to the carousel's content, so they stay put while the
    // packs scroll.
    return kit::Pin(kit::IconButton(shelf, name, icon, Tone::Panel), corner, {kit::kGap, kit::kGap});
  };
  carousel->previousButton = arrow("PreviousPack", "icons/arrow_left", Anchor::TopLeft);
  carousel->nextButton = arrow("NextPack", "icons/arrow_right", Anchor::TopRight);
}

void BuildGemPacks(kit::Parent list, const Ref<SShopState>& shop) {
  constexpr int kRows = 2, kPerRow = 3;
  const auto shelf = BuildShelf(list, "Gems", Tone::Premium);
  kit::Text(shelf, "Each pack holds double the gems the first time.", kit::kSmall.In(Tone::Primary));
  for (int line = 0; line < kRows; ++line) {
    const auto row = ShelfRow(shelf);
    for (int place = 1; place <= kPerRow; ++place) BuildGemPack(row, line * kPerRow + place, shop);
  }
}

}  // namespace quarnix
