/*
 * Supplies the building blocks that the shop's cards and popups have in common. A shelf holds
 * rows, a row holds stalls, and a stall returns its card, title and window, which the other
 * helpers then fill. Product buttons and product popups are wired here too, so that purchases are
 * confirmed and popups closed in the same way everywhere these are used.
 */
#include "scenes/shop/ShopPieces.h"

#include "data/config/EquipmentType.h"
#include "scenes/ui/Rewards.h"
#include "shop/SProductPopup.h"
#include "shop/products/Products.h"

namespace quarnix {
namespace {

using kit::Tone;

// Cancel just closes the popup, while Confirm leaves the next step to SPurchaseConfirmation.
Ref<SPurchaseConfirmation> BuildPurchaseConfirmation(Scene& scene, Picture goods) {
  auto [popup, body] = kit::Popup<SPurchaseConfirmation>(scene, "On the house", {.tone = Tone::Confirm});
  kit::Showcase(body, goods, 280);
  kit::Paragraph(body, "No money is taken for this.", kit::kStrong);
  const auto choices = kit::Row(body, kit::kWideGap);
  kit::Button(choices, "Cancel", Tone::Neutral)->onClick.Add(popup, &SPopupMenu::DestroyWithAnimation);
  kit::Button(choices, "Confirm", Tone::Confirm)->onClick.Add(popup, &SPurchaseConfirmation::Confirm);
  return popup;
}

}  // namespace

Ref<Widget> BuildShelf(kit::Parent list, std::string_view title, Tone tone) {
  auto shelf = kit::Named(kit::Column(list, kit::kGap, kit::kWide), title);
  kit::Ribbon(shelf, title, tone);
  return shelf;
}

Ref<Widget> ShelfRow(kit::Parent shelf) { return kit::Row(shelf, kit::kGap, kit::kWide); }

Stall BuildStall(kit::Parent row, std::string_view name, std::string_view title, Tone tone,
                 float windowHeight) {
  Stall stall{.card = kit::Named(kit::Card(row, tone), name)};
  stall.card->layout = Layout::Column(kit::kTightGap, Anchor::Centre, {20, 16, 20, 32});
  // The title gets a row of its own even when it stands alone, because TitleAsAmount later adds an
  // icon to that row.
  stall.title = kit::Text(kit::Row(stall.card, kit::kTightGap, {.size = {kFill, 60}}), title, kit::kHeading);
  stall.window = kit::Well(stall.card, tone, {.size = {kFill, windowHeight}});
  return stall;
}

void TitleAsAmount(const Stall& stall, Picture currency) {
  // The icon is created after the title and would follow it, so it is moved to the front. This
  // relies on the title's parent being the row made in BuildStall.
  kit::Icon(*stall.title->Object().Parent(), currency, 52)->Object().SetSiblingIndex(0);
}

void Display(const Stall& stall, Picture goods) {
  // The glow is added first to lie behind the goods, whose negative margin lets them reach
  // slightly past the window's edge.
  kit::Glow(stall.window, 280, Tone::Primary);
  kit::Art(stall.window, goods, {.size = Vec2(kFill), .margin = -kit::kTightGap});
}

kit::Plate PriceTag(kit::Parent card, Picture icon, Tone tone) {
  const auto face = kit::Art(card, kit::PictureOf(kit::Shape::Button, tone), {.size = {kFill, 96}});
  face->detailScale = 0.8f;
  face->layout = Layout::Row(0, Anchor::Centre, {kit::kGap, 6, kit::kGap, 22});
  const kit::Plate price = kit::Amount(face, icon);
  // The plate is put together from the drawn face and the icon and label inside it, so a caller
  // can treat the whole as one tag.
  return {face, price.icon, price.label};
}

// Tiers start at 1 and the tones at index 0. Clamping keeps the index in range: tier 0 gets the
// first tone, and anything above kEpicTier gets Epic's.
Tone ToneOfTier(int tier) { return kit::kRarityTones[std::clamp(tier, 1, kEpicTier) - 1]; }

void BindProduct(const Ref<SProductButton>& product, Button& button, std::string_view name, Picture goods) {
  product->productId = fmt::format("com.zentrav.quarnix.{}", name);
  // The picture is captured by value, as the confirmation is built later, when the button asks for
  // it.
  product->confirmationPrefab = [goods](Scene& scene) { return BuildPurchaseConfirmation(scene, goods); };
  button.onClick.Add(product, &SProductButton::RequestPurchase);
}

// The cross and "No, thanks" end in the same closing animation. Both are handed to the popup,
// which can then control when they appear.
void FinishProductPopup(const Ref<SProductPopup>& popup, const Ref<Widget>& body) {
  popup->closeButton = kit::CloseButton(body);
  popup->closeButton->greysOut = false;
  popup->closeButton->onClick.Add(popup, &SPopupMenu::DestroyWithAnimation);

  const auto decline = kit::Pin(kit::Button(body, "No, thanks", Tone::Panel, kit::ButtonSize::Small),
                                Anchor::Bottom, {0, -120});
  kit::Named(decline, "NoThanks")->onClick.Add(popup, &SPopupMenu::DestroyWithAnimation);
  popup->nothankText = kit::Attach<SAnimAppearance>(decline);
  popup->nothankText->obeyTimeScale = true;
  // Added to the popup and not to its body, so it is laid out independently of the goods.
  popup->rewardDisplayer = BuildRewardDisplayer(popup);
}

}  // namespace quarnix
