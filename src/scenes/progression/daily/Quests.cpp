/*
 * Builds the quest popup, whose two pages, daily quests and achievements, share one body and are
 * switched by tabs. Rows on both pages come from BuildTaskRow, which fills the fields common to a
 * `TaskBox` and returns the places that differ. The popup's reward displayer is created first
 * because the achievement page copies it. The achievement page starts hidden, which matches the
 * quests tab being the one chosen at the start.
 */
#include "progression/achievements/SAchievementPopup.h"
#include "progression/quests/SDailyQuestPopup.h"
#include "progression/quests/SDailyQuestProgress.h"
#include "progression/quests/SQuestBox.h"
#include "scenes/progression/daily/Daily.h"
#include "scenes/progression/home/Badges.h"
#include "scenes/ui/Rewards.h"
#include "ui/Interaction.h"

namespace quarnix {
namespace {

using kit::Tone;

constexpr Vec2 kActionSize{208, 96};

// One quest row. The name becomes the card's object name, not a text on screen, and the order of
// the table is the order of the list.
struct QuestLook {
  DailyQuestType type;
  const char* name;
};

/// DailyStage is left out, since nothing in the game completes it.
constexpr QuestLook kQuests[] = {
    {DailyQuestType::Login, "LoginQuest"},
    {DailyQuestType::PlayChapter, "PlayQuest"},
    {DailyQuestType::OpenChest, "ChestQuest"},
    {DailyQuestType::BuyItem, "BuyQuest"},
    {DailyQuestType::OfflineEarning, "OfflineQuest"},
    {DailyQuestType::WatchVideoAds, "VideoQuest"},
    {DailyQuestType::GainEnegyAds, "EnergyQuest"},
    {DailyQuestType::Purchase, "PackQuest"},
};

/// The places in a row that quests and achievements fill differently.
struct TaskRow {
  // Its label shows the points of a quest or the gems of an achievement.
  kit::Plate prize;
  Ref<ScrollView> heading;
  // Holds Claim and Go in one spot; a quest adds its check mark there too.
  Ref<Widget> action;
};

// Fills the description, progress and buttons of a box that is already attached to its card. No
// clicks are bound here, because quests and achievements answer them with different methods.
TaskRow BuildTaskRow(TaskBox& box, Picture prize, Tone tone) {
  TaskRow row;
  row.prize = kit::Tile(box, tone, kit::kSmallTile, prize);
  const auto middle = kit::Column(box, kit::kTightGap, kit::kWide);
  // The description sits in a sideways scroll list, so a long text keeps to one line of fixed
  // height instead of making the row taller.
  row.heading = kit::ScrollList(middle, {.size = {kFill, 56}}, Axis::Horizontal);
  row.heading->Content().layout = Layout::Row(0, Anchor::Left);
  box.description = kit::Text(row.heading->Content(), {}, kit::kStrong);
  const kit::Gauge bar = kit::Bar(middle, Tone::Confirm);
  box.questProgress = bar;
  box.numberProgress = bar.label;

  row.action = kit::Group(box, "Action", {.size = kActionSize});
  // Both buttons fill the same group, so the box has to show one at a time.
  box.claimButton =
      kit::Sized(kit::Button(row.action, "Claim", Tone::Confirm, kit::ButtonSize::Small), kActionSize);
  box.gotoButton =
      kit::Sized(kit::Button(row.action, "Go", Tone::Neutral, kit::ButtonSize::Small), kActionSize);
  return row;
}

Ref<Image> TaskCard(const Ref<ScrollView>& list, std::string_view name) {
  const auto card = kit::Named(kit::AsRow(kit::Card(list->Content())), name);
  card->layout.padding = {kit::kGap, kit::kGap, 24, 28};
  return card;
}

Ref<SQuestBox> BuildQuestBox(const Ref<ScrollView>& list, const QuestLook& look,
                             const Ref<SDailyQuestPopup>& popup) {
  // Attached as the multi-progress kind for all the quest types, but handled through its base from
  // here on.
  const Ref<SQuestBox> box = kit::Attach<SQuestBoxMultiProgress>(TaskCard(list, look.name));
  box->questType = look.type;
  const TaskRow row = BuildTaskRow(*box, "collectibles/quest_score", Tone::Neutral);
  box->pointsText = row.prize.label;
  box->descriptionScrollRect = row.heading;
  box->checkImage = kit::Icon(row.action, "icons/check", kit::kTinyTile);
  box->claimButton->onClick.Add(box, &SQuestBox::Claim);
  box->gotoButton->onClick.Add(box, &SQuestBox::GoNowQuest);
  // These hang on the box's own event and not on the button, so the box decides when the popup
  // plays its medal and progress animations.
  box->OnClaimButtonClicked.Add(popup, &SDailyQuestPopup::TriggerMedalIconAnimation);
  box->OnClaimButtonClicked.Add(popup, &SDailyQuestPopup::StartProgressAnimation);
  return box;
}

void BuildPointsBar(kit::Parent page, SDailyQuestPopup& popup) {
  const auto card = kit::AsRow(kit::Card(page));
  const auto progress = popup.dailyQuestProgress = kit::Attach<SDailyQuestProgress>(card);
  const auto medal = kit::Column(card, -kit::kGap);
  popup.medalIcon = kit::Icon(medal, "collectibles/quest_score", kit::kMediumIcon);
  const auto points = kit::Named(kit::Text(medal, {}, kit::kHeading), "Points");
  // The total stays blank until the first change is reported. The text is also the listener's
  // owner, and the lambda holds its own copy of the handle.
  progress->onValueChanged.Add(points, [points](int value) { points->SetText(std::to_string(value)); });

  const kit::Gauge bar = BuildChestBar(card, Tone::Primary);
  progress->progress = bar;
  using enum ChestScores;
  for (const ChestScores score : {P20, P40, P60, P80, P100}) {
    const int required = SQuestChest::PointsFor(score);
    // A chest's place is its points as a share of the full score: 20 points out of 100 would stand
    // at 0.2. The float cast keeps that fraction from being cut to 0.
    const auto chest = kit::Attach<SQuestChest>(AddChestPlace(
        bar, float(required) / SDailyQuestProgress::kFullScore, fmt::format("Chest{}", required)));
    chest->chestScores = score;
    DressChest(*chest, score == P100)->SetText(std::to_string(required));
    chest->button->onClick.Add(chest, &SQuestChest::ClaimReward);
    progress->questChests.push_back(chest);
  }
}

Ref<ScrollView> TaskList(kit::Parent page) {
  auto list = kit::Named(kit::ScrollList(kit::Well(page, kFillParent)), "TaskList");
  // No gap between the cards; the space inside them comes from the padding set in TaskCard.
  list->Content().layout.gap = Vec2(0);
  return list;
}

void BuildQuestPage(kit::Parent body, const Ref<SDailyQuestPopup>& popup) {
  const auto page = kit::Column(body, kit::kGap, kFillParent);
  popup->dailyQuestMenu = page->Object();
  BuildPointsBar(page, *popup);
  const auto list = TaskList(page);
  for (const QuestLook& look : kQuests) popup->questBoxes.push_back(BuildQuestBox(list, look, popup));
}

void BuildAchievementPage(kit::Parent body, SDailyQuestPopup& popup) {
  // The controller sits on the hidden column itself, so the popup can switch the page and its
  // controller through one object.
  const auto page = kit::Attach<SAchievementPopup>(kit::Hidden(kit::Column(body, kit::kGap, kFillParent)));
  popup.achivementMenu = page->Object();
  page->rewardDisplayer = popup.rewardDisplayer;
  const auto list = TaskList(page);
  // The index is turned straight into an `AchievementType`, so the values must run from 0 without
  // holes up to kAchievementCount - 1.
  for (int type = 0; type < kAchievementCount; ++type) {
    const auto box = kit::Attach<SAchievementBox>(TaskCard(list, fmt::format("Achievement{}", type)));
    box->achievementType = AchievementType{type};
    // Only the prize label is kept; the heading and the action group need nothing more for an
    // achievement.
    box->numberGem = BuildTaskRow(*box, "collectibles/gem", Tone::Premium).prize.label;
    box->claimButton->onClick.Add(box, &SAchievementBox::ClaimAchivementGem);
    box->gotoButton->onClick.Add(box, &SAchievementBox::GoNowAchievement);
    page->achievementBoxes.push_back(box);
  }
}

void BuildTabs(kit::Parent body, const Ref<SDailyQuestPopup>& popup) {
  const auto bar = kit::TabBar(body);
  const kit::TabParts quests = kit::Named(kit::Tab(bar, "Daily quests", true), "QuestsTab");
  const kit::TabParts achievements = kit::Named(kit::Tab(bar, "Achievements"), "AchievementsTab");
  popup->dailyQuestButton = quests;
  popup->achivementButton = achievements;
  // This helper captures by reference because it is used up before the function returns. The click
  // listener inside it outlives the function, so it copies both tabs.
  const auto bind = [&](const kit::TabParts& tab, const kit::TabParts& other,
                        void (SDailyQuestPopup::*open)(), ConditionType dot) {
    tab->onClick.Add(popup, open);
    tab->onClick.Add(popup, [tab, other] {
      // Each tab turns its own mark on and the other's off, so one tab stays marked even when it
      // is tapped twice.
      tab.chosen->SetVisible(true);
      other.chosen->SetVisible(false);
    });
    AddBadge(tab, {dot});
  };
  bind(quests, achievements, &SDailyQuestPopup::GoToQuestMenu, ConditionType::DailyQuest);
  bind(achievements, quests, &SDailyQuestPopup::GoToAchivementMenu, ConditionType::Achievement);
  // Opening the quests also refreshes their lock state; the achievements tab has no such step.
  quests->onClick.Add(popup, &SDailyQuestPopup::UpdateLockStateDailyQuest);
}

}  // namespace

Ref<SDailyQuestPopup> BuildQuestPopup(Scene& scene) {
  const auto [popup, body] = kit::Popup<SDailyQuestPopup>(scene, "Quests", {.tall = true});
  popup->rewardDisplayer = BuildRewardDisplayer(popup);
  BuildQuestPage(body, popup);
  BuildAchievementPage(body, *popup);
  BuildTabs(body, popup);
  return popup;
}

}  // namespace quarnix
