/*
 * Builds the piggy bank's popup and home button and gives the game its controller. The popup holds
 * two menus, one for the bank while it fills and one for the sale, and both are made from the same
 * two pieces: a pen that shows the piggy and a state machine with a break button for each size.
 * Entering a state dresses the pen for that size, and a purchase both informs the popup and plays
 * the breaking clip. The table of sizes ties it together, as its order is also the order of the
 * buttons.
 */
#include "scenes/shop/PiggyBank.h"

#include "core/StateMachine.h"
#include "engine/widgets/AnimatedViews.h"
#include "scenes/MainScene.h"
#include "scenes/progression/home/Badges.h"
#include "scenes/shop/ShopPieces.h"
#include "shop/piggy_bank/PiggyBankController.h"
#include "shop/piggy_bank/PiggyBankViews.h"
#include "shop/products/Products.h"

namespace quarnix {
namespace {

using kit::Tone;

/// By `PiggySize`.
struct SizeLook {
  // The two product columns are chosen between by a pointer to member, so a menu names its column
  // once and BuildBreakButtons reads it for each row.
  const char *title, *figure, *product, *saleProduct;
};

// The row's index must match the button's place in the state machine. Size M has the same product
// in both columns, while size L sells as "piggy_l" or, in the sale, as "piggy_l_sale".
constexpr SizeLook kSizes[] = {
    {"Size M", "props/piggy_m", "piggy_m", "piggy_m"},
    {"Size L", "props/piggy_l", "piggy_l", "piggy_l_sale"},
    {"Size XL", "props/piggy_xl", "piggy_xl", "piggy_xl_sale"},
    {"Size XXL", "props/piggy_xxl", "piggy_xxl", "piggy_xxl_sale"},
};

// The parts of a pen that change later. It holds references, so the copies captured by the
// handlers still point at the same widgets.
struct Pen {
  Ref<RigView> piggy;
  Ref<Label> size, gems;
};

/// The piggy in front of its rays, with the gems that it holds.
Pen BuildPen(kit::Parent menu, Tone tone, std::vector<std::string> clips) {
  const auto window = kit::Well(menu, tone, {.size = {kFill, 680}});
  window->layout.padding.top = 56;
  window->masks = true;
  kit::Rays(window, 1300);
  kit::Glow(window, 800, Tone::Primary);
  // The smallest piggy is a placeholder until a size is entered. The size and the gem count start
  // empty.
  const Pen pen{.piggy = AddRigView(window, kSizes[0].figure, {}, kFillParent),
                .size = kit::Pin(kit::Chip(window, {}, Tone::Neutral), Anchor::TopLeft, kit::kGap).label,
                .gems = kit::Amount(window, "collectibles/gem", {}, kit::kHuge).label};

  // The sparkles stay hidden until the animation controller reports its end, so they do not run
  // ahead of the piggy's entrance.
  const auto sparkles = kit::Hidden(AddParticleView(window, {.picture = "effects/star",
                                                             .rate = 5,
                                                             .lifetime = 1.2f,
                                                             .size = {24, 48},
                                                             .color = kit::ColorOf(Tone::Primary),
                                                             .fadeIn = 0.3f,
                                                             .radius = 340,
                                                             .spin = {-90, 90}}));
  const auto animation = kit::Attach<SPiggyBankAnimationController>(pen.piggy);
  animation->figure = pen.piggy;
  animation->animationNames = std::move(clips);
  animation->delayToInvokeEvent = kPopSeconds;
  // The event comes with a delay of kPopSeconds, set just above.
  animation->OnAnimationEnd.Add(sparkles, [sparkles] { sparkles->SetVisible(true); });
  return pen;
}

/// One button for each size. The size that is entered also dresses the pen.
Ref<StateMachine> BuildBreakButtons(kit::Parent menu, const Ref<SPiggyBankPopup>& popup, const Pen& pen,
                                    const char* SizeLook::*product) {
  const auto machine = kit::Attach<StateMachine>(kit::Group(menu, "BreakButtons", {}));
  for (const SizeLook& size : kSizes) {
    // The buttons are direct children of the machine and are added in the order of kSizes. Another
    // child placed before them would shift the sibling index that the handler below relies on.
    const auto button =
        kit::Named(kit::Button(machine, "Break it", Tone::Primary, kit::ButtonSize::Large), "BreakBank");
    const auto order = kit::Attach<SProductButton>(button);
    // With `&SizeLook::saleProduct`, the row of size XL yields "piggy_xl_sale"; with
    // `&SizeLook::product` it yields "piggy_xl".
    BindProduct(order, *button, size.*product, size.figure);
    order->onPurchased.Add(popup, &SPiggyBankPopup::PurchaseProduct);
    // A second listener beside the popup's. The tracks are cleared first, so that the running clip
    // does not mix with the breaking one.
    order->onPurchased.Add(pen.piggy, [pen] {
      pen.piggy->rig.ClearTracks();
      pen.piggy->rig.Play("break");
    });
  }
  // Entering the third button gives index 2, hence "Size XL" and the rig "props/piggy_xl". The
  // index goes straight into the table, so the machine must not have more children than kSizes has
  // rows.
  machine->OnStateEntered.Add(pen.piggy, [pen](SceneObject& state) {
    const SizeLook& size = kSizes[state.SiblingIndex()];
    pen.piggy->rig.SetRig(size.figure);
    pen.size->SetText(size.title);
  });
  return machine;
}

// The popup keeps the menu's object as well as its parts, so it can switch between this menu and
// the sale as a whole. The bar stands between the labels for its lowest and highest value.
void BuildFillingMenu(kit::Parent body, const Ref<SPiggyBankPopup>& popup) {
  const auto menu = kit::Column(body, 24, kit::kWide);
  popup->piggyBankMenu = menu->Object();
  const Pen pen = BuildPen(menu, Tone::Premium, {"idle", "wobble"});
  popup->currentGems = pen.gems;
  const auto scale = kit::Row(menu, kit::kGap, kit::kWide);
  popup->minValue = kit::Text(scale, {}, kit::kStrong);
  popup->progress = kit::Bar(scale, Tone::Premium);
  popup->maxValue = kit::Text(scale, {}, kit::kStrong);
  kit::Paragraph(menu, "Your runs drop gems into the bank. Break it to collect them all.");
  popup->buttonStateMachine = BuildBreakButtons(menu, popup, pen, &SizeLook::product);
}

// Has a pen and buttons of its own, so entering a size here does not dress the other menu. The
// piggy gets the wobble without the idle clip.
void BuildSaleMenu(kit::Parent body, const Ref<SPiggyBankPopup>& popup) {
  const auto menu = kit::Column(body, 24, kit::kWide);
  popup->piggyBankSaleMenu = menu->Object();
  const Pen pen = BuildPen(menu, Tone::Danger, {"wobble"});
  popup->currentSaleGemDisplay = pen.gems;
  kit::Pulse(kit::Text(menu, "SALE", kit::kHuge.In(Tone::Danger)));
  kit::Paragraph(menu, "The bank is bursting! Break it before another size takes its place.");
  popup->saleButtonStateMachine = BuildBreakButtons(menu, popup, pen, &SizeLook::saleProduct);
}

Ref<SPopupMenu> BuildPiggyBankPopup(Scene& scene) {
  auto [popup, body] = kit::Popup<SPiggyBankPopup>(scene, "Piggy Bank",
                                                   {.tone = Tone::Premium, .closing = kit::Closing::None});
  BuildFillingMenu(body, popup);
  BuildSaleMenu(body, popup);
  FinishProductPopup(popup, body);
  return popup;
}

void BuildPiggyBankButton(const kit::ButtonParts& button) {
  const auto view = kit::Attach<SPiggyBankButton>(button);
  // Copied before the icon is emptied, because the "Idle" state below draws it again as a child.
  const Picture icon = button.icon->GetPicture();
  button.icon->SetPicture({});
  view->animationMachine = kit::Attach<StateMachine>(button.icon);
  kit::Named(kit::Art(button.icon, icon, kFillParent), "Idle");
  // The full bank is a moving figure in place of the flat icon. It uses the first size's rig,
  // whichever size the player has reached.
  kit::Named(AddRigView(button.icon, kSizes[0].figure, "wobble", kFillParent), "Full");

  // The count, or the word that stands in for it, takes the caption's place.
  button.label->SetVisible(false);
  const auto count =
      kit::Pin(kit::Amount(button, "collectibles/gem", {}, kit::kSmall), Anchor::Bottom, {0, -kit::kGap});
  // The view gets the whole amount, so the gem icon can vanish together with its number. The
  // sticker shares the same spot, so the two are meant to take turns.
  view->accumulateProgress = count->Object();
  view->currentAccumulatedGem = count.label;
  const auto sticker = kit::Pin(kit::Chip(button, {}), Anchor::Bottom, {0, -kit::kGap});
  view->sticker = sticker->Object();
  view->text = sticker.label;

  AddLock<SPiggyBankLockButton>(button, FunctionType::PiggyBank);
}

}  // namespace

void AddPiggyBank(MainScene& main) {
  // The controller comes first, since the popup's factory is stored in it.
  main.game->piggyBankController = std::make_shared<PiggyBankController>();
  main.game->piggyBankController->piggyBankPopupPrefab = BuildPiggyBankPopup;
  BuildPiggyBankButton(main.home.piggyBankButton);
}

}  // namespace quarnix
