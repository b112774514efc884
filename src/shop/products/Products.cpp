/*
 * Takes a product from its button through a confirmation to onPurchased, and lays out packs and
 * their contents. The button checks the product table and the bag before it opens the
 * confirmation, and raises onPurchased when that is confirmed; the event's listeners do the rest.
 * The starter packs listen to it as well, to hide what has been bought and scroll to a pack that
 * is left.
 */
#include "shop/products/Products.h"

#include "core/BehaviourUtility.h"
#include "data/SDataFactory.h"
#include "data/save/ShopData.h"
#include "engine/Log.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Label.h"
#include "shop/ShopSteps.h"
#include "ui/reward/RewardTiles.h"

namespace quarnix {

void SPurchaseConfirmation::Confirm() {
  // Without its closing animation, which would lie over the rewards.
  Destroy();
  // Takes the callback out before calling it, so that the confirmation no longer holds it while it
  // runs.
  std::exchange(onConfirmed, nullptr)();
}

bool SProductButton::IsPurchased() const { return shop::Data().HasPurchased(productId); }

// Both checks come before the confirmation, so a player is not asked to confirm something that is
// unknown or has no room in the bag.
void SProductButton::RequestPurchase() {
  if (!DataFactory().HasProduct(productId)) return LogError("The product table has no product {}", productId);
  if (!shop::HasRoomInBag(shop::ItemsIn(DataFactory().GetIAPProductByID(productId)))) return;
  confirmation_ = Instantiate(confirmationPrefab, {.inactive = true});
  // Reads productId when the player confirms, not when the confirmation opens.
  confirmation_->onConfirmed = {this, [this] { onPurchased(productId); }};
  confirmation_->Display();
}

// The confirmation calls back into this button, so it must not stay open once the button is gone
// from the screen.
void SProductButton::OnDisabled() {
  if (confirmation_) confirmation_->Destroy();
}

void SGemPack::OnCreated() {
  const auto gems =
      BehaviourUtility::GetCollectible(DataFactory().GetIAPProductByID(productId), CollectibleType::Gem);
  // A product without gems shows 0.
  amountText->SetText(std::to_string(gems ? gems->amount : 0));
  firstTimeBonus->SetVisible(!IsPurchased());
  onPurchased.Add(this, [this] { firstTimeBonus->SetVisible(false); });
}

void SStarterPack::OnCreated() { DisplayProduct(productId, collectibleItemPrefab, *itemContainer); }

void SStarterPackScrollSnapper::OnCreated() {
  onPanelCentered.Add(this, &SStarterPackScrollSnapper::CheckNavButtonAppearance);
  // Sets the arrows for the first panel, before any scrolling has centred another.
  onSetupFinished.Add(this, [this] { CheckNavButtonAppearance(CenteredPanel()); });
}

// Moves just when the panel is hidden and nothing active is left to its right. With panels 0, 1
// and 2, hiding 2 goes to 1, while hiding 1 with 2 still active stays put.
void SStarterPackScrollSnapper::MoveToNearest(int currentPanel) {
  if (Panel(currentPanel).IsVisible() || !IsLastestActivePanelRight(currentPanel)) return;
  GoToPanel(GetNearestActivePanelLeft(currentPanel));
}

void SStarterPackScrollSnapper::CheckNavButtonAppearance(int centeredPanel) {
  previousButton->SetVisible(!IsLastestActivePanelLeft(centeredPanel));
  nextButton->SetVisible(!IsLastestActivePanelRight(centeredPanel));
}

void SStarterPackController::OnCreated() {
  for (const auto& pack : starterPacks) {
    // The index is fixed here, at creation, and later tells the scroller which panel was bought.
    pack->onPurchased.Add(this, [this, panel = pack->Object().SiblingIndex()] {
      StartCoroutine(CheckStarterPackStateDelay(panel));
    });
  }
}

// Hides the whole section once no pack is left to buy, which includes an empty list, since all_of
// is true for one.
void SStarterPackController::CheckStarterPackState() {
  for (const auto& pack : starterPacks) pack->Object().SetActive(!pack->IsPurchased());
  Object().SetActive(
      !std::ranges::all_of(starterPacks, [](const auto& pack) { return pack->IsPurchased(); }));
}

Routine SStarterPackController::CheckStarterPackStateDelay(int panelIndex) {
  // The short wait lets the other listeners of onPurchased finish, so that the purchase can be on
  // record when IsPurchased is asked.
  co_yield GameSeconds(0.05f);
  CheckStarterPackState();
  // Has to come after the check, because MoveToNearest does nothing while the bought panel is
  // still visible.
  starterpackScrollSnap->MoveToNearest(panelIndex);
}

// Returns the tiles in the product's order, so that a caller can add to them, as the offer popup
// does with its tooltip. It does not empty the container, so a second call adds to the tiles
// already there.
std::vector<Ref<SCollectibleItem>> DisplayProduct(std::string_view productId,
                                                  const Template<SCollectibleItem>& tile,
                                                  SceneObject& container) {
  std::vector<Ref<SCollectibleItem>> tiles;
  for (const Collectible& part : ServiceAccess::DataFactory().GetIAPProductByID(productId)) {
    tiles.push_back(Instantiate(tile, {.parent = &container}));
    tiles.back()->SetCollectibleToDisplay(part.id, part.amount);
  }
  return tiles;
}

}  // namespace quarnix
