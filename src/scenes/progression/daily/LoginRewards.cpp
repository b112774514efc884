/*
 * Builds the login reward popup: a progress card with chests on top, and below it a grid of day
 * boxes. The code here creates the widgets, hands them to the controllers' fields and binds clicks
 * to the controllers' methods. The texts for the day and the login count start empty and are left
 * to those controllers.
 */
#include "progression/login_rewards/SDailyProgress.h"
#include "progression/login_rewards/SDailyRewardPopup.h"
#include "scenes/progression/daily/Daily.h"
#include "scenes/ui/Rewards.h"

namespace quarnix {
namespace {

using kit::Tone;

constexpr int kDaysPerRow = 3;
constexpr float kBoxHeight = 280;

Ref<SDailyRewardContainer> BuildDayBox(kit::Parent row, int day, Tone tone) {
  const auto card =
      kit::Named(kit::Card(row, tone, {.size = {kFill, kBoxHeight}}), fmt::format("Day{}", day));
  card->layout = Layout::Column(0, Anchor::Centre, {0, kit::kGap, 0, 24});
  auto box = kit::Attach<SDailyRewardContainer>(card);
  box->background = card;
  // The third picture repeats the card's own tone, so the last day can return to its Premium look
  // and the others to Neutral.
  box->bgClaim1 = kit::PictureOf(kit::Shape::Card, Tone::Primary);
  box->bgClaim2 = kit::PictureOf(kit::Shape::Card, Tone::Panel);
  box->bgClaim3 = kit::PictureOf(kit::Shape::Card, tone);
  box->dayText = kit::Text(card, {}, kit::kStrong);
  const auto items = kit::Row(card, -kit::kGap);
  box->container = items->Object();
  box->collectibleItemPrefab = [](Scene& scene) { return BuildRewardTile(scene, 192); };
  box->checkImage = kit::Veil(card);
  box->shinningBorder = kit::Highlight(card);
  box->shinningBorder->SetVisible(true);
  box->onClick.Add(box, PlayClickSound);
  box->onClick.Add(box, &SDailyRewardContainer::GetRewards);
  return box;
}

Ref<SDailyProgress> BuildTenDayBar(kit::Parent body) {
  const auto card = kit::AsRow(kit::Card(body));
  auto progress = kit::Attach<SDailyProgress>(card);
  const auto count = kit::Column(card, -kit::kTightGap, {.size = {136, kFit}});
  kit::Icon(count, "icons/daily_login", kit::kMediumIcon);
  progress->loginDaysText = kit::Text(count, {}, kit::kStrong);

  const kit::Gauge bar = BuildChestBar(card, Tone::Confirm);
  progress->progressSlider = bar;
  // Chests stand on even days, at day / kBlockDays along the bar. Without the float cast, integer
  // division would put each chest before the last at 0.
  for (int day = 2; day <= SDailyProgress::kBlockDays; day += 2) {
    const auto chest = kit::Attach<SDailyChest>(
        AddChestPlace(bar, float(day) / SDailyProgress::kBlockDays, fmt::format("Chest{}", day)));
    // One less than the day it stands on: the chest of day 4 stores 3.
    chest->baseDay = day - 1;
    chest->day = DressChest(*chest, day == SDailyProgress::kBlockDays);
    chest->button->onClick.Add(chest, &SDailyChest::GetReward);
    progress->dailyChests.push_back(chest);
  }
  return progress;
}

}  // namespace

Ref<SDailyRewardPopup> BuildLoginRewardPopup(Scene& scene) {
  const auto [popup, body] = kit::Popup<SDailyRewardPopup>(scene, "Daily Rewards");
  popup->dailyProgress = BuildTenDayBar(body);
  Ref<Widget> row;
  for (int day = 1; day <= SDailyRewardPopup::kStripDays; ++day) {
    // A row starts on days 1, 4, 7 and so on, so day 1 creates the first row before a box needs
    // it. With one day per row the remainder would be 0, and no row would be made.
    if (day % kDaysPerRow == 1) row = kit::Row(body, kit::kGap, kit::kWide);
    const bool isLast = day == SDailyRewardPopup::kStripDays;
    popup->dailyRewardContainers.push_back(BuildDayBox(row, day, isLast ? Tone::Premium : Tone::Neutral));
  }
  kit::Paragraph(body, "Come back every day and tap the golden box.", kit::kCaption);
  popup->rewardDisplayer = BuildRewardDisplayer(popup);
  return popup;
}

}  // namespace quarnix
