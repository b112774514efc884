/*
 * Builds the chapter chest menu: a ribbon, the chest on its stage, three medals on a track, a card
 * with the reward, and the claim button. The menu controller is attached to the layer and receives
 * the parts it fills in later, since most of the texts start empty. Claiming and leaving both go
 * through its methods.
 */
#include "scenes/progression/home/ChapterChest.h"

#include "engine/widgets/AnimatedViews.h"
#include "progression/chapter_chest/SChapterChestMenu.h"
#include "scenes/kit/Kit.h"
#include "scenes/ui/Rewards.h"

namespace quarnix {
namespace {

using kit::Tone;

/// It keeps its place in the row even while it is hidden.
Ref<SChapterChestMedal> BuildMedal(kit::Parent row, Tone tone, float size, const kit::Lettering& lettering) {
  // The outer group holds the 300 square open, while the controller sits on the inner column.
  // Hiding that column therefore does not move the other medals.
  const auto medal = kit::Column(kit::Group(row, "Medal", kit::Square(300)), kit::kTightGap);
  auto info = kit::Attach<SChapterChestMedal>(medal);
  const auto disc = kit::Icon(medal, kit::PictureOf(kit::Shape::Disc, tone), size);
  info->surviveMinutes =
      kit::Text(disc, {}, lettering, {.margin = {kit::kGap, 0, kit::kGap, kit::kTightGap}});
  // The negative inset pushes the tick a little beyond the edge of the disc.
  info->checkMarkIcon = kit::Pin(kit::Icon(disc, "icons/check"), Anchor::BottomRight, -12)->Object();
  info->chapter = kit::Text(medal, {}, kit::kSmall);
  return info;
}

void BuildMedals(kit::Parent body, SChapterChestMenu& menu) {
  const auto road = kit::Group(body, "Medals", {});
  kit::Art(road, "kit/track", {.offset = {0, 24}, .size = {880, kit::kThinBar}})->detailScale = 0.6f;
  const auto row = kit::Row(road, kit::kWideGap);
  // A braced list is evaluated from left to right, so the medals enter the row in the same order
  // as the vector. The middle one is the largest, 232 against 168.
  menu.medals = {BuildMedal(row, Tone::Confirm, 168, kit::kHeading),
                 BuildMedal(row, Tone::Primary, 232, kit::kTitle),
                 BuildMedal(row, Tone::Muted, 168, kit::kHeading)};
}

}  // namespace

Ref<SGameUI> BuildChapterChestMenu(Scene& scene) {
  const auto layer = kit::Layer(scene, "ChapterChestMenu");
  const auto menu = kit::Attach<SChapterChestMenu>(layer);
  menu->canvas = layer;
  kit::Space(layer);
  const auto body = kit::Column(layer, kit::kGap, {.size = Vec2(kFill), .margin = {0, 152, 0, 160}});
  kit::Ribbon(body, "Chapter Chest");

  const auto stage = kit::Group(body, "Chest", {.size = {kFill, 440}});
  kit::Rays(stage, 900);
  AddRigView(stage, "props/chapter_chest", "idle", {.offset = {0, 32}, .floating = true});
  BuildMedals(body, *menu);

  const auto card = kit::Card(body, Tone::Panel, {.size = {880, kFit}});
  menu->instructionTop = kit::Text(card, {}, kit::kHeading);
  menu->iconBox = BuildRewardTile(card);

  // The instruction and the button share this fixed place, so the card above stays put whichever
  // is shown.
  const auto foot = kit::Group(body, "Foot", {.size = {kFill, 208}});
  menu->instructionBottom = kit::Text(foot, {}, kit::kStrong.In(Tone::Muted));
  menu->claimButton = kit::Button(foot, "Claim", Tone::Confirm, kit::ButtonSize::Large);
  menu->claimButton->onClick.Add(menu, &SChapterChestMenu::ClaimReward);

  const auto back = kit::BackButton(layer);
  // Bound ahead of Destroy, as the reset needs the menu to be still there.
  back->onClick.Add(menu, &SChapterChestMenu::ResetCollectibleFieldDispay);
  back->onClick.Add(menu, &SChapterChestMenu::Destroy);
  // Placed on the layer and not in the body, so the column does not make room for it.
  menu->rewardDisplayer = BuildRewardDisplayer(layer);
  return menu;
}

}  // namespace quarnix
