/*
 * Builds the level-up menu: a page that offers three skills, or gold and health in their place,
 * and a second page for the bonus upgrade. Both pages lie over each other in one overlay and share
 * the card face, the page frame and the row of free, ad and gem buttons. Cards that can be picked
 * share the group `menu->cards`; those on the bonus page have none and are only for show.
 * `MakeSkillController` hands the menu's builder and the skill templates to the controller.
 */
#include "scenes/battle/loot/LevelUp.h"

#include <fmt/format.h>

#include "scenes/battle/loot/SkillPieces.h"
#include "scenes/kit/Kit.h"
#include "scenes/skills/SkillTemplates.h"
#include "skills/controller/SkillController.h"
#include "skills/controller/SkillDataController.h"
#include "skills/level_up/SAdsGemButtonMenu.h"
#include "skills/level_up/SBonusUpgrade.h"
#include "skills/level_up/SEquipingSkillIcon.h"
#include "skills/level_up/SLevelupMenu.h"
#include "skills/level_up/SSkillInfoDisplayer.h"
#include "skills/level_up/SStarBoxContainer.h"

namespace quarnix {
namespace {

using kit::Tone;

// The tutorial points at the second card, so there must be at least two.
constexpr int kCardCount = 3;
constexpr Vec2 kCardSize{332, 740};
constexpr float kHeldTile = 76;
constexpr int kMostRelatedSkills = 2;
/// Under the cards, for the notes on evolutions.
constexpr float kRoomForRelateBox = 136;
constexpr float kRoomForHud = 200;
constexpr Vec2 kPayButton{400, 152};
constexpr int kRefreshGemStep = 10, kBonusGems = 20;
constexpr float kNoThanksSeconds = 1.5f;

// The tile starts hidden. Serves both the rows of held skills and the notes on evolutions under a
// card.
Ref<SEquipingSkillIcon> AddSkillIcon(kit::Parent parent, Tone tone) {
  const kit::Plate tile = kit::Hidden(kit::Tile(parent, tone, kHeldTile));
  tile.icon->SetShare(Vec2(0.86f));
  const auto icon = kit::Attach<SEquipingSkillIcon>(tile);
  icon->icon = tile.icon;
  // Rises to 1 halfway and returns to 0, so a loop over it has no jump.
  icon->relateIconCurve = {{0, 0}, {0.5f, 1}, {1, 0}};
  return icon;
}

// Makes as many slots as a kind of skill can have. The slots are always there and only the tiles
// in them are hidden, so the tray keeps its width while skills are added.
std::vector<Ref<SEquipingSkillIcon>> AddHeldRow(kit::Parent parent, Tone tone) {
  const auto tray = kit::Well(parent, Tone::Panel, {});
  tray->layout = Layout::Row(4, Anchor::Centre, 14);
  std::vector<Ref<SEquipingSkillIcon>> icons;
  for (int i = 0; i < SkillDataController::kMaxSkillsPerKind; ++i) {
    icons.push_back(AddSkillIcon(kit::Slot(tray, kHeldTile), tone));
  }
  return icons;
}

/// The parts that every card has, from the top down.
struct CardFace {
  // The plate is the whole card, and the well is the inner panel that holds the tile and the text.
  Ref<Image> plate, well;
  Ref<Label> title, text;
  kit::Plate tile;
};

// Builds the frame that skill and supply cards have in common and returns its parts, so that
// callers can fill them in or add more. The well takes the height that the title leaves.
CardFace AddCardFace(kit::Parent parent, Tone tone) {
  CardFace face;
  face.plate = kit::Card(parent, tone, {.size = kCardSize});
  face.plate->layout = Layout::Column(12, Anchor::Top, {18, 24, 18, 40});
  face.title = kit::Text(face.plate, {}, kit::kHeading, {.size = {kFill, 64}});
  face.well = kit::Well(face.plate, tone, kFillParent);
  face.well->layout = Layout::Column(kit::kTightGap, Anchor::Top, {14, 28, 14, 14});
  const auto stage = kit::Group(face.well, "Stage", kit::Square(kit::kLargeTile));
  kit::Rays(stage, 320, tone);
  face.tile = kit::Tile(stage, tone, 200);
  face.tile.icon->SetShare(Vec2(0.88f));
  kit::Bob(face.tile.icon, 4);
  // Long texts wrap and may shrink to 0.8 of the size, from 32 down to 25.6.
  face.text = kit::Text(face.well, {}, {.size = 32, .wrap = true, .smallestShare = 0.8f}, kFillParent);
  return face;
}

/// Without a group the card is only for show.
template <class T>
Ref<T> MakeCard(const CardFace& face, std::string_view name, std::shared_ptr<CardGroup> group) {
  const Ref<T> card = kit::Attach<T>(kit::Named(face.plate, name));
  // Added over the parts that the plate has by now, and pinned so that it takes no place in the
  // column. What a caller adds afterwards lies above the cover.
  card->blackCover = kit::Pin(
      kit::Art(face.plate, kit::PictureOf(kit::Shape::Card, Tone::Panel), kFillParent), Anchor::Centre);
  card->blackCover->SetColor(kClear);
  // Has to read `group` before the next line moves it away, after which the test would find null.
  card->interactable = card->playAnimationOnInteract = group != nullptr;
  card->group = std::move(group);
  // Hooked up for show cards too, whose `interactable` is false.
  card->onClick.Add(card, PlayClickSound);
  card->onClick.Add(card, &T::EquipeSkill);
  return card;
}

// Hangs below the card and not in it. Pinned to the bottom edge and moved down by 136, while it is
// only 136 less the tight gap high, it leaves just that gap under the card. The row of cards keeps
// the same 136 free as its margin.
void AddRelateBox(SSkillInfoDisplayer& card) {
  const auto box = kit::Card(card, Tone::Panel, {.size = {kFill, kRoomForRelateBox - kit::kTightGap}});
  kit::Hidden(kit::Pin(box, Anchor::Bottom, {0, -kRoomForRelateBox}));
  box->layout = Layout::Row(kit::kTightGap, Anchor::Centre, {16, 12, 16, 32});
  kit::Text(box, "Evolves", kit::kSmall.In(Tone::Primary));
  for (int i = 0; i < kMostRelatedSkills; ++i) {
    card.evolutionRelateIcons.push_back(AddSkillIcon(box, Tone::Neutral));
  }
  card.evolutionRelateBox = box->Object();
}

// The order matters. The stars are added before `MakeCard`, so its cover can darken them, while
// the "New" badge and the box for evolutions come after it and stay above.
Ref<SSkillInfoDisplayer> AddSkillCard(kit::Parent parent, std::string_view name,
                                      std::shared_ptr<CardGroup> group) {
  const CardFace face = AddCardFace(parent, Tone::Neutral);
  const auto stars = AddStarBox(face.plate, 52, true);
  const auto card = MakeCard<SSkillInfoDisplayer>(face, name, std::move(group));
  card->background = face.plate;
  card->descriptionBG = face.well;
  card->contentBG = face.tile;
  card->skillIcon = face.tile.icon;
  card->skillName = face.title;
  card->description = face.text;
  card->starBox = stars;
  card->newText = kit::Hidden(kit::Pin(kit::Chip(face.plate, "New"), Anchor::TopRight, {0, -30}))->Object();
  AddRelateBox(*card);
  return card;
}

// Title, text and icon are fixed here, since these cards offer the same thing whenever they
// appear. They join the group of the skill cards.
template <class T>
void AddSupplyCard(kit::Parent parent, const SLevelupMenu& menu, std::string_view title, Picture icon,
                   std::string_view text, Tone tone) {
  const CardFace face = AddCardFace(parent, tone);
  // Overrides the size from `AddCardFace`: wider and lower, as there are no stars and only two
  // cards in the row.
  face.plate->SetSize({400, 600});
  face.title->SetText(title);
  face.text->SetText(text);
  face.tile.icon->SetPicture(icon);
  MakeCard<T>(face, fmt::format("{}Card", title), menu.cards);
}

/// The buttons are named for the prefix: Free, Ad and Gems. Returns the label under the ad button's text.
Ref<Label> AddPayButtons(SAdsGemButtonMenu& group, std::string_view prefix) {
  // All three buttons are made in one row and handed to `group`. Their labels read
  // `group.buttonText`, so it must be set before this call.
  const auto row = kit::Row(group, kit::kWideGap);
  const auto named = [&](const kit::ButtonParts& button, std::string_view way) {
    return kit::Sized(kit::Named(button, fmt::format("{}{}", prefix, way)), kPayButton);
  };
  const auto free = named(kit::Button(row, group.buttonText, Tone::Confirm), "Free");
  kit::Sticker(free, "Free");
  const auto gems = named(kit::PriceButton(row, group.buttonText, "collectibles/gem", Tone::Premium), "Gems");
  const auto ad = named(kit::PriceButton(row, group.buttonText, "icons/ad_video", Tone::Confirm), "Ad");
  group.freeButton = free;
  group.gemButton = gems;
  group.gemButtonText = gems.label;
  group.gemText = gems.price;
  group.adsButton = ad;
  group.adsButtonText = ad.label;
  // Only the free button is connected here. The ad and gem buttons are left to the caller, because
  // the refresh sends them to the group itself and the bonus page sends them to `SBonusUpgrade`.
  free->onClick.Add(&group, &SAdsGemButtonMenu::ClickFreeButton);
  return ad.price;
}

void AddRefreshButtons(kit::Parent parent, const Ref<SLevelupMenu>& menu) {
  // The room stays when the buttons do not show, so that the cards are always in the same place.
  const auto room = kit::Group(parent, "RefreshRoom", {.size = {kFill, kPayButton.y}});
  // The group is a child of the room, so hiding it does not give up the room's height.
  const auto group = kit::Attach<SRefreshAdsGemButtonMenu>(kit::Group(room, "Refresh"));
  group->buttonText = "Refresh";
  group->gemPrice = kRefreshGemStep;
  group->adsType = AdsType::RefreshSkill;
  group->adsText = AddPayButtons(*group, "Refresh");
  group->adsButton->onClick.Add(group, &SAdsGemButtonMenu::ClickAdsButton);
  group->gemButton->onClick.Add(group, &SAdsGemButtonMenu::ClickGemButton);
  // The group handles the clicks on its buttons and reports through this event, which is what
  // makes the menu draw new skills.
  group->OnButtonClicked.Add(menu, &SLevelupMenu::RefreshSkill);
  menu->adsGemButtonMenu = group;
}

// Starts hidden and is returned for the menu to show. The highlight inside is already visible, so
// it appears together with the mask.
Ref<SceneObject> AddTutorialHand(kit::Parent card) {
  const auto mask = kit::Hidden(kit::Pin(kit::Group(card, "Tutorial"), Anchor::Centre));
  // Under the card's badge.
  mask->Object().SetSiblingIndex(0);
  kit::Highlight(mask)->SetVisible(true);
  kit::Bob(kit::Pin(kit::Icon(mask, "icons/hand", kit::kLargeIcon), Anchor::Bottom, {0, -152}), 18);
  kit::Pin(kit::Text(mask, "Tap a card to learn its skill", kit::kHeading, {.size = {900, kFit}}),
           Anchor::Bottom, {0, -240});
  return mask->Object();
}

/// A column in the middle of the screen, under a ribbon with light behind it.
Ref<Widget> AddPage(kit::Parent parent, std::string_view name, std::string_view title, Tone tone) {
  const auto page = kit::Pin(kit::Group(parent, name), Anchor::Centre);
  // The padding at the top keeps the column, centred in the rest, clear of the battle's display.
  page->layout = Layout::Column(48, Anchor::Centre, {0, kRoomForHud, 0, 0});
  const auto head = kit::Group(page, "Head", {});
  kit::Rays(head, 1000, tone);
  kit::Ribbon(head, title, tone)->SetWidth(840);
  return page;
}

// Fills the menu's fields for the offer: held skills on top, then the cards, then the refresh
// buttons. The row of skills starts visible and the row of supplies hidden, to be switched by the
// menu.
void AddRegularPage(kit::Parent parent, const Ref<SLevelupMenu>& menu) {
  const auto page = AddPage(parent, "Offer", "Choose a skill", Tone::Primary);
  menu->regularUpgradeMenu = kit::Attach<SAnimAppearance>(page);

  const auto held = kit::Row(page, kit::kGap);
  menu->activeSkillIcons = AddHeldRow(held, Tone::Neutral);
  menu->passiveSkillIcons = AddHeldRow(held, Tone::Premium);

  // Used for both rows, so that the cards have the same room above and below whichever row shows.
  constexpr Box kCardRow{.margin = {0, kit::kGap, 0, kRoomForRelateBox}};
  const auto skills = kit::Row(page, kit::kGap, kCardRow);
  menu->skillMenu = skills->Object();
  for (int i = 1; i <= kCardCount; ++i) {
    menu->skillInfoDisplayers.push_back(AddSkillCard(skills, fmt::format("SkillCard{}", i), menu->cards));
  }
  // Index 1 is the middle one of three cards. The cards have to exist by now.
  menu->tutorialMask = AddTutorialHand(menu->skillInfoDisplayers[1]);

  const auto supplies = kit::Hidden(kit::Row(page, kit::kWideGap, kCardRow));
  menu->goldHealthMenu = supplies->Object();
  // The text takes its number from the class that gives the coins, so the two cannot drift apart.
  AddSupplyCard<SGoldDisplayer>(supplies, *menu, "Gold", "skills/gold",
                                fmt::format("Gain {} coins", SGoldDisplayer::kCoins), Tone::Primary);
  AddSupplyCard<SHealthDisplayer>(supplies, *menu, "Health", "skills/health", "Recover 25% of your health",
                                  Tone::Confirm);
  AddRefreshButtons(page, menu);
}

// Ad, gem and "No thanks" clicks go to `bonus` first, unlike on the refresh row. The free button
// still goes through the group, and `OnButtonClicked` then leads to the upgrade.
void AddBonusButtons(kit::Parent page, const Ref<SBonusUpgrade>& bonus) {
  // Room for two rows of buttons, filled from the top, so the pay buttons do not move when "No
  // thanks" appears below them.
  const auto group = kit::Attach<SAdsGemButtonMenu>(
      kit::Column(page, kit::kWideGap, {.size = {kFill, 2 * kPayButton.y}}, Anchor::Top));
  group->buttonText = "Upgrade";
  group->gemPrice = kBonusGems;
  group->adsType = AdsType::UpgradeBonus;
  group->nothankDelayAppearance = kNoThanksSeconds;
  // The label under the ad button's text has no price to show, so it says that the upgrade costs
  // nothing.
  AddPayButtons(*group, "Bonus")->SetText("Free");
  group->nothankButton = kit::Hidden(kit::Named(kit::Button(group, "No thanks", Tone::Panel), "NoThanks"));
  group->adsButton->onClick.Add(bonus, &SBonusUpgrade::UpgradeAds);
  group->gemButton->onClick.Add(bonus, &SBonusUpgrade::UpgradeGem);
  group->nothankButton->onClick.Add(bonus, &SBonusUpgrade::Nothank);
  group->OnButtonClicked.Add(bonus, &SBonusUpgrade::UpgradeBonus);
  group->OnAdsEnd.Add(bonus, &SBonusUpgrade::TrackUpgrade);
  bonus->adsGemButtonMenu = group;
}

// Shows the level just picked on the left and the bonus level on the right, with an arrow between
// them. The indices 0 and 1 follow that order.
Ref<SBonusUpgrade> AddBonusPage(kit::Parent parent) {
  const auto page = kit::Hidden(AddPage(parent, "Bonus", "Bonus upgrade!", Tone::Premium));
  const auto bonus = kit::Attach<SBonusUpgrade>(page);
  kit::Text(page, "Gain two levels at once", kit::kHeading);
  const auto cards = kit::Row(page, kit::kWideGap, {.margin = {0, kit::kGap}});
  // A null group makes the card one to look at: it neither reacts to a tap nor plays the animation
  // for it.
  bonus->skillInfoDisplayers[0] = AddSkillCard(cards, "PickedLevel", nullptr);
  kit::Pulse(kit::Icon(cards, "icons/arrow_right", kit::kMediumIcon), 1.2f);
  bonus->skillInfoDisplayers[1] = AddSkillCard(cards, "BonusLevel", nullptr);
  kit::Highlight(bonus->skillInfoDisplayers[1])->SetVisible(true);
  kit::Pin(kit::Chip(bonus->skillInfoDisplayers[1], "Bonus", Tone::Primary), Anchor::Top, {0, -36});
  AddBonusButtons(page, bonus);
  return bonus;
}

Ref<SLevelupMenu> BuildLevelupMenu(Scene& scene) {
  const auto [menu, body] = kit::Overlay<SLevelupMenu>(scene, "LevelUpMenu");
  // Without a layout the two pages do not share out the height, and each can be pinned to the
  // middle of the screen.
  body->layout = {};
  AddRegularPage(body, menu);
  menu->bonusUpgradeMenu = AddBonusPage(body);
  return menu;
}

}  // namespace

// Passes the menu as a function, so it is built when the controller calls for it, whereas the
// skill templates are made right away.
std::shared_ptr<SkillController> MakeSkillController() {
  auto controller = std::make_shared<SkillController>();
  controller->levelupMenuPrefab = BuildLevelupMenu;
  controller->skillBulletReferences = BuildSkillTemplates();
  return controller;
}

}  // namespace quarnix
