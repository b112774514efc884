/*
 * Builds the widgets of the home screen and connects them to the SGameStartUI script. The canvas
 * and the script come first, then the build functions fill one HomeScreen in turn, each adding
 * handles that later ones or the caller use. Taps run to methods of the script or, for the tabs,
 * to the navigation. Icons where rewards land are registered with the script by resource id.
 * Pages, tab buttons and kTabs share one index, the FunctionType.
 */
#include "scenes/ui/HomeScreen.h"

#include "core/StateMachine.h"
#include "engine/animation/Animator.h"
#include "progression/energy/SEnegyAutoFiller.h"
#include "scenes/kit/Kit.h"
#include "scenes/ui/Overlays.h"
#include "ui/home/Navigation.h"
#include "ui/home/SGameStartUI.h"
#include "ui/home/TopBar.h"

namespace quarnix {
namespace {

using kit::Tone;

// The bar's picture is 128 + 16 = 144 high, but the pages start at 128, so its shadow falls on the
// page.
constexpr float kTopBarHeight = 128, kTopBarShadow = 16;
constexpr Vec2 kTabSize{196, 168}, kChosenTabSize{296, 216}, kTabIconSize{120, 120};
constexpr float kBesidePlay = 176;

// `state` names the tab's page and, with "Tab" added, its button. `target` is the resource whose
// rewards fly to the tab's icon.
struct TabLook {
  const char *state, *title, *icon;
  ResourceID target;
};

// Rows are looked up by FunctionType, so their order must be that of the enum. Main has no target,
// and BuildNavButton skips that step for it.
constexpr TabLook kTabs[kTabCount] = {
    {"Hero", "Hero", "icons/tab_hero", ResourceID::HeroState},
    {"Talent", "Talents", "icons/tab_talent", ResourceID::TalentState},
    {"Main", "Battle", "icons/tab_main", ResourceID::Null},
    {"Trial", "Trials", "icons/tab_trial", ResourceID::TrialState},
    {"Shop", "Shop", "icons/tab_shop", ResourceID::ShopState},
};

/// Makes an icon the place where rewards land. Its pulse is triggered as they set off, and comes as they
/// arrive.
void MakeTarget(SGameStartUI& ui, ResourceID id, ObjectHandle icon) {
  kit::Attach<SResourceDestination>(icon)->resourceID = id;
  const auto animator = kit::Attach<Animator>(icon);
  animator->AddState("Idle");
  // The keys are shares of 1.4 seconds: the icon rests for 0.98, is largest at 1.12 and is back to
  // its size at 1.4. If the flight of the rewards changes in length, this wait has to change too.
  animator->AddState("Scale", {.seconds = 1.4f, .next = "Idle"})
      .Key({{0.7f, 1}, {0.8f, 1.35f}, {1, 1}}, {*icon, [icon](float scale) { icon->SetLocalScale(scale); }});
  animator->AddTransition({.to = "Scale", .when = "Scale"});
  // There is one slot for each id, so a second icon with the same id would replace the first here.
  ui.resourceIconAnimations[size_t(id)] = animator;
}

void BuildLevelBar(HomeScreen& home, kit::Parent bar) {
  home.levelBar = kit::Named(kit::Row(bar, 0), "LevelBar");
  const auto info = kit::Attach<SPlayerInfoDisplayer>(home.levelBar);
  info->canvas = AddCanvas(home.levelBar);
  // The left margin of 72 keeps the bar clear of most of the badge, which is pinned over its left
  // end.
  info->expGause = kit::Bar(home.levelBar, Tone::Neutral, {.size = {128, 40}, .margin = {72, 0, 0, 0}});
  const auto badge = kit::Pin(kit::Tile(home.levelBar, Tone::Neutral, kit::kTinyTile), Anchor::Left);
  // It shrinks further than a heading, so that the four digits of the highest level still fit.
  TextStyle levelStyle = kit::kHeading;
  levelStyle.smallestShare = 0.4f;
  info->level = kit::Text(badge, {}, levelStyle, {.margin = {8, 0, 8, 6}});
  MakeTarget(*home.ui, ResourceID::UserExp, badge);
}

void BuildCurrencyBar(HomeScreen& home, kit::Parent bar) {
  const auto row = kit::Named(kit::Row(bar, kit::kGap, kit::kWide), "CurrencyBar");
  const auto displayer = home.ui->collectibleDisplayer = kit::Attach<SCollectibleDisplayer>(row);
  displayer->canvas = AddCanvas(row);

  // `counter` is a reference to a member of `home`, so this both builds the plate and stores it
  // for the caller.
  const auto addField = [&](kit::Plate& counter, std::string_view name, Picture icon, ResourceID id) {
    counter = kit::Named(kit::Stretch(kit::Counter(row, icon)), name);
    MakeTarget(*home.ui, id, counter.icon);
    Ref<SCollectibleField> field;
    // Energy has a field type of its own; the other currencies share the base type, through which
    // all are returned.
    if (id == ResourceID::Enegy) {
      field = kit::Attach<SEnegyCollectibleField>(counter);
    } else {
      field = kit::Attach<SCollectibleField>(counter);
    }
    field->icon = counter.icon;
    field->collectibleText = counter.label;
    return field;
  };
  // The order of these calls is the order of the counters in the row.
  displayer->enegyField = addField(home.energy, "EnergyCounter", "collectibles/energy", ResourceID::Enegy);
  displayer->ticketField = addField(home.tickets, "TicketCounter", "collectibles/ticket", ResourceID::Ticket);
  displayer->gemField = addField(home.gems, "GemCounter", "collectibles/gem", ResourceID::Gem);
  displayer->coinField = addField(home.coins, "CoinCounter", "collectibles/coin", ResourceID::Coin);
  displayer->gemField->sound = AudioClip("count_gem");
  displayer->coinField->sound = AudioClip("count_coin");
  displayer->SetDisplayWithEnegy(true);
}

void BuildTopBar(HomeScreen& home) {
  const auto bar = kit::Art(home.ui, "kit/bar_top",
                            {.anchor = Anchor::Top, .size = {kFill, kTopBarHeight + kTopBarShadow}});
  // The bottom padding includes the shadow's height, so the contents are centred on the bar itself
  // and not on the whole picture.
  bar->layout = Layout::Row(kit::kGap, Anchor::Centre, {24, 0, 24, kTopBarShadow + kit::kTightGap});
  kit::Attach<SGameStartTopView>(kit::Named(bar, "TopBar"))->canvas = AddCanvas(bar);
  BuildLevelBar(home, bar);
  BuildCurrencyBar(home, bar);
}

// The Main tab is built in its chosen look, with larger face, larger icon and visible title,
// because no tap has chosen it yet. These sizes must match those BuildNavigation gives to the
// navigation, or the tab would jump at the first change.
Ref<SNavButton> BuildNavButton(HomeScreen& home, const Ref<SButtonNavigation>& navigation,
                               FunctionType function) {
  const TabLook& look = kTabs[size_t(function)];
  const bool chosen = function == FunctionType::Main;
  const auto face = kit::Art(navigation, chosen ? navigation->chosenBackground : navigation->otherBackground,
                             {.size = chosen ? kChosenTabSize : kTabSize});
  face->layout = Layout::Column(-kit::kTightGap, Anchor::Centre, {0, kit::kTightGap, 0, 0});

  kit::ButtonParts& button = home.tabs[size_t(function)].button;
  button = {kit::Tappable(face, fmt::format("{}Tab", look.state)), face};
  // A scale of 1 means no shrinking under the finger; the tab's size belongs to the navigation.
  button->pressedScale = 1;
  button.icon =
      kit::Art(face, look.icon, {.size = kTabIconSize * (chosen ? SButtonNavigation::kChosenIconScale : 1)});
  button.label = kit::Text(face, look.title, kit::kStrong);
  button.label->SetVisible(chosen);

  auto tab = kit::Attach<SNavButton>(face);
  tab->functionType = function;
  tab->buttonBackground = face;
  tab->buttonIcon = button.icon;
  tab->buttonTitle = button.label;
  tab->availableIcon = look.icon;
  tab->lockIcon = "kit/tab_lock";
  // The plain size even for the chosen tab, whose icon is drawn larger by kChosenIconScale.
  // Storing the enlarged size would apply that scale twice.
  tab->defaultIconSize = kTabIconSize;
  // A tap has two effects: the navigation handles the tab, and an open popup is closed.
  button->onClick.Add(tab, [navigation, tab] { navigation->TriggerEvent(*tab); });
  button->onClick.Add(home.ui, &SGameStartUI::CloseCurrentPopup);
  if (chosen) {
    navigation->choosingButton = tab;
  } else {
    MakeTarget(*home.ui, look.target, button.icon);
    // Gives the icon a canvas of its own, tied to the same resource id as the target.
    const auto lift = kit::Attach<SResourceDestinationCanvas>(button.icon);
    lift->resourceID = look.target;
    lift->canvas = AddCanvas(button.icon);
  }
  return tab;
}

// The bar is as high as an ordinary tab, and tabs stand on its lower edge, so the chosen one rises
// 216 - 168 = 48 above it. Four tabs and the chosen one are 4 * 196 + 296 = 1080 wide.
void BuildNavigation(HomeScreen& home) {
  const auto bar =
      kit::Art(home.ui, "kit/bar_bottom", {.anchor = Anchor::Bottom, .size = {kFill, kTabSize.y}});
  bar->layout = Layout::Row(0, Anchor::Bottom);
  const auto navigation = home.ui->buttonNavigation =
      kit::Attach<SButtonNavigation>(kit::Named(bar, "Navigation"));
  // The sizes and backgrounds come before the loop, since BuildNavButton reads the backgrounds
  // from the navigation.
  navigation->unchooseSize = kTabSize;
  navigation->choosenSize = kChosenTabSize;
  navigation->chosenBackground = "kit/nav_chosen";
  navigation->otherBackground = "kit/nav_other";
  for (int i = 0; i < kTabCount; ++i)
    navigation->navButtons[size_t(i)] = BuildNavButton(home, navigation, FunctionType(i));
}

// Pages fill the room between the two bars. All start hidden, and the state machine on their
// parent has Main as its default.
void BuildPages(HomeScreen& home) {
  const auto pages =
      kit::Group(home.ui, "Pages", {.size = Vec2(kFill), .margin = {0, kTopBarHeight, 0, kTabSize.y}});
  for (size_t i = 0; i < home.tabs.size(); ++i)
    home.tabs[i].page = kit::Hidden(kit::Group(pages, kTabs[i].state));
  home.ui->stateMachine = kit::Attach<StateMachine>(pages);
  home.ui->stateMachine->defaultState = home.TabOf(FunctionType::Main).page->Object();
}

Ref<Widget> SideColumn(kit::Parent parent, Anchor corner) {
  return kit::Pin(kit::Column(parent, kit::kWideGap), corner, {0, kit::kGap});
}

// Header, middle and footer from top to bottom. The banner, the stage and the place right of the
// play button stay empty here and are passed on in `home`. The bottom margin of 96 clears the 48
// by which the chosen tab overlaps the page.
void BuildMainPage(HomeScreen& home) {
  const auto content = kit::Column(home.TabOf(FunctionType::Main).page, kit::kGap,
                                   {.size = Vec2(kFill), .margin = {kit::kMargin, 24, kit::kMargin, 96}});
  const auto header = kit::Group(content, "Header", {.size = {kFill, 120}});
  home.banner = kit::Row(header, kit::kGap, {.size = {720, kFill}});
  const auto middle = kit::Group(content, "Middle");
  home.stage = kit::Group(middle, "Stage");
  home.leftColumn = SideColumn(middle, Anchor::TopLeft);
  home.rightColumn = SideColumn(middle, Anchor::TopRight);

  const auto footer = kit::Row(content, 48);
  // Squares of equal size on both sides keep the play button in the middle, even while the right
  // one is empty.
  home.leftOfPlay = kit::Group(footer, "LeftOfPlay", kit::Square(kBesidePlay));
  home.playButton =
      kit::PriceButton(footer, "PLAY", "collectibles/energy", Tone::Primary, kit::ButtonSize::Large);
  home.rightOfPlay = kit::Group(footer, "RightOfPlay", kit::Square(kBesidePlay));
  home.ui->playButton = kit::Named(kit::Sized(home.playButton, {496, 224}), "PlayButton");
  home.playButton.label->SetStyle(kit::kHuge);
  home.playButton.label->SetMargin({0, 0, 0, -20});
  // Taken from the script's own cost, so that label and charge cannot drift apart.
  home.playButton.price->SetText(fmt::format("X{}", SGameStartUI::kPlayCost));

  // Connects a button to a method of the script and names its object; the button is returned so
  // that it can be stored.
  const auto opens = [&](kit::ButtonParts button, std::string_view name, void (SGameStartUI::*action)()) {
    button->onClick.Add(home.ui, action);
    return kit::Named(button, name);
  };
  home.settingButton =
      opens(kit::Pin(kit::IconButton(header, {}, "icons/settings", Tone::Panel), Anchor::Right),
            "SettingButton", &SGameStartUI::OnSettingButtonClicked);
  home.dailyQuestButton = opens(kit::MenuButton(home.leftColumn, "Quests", "icons/quests"),
                                "DailyQuestButton", &SGameStartUI::OnDailyQuestButtonClicked);
  home.dailyRewardButton = opens(kit::MenuButton(home.leftColumn, "Daily", "icons/daily_login"),
                                 "DailyRewardButton", &SGameStartUI::OnDailyRewardButtonClicked);
  home.offlineEarningButton = opens(kit::MenuButton(home.leftColumn, "Offline", "icons/offline"),
                                    "OfflineEarningButton", &SGameStartUI::OnClickOfflineEarning);
  home.piggyBankButton = opens(kit::MenuButton(home.rightColumn, "Bank", "icons/piggy_bank"),
                               "PiggyBankButton", &SGameStartUI::OnPiggyBankButtonClicked);
  home.limitedOfferButton = opens(kit::MenuButton(home.rightColumn, "Offer", "icons/offers", Tone::Danger),
                                  "LimitedOfferButton", &SGameStartUI::OnLimitedOfferClicked);
  home.chapterChestButton = opens(kit::MenuButton(home.leftOfPlay, "Chest", "icons/chapter_chest"),
                                  "ChapterChestButton", &SGameStartUI::OnChapterChestButtonClicked);
  // Quests and the bank receive rewards too, so their icons become targets like those of the tabs.
  MakeTarget(*home.ui, ResourceID::DailyQuest, home.dailyQuestButton.icon);
  MakeTarget(*home.ui, ResourceID::PiggyBank, home.piggyBankButton.icon);
}

}  // namespace

HomeScreen BuildHomeScreen(Scene& scene) {
  const auto canvas = kit::Layer(scene, "HomeScreen", kit::kScreenOrder);
  HomeScreen home{kit::Attach<SGameStartUI>(canvas)};
  home.ui->canvas = canvas;
  home.ui->interactableUis = {canvas};
  home.ui->soundHomeScreen = AudioClip("music_home");

  kit::Space(canvas);
  // Has to come before BuildMainPage, which fills the Main page made here.
  BuildPages(home);
  BuildMainPage(home);
  BuildTopBar(home);
  BuildNavigation(home);
  // Kept hidden and handed to the script, which decides when the mask is shown.
  home.ui->uiMask = kit::Hidden(BuildIris(canvas, Iris::Open));
  return home;
}

}  // namespace quarnix
