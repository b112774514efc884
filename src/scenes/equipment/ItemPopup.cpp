/*
 * Builds the popup for one piece of equipment: portrait and facts, bonuses by rarity, prices and
 * buttons, and a hidden menu for resetting the item. The helpers run in a fixed order, because
 * later ones use fields that earlier ones set: the flash needs the portrait and the power label,
 * and the reset menu needs its button. The reset menu has two pages, run by one state machine for
 * the pages and one for the look of each tab. After a reset, the popup refreshes its data and the
 * menu hides.
 */
#include "scenes/equipment/ItemPopup.h"

#include "engine/animation/Animator.h"
#include "engine/widgets/AnimatedViews.h"
#include "equipment/item_popup/DowngradeEquipmentMenu.h"
#include "equipment/item_popup/PopUpEquipment.h"
#include "scenes/equipment/ItemTiles.h"
#include "scenes/kit/Kit.h"
#include "scenes/ui/Rewards.h"

namespace quarnix {
namespace {

using kit::Tone;

constexpr float kPortrait = 256;
/// Both white and dark text can be read on it.
constexpr Color kBonusPlate = Color::Hex(0x8489CE);

// The values double as child indexes under "Pages", so they must match the order in which the
// pages are built.
enum Page { kLevelPage, kTierPage };
// These are child indexes too, under each tab's "Looks" object.
enum TabLook { kChosen, kOther };

/// The portrait turns white and swells in a shower of stars, and the power swells with it.
void AddFlash(PopUpEquipment& popup) {
  // Takes both references from the popup, so the header must have set them before; the animation
  // keeps its own copies.
  const Ref<Image> portrait = popup.bgEquipment;
  const Ref<Label> power = popup.textValue;
  const auto white = kit::Pin(kit::Art(portrait, "equipment/flash", kFillParent), Anchor::Centre);
  // Invisible at rest; only the animation raises it.
  white->SetAlpha(0);
  const auto stars = AddParticleView(portrait, {.picture = "effects/star",
                                                .burst = 18,
                                                .lifetime = {0.4f, 0.7f},
                                                .size = {32, 64},
                                                .color = kit::ColorOf(Tone::Primary),
                                                .speed = {600, 1100},
                                                .drag = 4,
                                                .spin = {-200, 200}});
  // The stars have no start of their own; the first moment of "FlashTotal" sets them off.
  stars->playOnEnable = false;

  popup.flashAnimator = kit::Attach<Animator>(portrait);
  // Runs on real time, so the flash also plays while game time is stopped.
  popup.flashAnimator->time = TimeBase::Real;
  // An empty resting state, to which the flash returns when it ends.
  popup.flashAnimator->AddState("Idle");
  // The keys run from 0 to 1 over the 0.4 seconds, so the scale peaks at 1.15 after 0.25 * 0.4 =
  // 0.1 seconds, while the white fades from 0.9 to 0 over the full time.
  popup.flashAnimator->AddState("FlashTotal", {.seconds = 0.4f, .next = "Idle"})
      .At(0, {stars, [stars] { stars->emitter.Play(); }})
      .Key({{0, 0.9f}, {1, 0}}, {white, &Image::SetAlpha})
      .Key({{0, 1}, {0.25f, 1.15f}, {1, 1}}, {portrait, [portrait, power](float scale) {
                                                portrait->Object().SetLocalScale(scale);
                                                power->Object().SetLocalScale(scale);
                                              }});
}

void AddHeader(PopUpEquipment& popup, kit::Parent body) {
  const auto header = kit::Row(body, kit::kWideGap, kit::kWide);
  const ItemFace face = BuildItemFace(header, "Portrait", kPortrait);
  // The shared item face brings this picture along, but the popup does not show it.
  face.subTierImage->SetVisible(false);
  popup.bgEquipment = face.background;
  popup.bgCategory = face.bgCategory;
  popup.iconCategory = face.iconCategory;
  popup.imgEquipment = face.iconType;
  popup.txtLevelTop = face.txtLevel;

  const auto facts = kit::Column(header, kit::kGap, kit::kWide, Anchor::Left);
  const auto rank = kit::Row(facts, kit::kGap, kit::kWide, Anchor::Left);
  const kit::Plate rarity = kit::Chip(rank, {});
  rarity->SetPicture("equipment/plate");
  rarity->SetHeight(64);
  rarity.label->SetStyle(kit::kStrong);
  popup.imgTier = rarity;
  popup.textTier = rarity.label;
  // The spacer pushes the level to the right end. Its height is set to 0 so that it cannot make
  // the row taller.
  kit::Spacer(rank)->SetHeight(0);
  popup.textLevel = kit::Text(rank, {}, kit::kStrong);

  const auto power = kit::Row(facts, kit::kGap);
  // Both icons are built side by side, and the popup holds each one, so it can show the one that
  // fits the item.
  popup.iconAtk = kit::Icon(power, "icons/attack", kit::kTinyTile);
  popup.iconHp = kit::Icon(power, "icons/health", kit::kTinyTile);
  popup.textValue = kit::Text(power, {}, kit::kTitle);
  popup.textDescription = kit::Paragraph(facts, {}, kit::kCaption.Left());
  // Comes last, since it reads the portrait and the power label set above.
  AddFlash(popup);
}

// Makes one line for each of the popup's info boxes and leaves its description and icon empty for
// later.
void AddBonuses(PopUpEquipment& popup, kit::Parent body) {
  const auto list = kit::Column(body, kit::kTightGap, kit::kWide);
  for (size_t box = 0; box < popup.infoBoxes.size(); ++box) {
    // Fits its height to the text but never drops below 88, so a long description makes the line
    // grow.
    const auto line = kit::Art(list, "equipment/line", {.size = {kFill, kFit}, .minSize = {0, 88}});
    line->SetColor(kBonusPlate);
    line->layout = Layout::Row(kit::kGap, Anchor::Left, {kit::kGap, kit::kTightGap});
    const auto info = popup.infoBoxes[box] = kit::Attach<STierInfo>(line);
    // The tones are read one place further on: box 0 takes its name from `kInfoTiers[0]` but its
    // colour from `kRarityTones[1]`.
    kit::Chip(line, Equipment::GetEquipmentRarity(PopUpEquipment::kInfoTiers[box]),
              kit::kRarityTones[box + 1])
        ->SetWidth(168);
    info->description = kit::Paragraph(line, {}, kit::kBody.Left());
    info->icon = kit::Icon(line);
    info->sprites = {"icons/check", "icons/lock"};
  }
}

void AddActions(const Ref<PopUpEquipment>& popup, kit::Parent body) {
  const auto price = kit::Row(body, kit::kWideGap, kit::kWide);
  popup->textCoinRequire = kit::Stretch(kit::Counter(price, "collectibles/coin")).label;
  // Built without a picture; the popup gets the icon as well as the label, so it can set both for
  // the item shown.
  const kit::Plate blueprints = kit::Stretch(kit::Counter(price, {}));
  popup->blueprintIcon = blueprints.icon;
  popup->textBlueprintRequire = blueprints.label;
  popup->shortColor = kit::ColorOf(Tone::Danger);

  // Binds, names and stretches a button in one step. It captures `popup` by reference, which holds
  // because it is used only inside this function.
  const auto bound = [&popup](kit::ButtonParts button, std::string_view name,
                              void (PopUpEquipment::*action)()) {
    button->onClick.Add(popup, action);
    return kit::Stretch(kit::Named(button, name));
  };
  // The popup keeps the row and not the two buttons, so they are shown or hidden together.
  popup->upgradeButtons = kit::Row(body, kit::kGap, kit::kWide);
  bound(kit::Button(popup->upgradeButtons, "Fast Upgrade", Tone::Neutral), "FastUpgradeButton",
        &PopUpEquipment::BtnFastUpgrade);
  bound(kit::IconTextButton(popup->upgradeButtons, "icons/upgrade", "Upgrade", Tone::Primary),
        "UpgradeButton", &PopUpEquipment::BtnUpgradeWithAnimation);

  const auto wearing = kit::Row(body, kit::kGap, kit::kWide);
  // Does not go through `bound`, because its click opens a menu that is built later;
  // `AddDowngradeMenu` binds it.
  popup->downgradeButton = kit::Named(
      kit::Stretch(kit::IconTextButton(wearing, "icons/downgrade", "Reset", Tone::Panel)), "DowngradeButton");
  popup->btnEquip =
      bound(kit::Button(wearing, "Equip", Tone::Confirm), "EquipButton", &PopUpEquipment::BtnEquip);
  popup->btnUnequip =
      bound(kit::Button(wearing, "Unequip", Tone::Danger), "UnequipButton", &PopUpEquipment::BtnUnequip);
}

// Holds views only, so the texts must outlive the call of `BuildPage`; string literals do.
struct PageTexts {
  std::string_view name, promise, nothingToRefund;
};

// Attaches the concrete `Content` but returns the common base, so that both pages fit into one
// list.
template <class Content>
Ref<SDowngradeMenuContent> BuildPage(kit::Parent pages, const PageTexts& texts) {
  // Starts hidden; the page machine decides which one is seen.
  const auto page = kit::Hidden(kit::Named(kit::Column(pages, kit::kGap, kit::kWide), texts.name));
  const auto content = kit::Attach<Content>(page);
  // A fixed height keeps the tile below at the same place on both pages, however long the promise
  // is.
  kit::Paragraph(page, texts.promise)->SetHeight(120);
  content->equipmentContainer = BuildItemTile(page, "ItemToReset", kit::kLargeTile);
  kit::Icon(page, "icons/arrow_down");
  const auto refund = kit::Well(page);
  content->collectibleAppearance = BuildRewardStrip(refund);
  // Lies in the same well as the refund strip, so it can take its place when there is nothing to
  // give back.
  content->notify = kit::Pin(kit::Paragraph(refund, texts.nothingToRefund, kit::kBody.In(Tone::Muted)),
                             Anchor::Centre, kit::kMargin);
  content->getPaymentButton = kit::Named(kit::Button(page, "Reset", Tone::Danger), "RefundButton");
  content->getPaymentButton->onClick.Add(content, &SDowngradeMenuContent::GeyPayment);
  return content;
}

/// Returns the machine of the tab's two looks.
Ref<StateMachine> AddTab(const Ref<DowngradeEquipmentMenu>& menu, kit::Parent bar, std::string_view text,
                         Page page) {
  const kit::TabParts tab = kit::Tab(bar, text);
  const auto looks = kit::Attach<StateMachine>(kit::Group(tab, "Looks"));
  // The looks go first among the tab's children, so that they lie behind its text.
  looks->Object().SetSiblingIndex(0);
  // The chosen look must move in before "Other" is added: it becomes child 0, matching `kChosen`,
  // and "Other" becomes child 1, matching `kOther`.
  tab.chosen->Object().SetParent(&looks->Object());
  kit::Group(looks, "Other");
  looks->defaultState = looks->Object().Child(page == kLevelPage ? kChosen : kOther);
  // A click sets the page and both tab looks at once. On the second tab, `page` is `kTierPage`, so
  // the level tab gets `kOther` and this one `kChosen`.
  tab->onClick.Add(menu, [menu, page] {
    menu->ChaneMenuState(page);
    menu->ChaneLeveldownButtonState(page == kLevelPage ? kChosen : kOther);
    menu->ChaneDowngradeButtonState(page == kTierPage ? kChosen : kOther);
  });
  return looks;
}

void AddDowngradeMenu(const Ref<PopUpEquipment>& popup) {
  // Hangs on the popup and not on its body, so the layer covers the whole popup.
  const auto layer = kit::Hidden(kit::Group(popup, "DowngradeMenu"));
  const auto menu = popup->downgradeEquipmentMenu = kit::Attach<DowngradeEquipmentMenu>(layer);
  // Added before the dialog, so it darkens the popup but not the dialog.
  kit::Dim(layer);
  const auto dialog = kit::Dialog(layer, "Reset Item", {.tone = Tone::Neutral});
  kit::CloseButton(dialog)->onClick.Add(menu, &DowngradeEquipmentMenu::HideWithAnimation);
  const auto tabs = kit::TabBar(dialog);
  menu->levelDownStateMachine = AddTab(menu, tabs, "Level Down", kLevelPage);
  menu->downgradeStateMachine = AddTab(menu, tabs, "Downgrade", kTierPage);

  const auto pages = kit::Group(dialog, "Pages", kit::kWide);
  // Elements of a braced list are evaluated from left to right, so "LevelDown" becomes child 0 and
  // "Downgrade" child 1, as the `Page` values require.
  menu->downgradeMenuContents = {
      BuildPage<SLevelDownMenuContent>(
          pages, {"LevelDown", "Take the item back to level 1 and get all its coins and blueprints back.",
                  "This item is at level 1."}),
      BuildPage<SDowngradeMenuContent>(
          pages,
          {"Downgrade",
           "Take off its evolution steps and its levels, and get materials, coins and blueprints back.",
           "Only Epic and Legend items of +1 or more can be downgraded."})};
  menu->menuStateMachine = kit::Attach<StateMachine>(pages);
  menu->menuStateMachine->defaultState = pages->Object().Child(kLevelPage);

  // Both pages share this displayer, which belongs to the popup and not to the menu layer, so
  // hiding the menu leaves it alone.
  const auto rewards = BuildRewardDisplayer(popup);
  for (const auto& content : menu->downgradeMenuContents) {
    content->rewardDisplayer = rewards;
    // The item's data is refreshed before the menu hides, and this holds for either kind of reset.
    content->OnEquipmentDowngrade.Add(popup, &PopUpEquipment::RefreshEquipmentData);
    content->OnEquipmentDowngrade.Add(menu, &DowngradeEquipmentMenu::Hide);
  }
  popup->downgradeButton->onClick.Add(menu, &DowngradeEquipmentMenu::Display);
}

}  // namespace

Ref<PopUpEquipment> BuildItemPopup(Scene& scene) {
  const auto [popup, body] = kit::Popup<PopUpEquipment>(scene, "Item", {.tone = Tone::Neutral});
  // The popup's title label also serves as the item's name, so "Item" is only its first text.
  popup->textName = kit::TitleOf(*popup);
  popup->sfxEquipEquipment = "equip";
  AddHeader(*popup, body);
  AddBonuses(*popup, body);
  AddActions(popup, body);
  AddDowngradeMenu(popup);
  return popup;
}

}  // namespace quarnix
