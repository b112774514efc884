/*
 * Creates the controllers for offline earnings, login rewards and quests, hands them the builders
 * of their popups, and adds the challenge and talent parts to the home screen. The rest is shared
 * drawing for bars with chests: BuildChestBar makes the bar, AddChestPlace puts a place on it, and
 * DressChest draws the chest there.
 */
#include "scenes/progression/daily/Daily.h"

#include "engine/widgets/AnimatedViews.h"
#include "progression/ProgressChest.h"
#include "progression/chapters/SMainState.h"
#include "progression/login_rewards/DailyRewardController.h"
#include "progression/offline/OfflineEarning.h"
#include "progression/quests/DailyQuestController.h"
#include "scenes/MainScene.h"
#include "ui/Interaction.h"
#include "ui/home/SGameStartUI.h"

namespace quarnix {
namespace {

constexpr float kChestSize = 128;

}  // namespace

void BuildDailyFeatures(MainScene& main) {
  SGameInstance& game = *main.game;
  game.offlineEarning = std::make_shared<OfflineEarning>();
  // The energy popup's template is copied now, so the home screen must have it set before this
  // runs; a later change would not reach the offline popup.
  game.offlineEarning->offlineEarningPopup = [popupEnergy = main.home.ui->popupEnergy](Scene& scene) {
    return BuildOfflinePopup(scene, popupEnergy);
  };
  game.dailyRewardController = std::make_shared<DailyRewardController>();
  game.dailyRewardController->dailyRewardPopupPrefab = BuildLoginRewardPopup;
  game.dailyQuestController = std::make_shared<DailyQuestController>();
  game.dailyQuestController->dailyQuestPopupPrefab = BuildQuestPopup;

  main.mainState->challengeDailyUI = BuildChallengePanel(main.home.stage);
  BuildTalentPage(main.home);
}

kit::Gauge BuildChestBar(kit::Parent parent, kit::Tone tone) {
  // The margins leave 128 - 16 = 112 above for the chests and 64 - 16 = 48 at the right, where a
  // chest at share 1 hangs over the end by half its size.
  return kit::Bar(
      parent, tone,
      {.size = {kFill, 36}, .margin = {0, kChestSize - kit::kGap, kChestSize / 2 - kit::kGap, 40}});
}

Ref<Widget> AddChestPlace(const kit::Gauge& bar, float share, std::string_view name) {
  // Reach runs from the bar's start to the share, so its right end marks the spot: at 0.5 that is
  // the middle of the bar.
  const auto reach = kit::Group(
      bar, "Reach", {.anchor = Anchor::Left, .size = Vec2(kFill), .share = {share, 1}, .floating = true});
  // Half the chest's size, 64, centres it on that end; the 64 + 8 = 72 across the bar keeps its
  // edge 8 off the bar's middle line.
  return kit::Group(reach, name,
                    {.anchor = Anchor::Right,
                     .offset = {kChestSize / 2, kChestSize / 2 + kit::kTightGap},
                     .size = Vec2(kChestSize),
                     .floating = true});
}

Ref<Label> DressChest(ProgressChest& chest, bool isGrand) {
  // The open picture and the rig are found by the same name, so a new figure needs all three.
  const std::string figure = isGrand ? "props/coin_chest_large" : "props/chapter_chest";
  chest.closeSprite = Picture(figure);
  chest.openSprite = Picture(figure + "_open");
  chest.button = kit::Attach<SInteractable>(chest);
  chest.button->onClick.Add(chest.button, PlayClickSound);
  chest.icon = kit::Art(chest, chest.closeSprite, kFillParent);
  // The rays and the shaking chest share this hidden group, so one switch shows both.
  chest.iconAnimation = kit::Hidden(kit::Group(chest, "Waiting"));
  kit::Rays(chest.iconAnimation, kChestSize * 1.9f);
  AddRigView(chest.iconAnimation, Rig(figure), "shake", kFillParent);
  return kit::Pin(kit::Text(chest, {}, kit::kSmall), Anchor::Bottom, {0, -72});
}

}  // namespace quarnix
