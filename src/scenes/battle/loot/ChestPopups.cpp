/*
 * Builds the popups that open a chest: a ring of boxes round a shaking chest, a coin counter, and
 * a result view with room for five rewards. `BuildChestPopup` lays out what both kinds share, and
 * the two builders at the end add the templates for the boxes. The result view covers the first
 * page with the same column of stage, coin line and button, so the counter of the first page can
 * stay in sight through both. The popup drives the chest through its train start and end events.
 */
#include "scenes/battle/loot/ChestPopups.h"

#include "battle/chests/SItemBox.h"
#include "battle/chests/SOpenChestPopup.h"
#include "core/sound/SSoundController.h"
#include "engine/widgets/AnimatedViews.h"
#include "scenes/battle/loot/SkillPieces.h"
#include "scenes/kit/Kit.h"
#include "skills/level_up/SStarBoxContainer.h"

namespace quarnix {
namespace {

using kit::Tone;

/// The ring runs round a square of five boxes a side.
constexpr int kStepsPerSide = 4;
constexpr float kBoxSize = kit::kMediumTile;
// The 12 is the gap between neighbouring boxes. The chest's well in `AddChest` uses the same
// number, so change them together.
constexpr float kPitch = kBoxSize + 12;
constexpr int kMostRewards = 5;
constexpr Vec2 kRewardCard{960, 224};
/// The ring and the rewards take the same room, so that the coins and the button under them stay in place.
constexpr Box kStage{.size = {kFill, kMostRewards* kRewardCard.y}};
constexpr Box kCoinLine{.size = {kFill, 136}};
/// From the middle of a reward card to the middle of the box that it grows round.
constexpr float kBoxInCard = 24 + (kBoxSize - kRewardCard.x) / 2;

// The card is a child of its box and shifts right by as much as `kBoxInCard` is negative. The box
// then sits 24 in from the card's left edge. For a box of 160 that is 24 + (160 - 960) / 2 = -376,
// so the card's middle lies 376 to the right of the box's.
Ref<SRewardBoxDisplayer> AddRewardCard(kit::Parent box) {
  const auto plate = kit::Hidden(kit::AsRow(
      kit::Card(box, Tone::Panel, {.offset = {-kBoxInCard, -8}, .size = kRewardCard, .floating = true})));
  const auto card = kit::Attach<SRewardBoxDisplayer>(plate);
  // The card has a tile of its own at the box's size, so it looks as if it grew round the box.
  card->icon = kit::Tile(plate, Tone::Primary, kBoxSize).icon;

  const auto words = kit::Column(plate, kit::kTightGap, kFillParent);
  const auto header = kit::Art(words, "kit/band", {.size = {kFill, 64}});
  header->layout = Layout::Row(kit::kGap, Anchor::Centre, {20, 0});
  card->nameBackground = header;
  card->itemName = kit::Stretch(kit::Text(header, {}, kit::kHeading.Left()));
  card->starBoxContainer = AddStarBox(header, kit::kTinyIcon, true);
  card->description =
      kit::Text(words, {}, kit::kBody.Left().Wrapped(), {.size = Vec2(kFill), .margin = {20, 0}});
  return card;
}

// Makes the parts common to the skill, health and gold boxes. The tile starts hidden, and both
// backgrounds are prepared here so that the box can swap the plain one for the yellow one.
template <class T>
Ref<T> BuildBox(Scene& scene, Picture icon, Tone tone) {
  const kit::Plate tile = kit::Hidden(kit::Named(kit::Tile(scene, tone, kBoxSize, icon), "Box"));
  const Ref<T> box = kit::Attach<T>(tile);
  box->canvas = AddCanvas(tile);
  box->background = tile;
  box->yellowBackground = kit::PictureOf(kit::Shape::Tile, Tone::Primary);
  box->icon = tile.icon;
  box->shinningOutline = kit::Pin(kit::Art(tile, "kit/shine", kFillParent), Anchor::Centre, -16);
  // Clear white, so that the shine shows nothing until its alpha is raised.
  box->shinningOutline->SetColor(kWhite.WithAlpha(0));
  box->rewardBox = AddRewardCard(tile);
  return box;
}

// Returns a builder instead of a box. It captures by value, because it runs long after the
// arguments of this call are gone.
Template<SItemBox> GoldBox(Picture icon, Tone tone, int coins, int morePerChapter) {
  return [=](Scene& scene) {
    const auto box = BuildBox<SGoldBox>(scene, icon, tone);
    box->coinReward = coins;
    box->addtionalPerChapter = morePerChapter;
    return box;
  };
}

/// Clockwise from the upper left corner.
std::vector<Ref<SceneObject>> AddRing(kit::Parent board) {
  std::vector<Ref<SceneObject>> slots;
  // The middle of the upper left box: with four steps a side, two pitches left of the board's
  // middle and two above it.
  Vec2 place = Vec2(-1, 1) * (kPitch * kStepsPerSide / 2);
  // A side places four boxes and leaves `place` on the next corner, which the next side fills
  // first. So no corner is filled twice, and four sides of four make 16 boxes, with the walk
  // ending where it began.
  for (const Vec2 way : {Vec2(1, 0), Vec2(0, -1), Vec2(-1, 0), Vec2(0, 1)}) {
    for (int i = 0; i < kStepsPerSide; ++i, place += way * kPitch) {
      const auto slot = kit::Slot(board, kBoxSize);
      slot->SetOffset(place);
      slots.push_back(slot->Object());
    }
  }
  return slots;
}

/// It shakes while the lights run, and bursts open when they stop.
void AddChest(kit::Parent board, SOpenChestPopup& popup, Rig figure, Tone tone) {
  // Between facing boxes of the ring there are four pitches less one box, which is three pitches
  // plus 12. Taking 12 off three pitches instead leaves a gap of 12 on either side of the well.
  const auto stage = kit::Well(board, kit::Square(kPitch * (kStepsPerSide - 1) - 12));
  stage->layout = {};
  // The rays are cut off at the edge of the well.
  stage->masks = true;
  kit::Rays(stage, 760, tone);
  const auto chest = AddRigView(stage, figure, "idle", {.offset = {0, 24}, .size = Vec2(480)});

  // The sparks hang on the board and not in the well, whose mask would cut them off.
  const auto sparks = kit::Hidden(
      AddParticleView(board.AddChild("Sparks").Add<Widget>(), {.picture = "effects/star",
                                                               .burst = 36,
                                                               .lifetime = {0.6f, 1.1f},
                                                               .size = {32, 72},
                                                               .color = kit::ColorOf(Tone::Primary),
                                                               .speed = {500, 1400},
                                                               .drag = 3,
                                                               .spin = {-240, 240}}));
  popup.OnTrainAnimationStart.Add(chest, [chest] { chest->rig.Play("shake"); });
  popup.OnTrainAnimationEnd.Add(chest, [chest, sparks] {
    chest->rig.Play("open");
    // Queued behind "open", so the chest bursts first and then goes on to this clip.
    chest->rig.Queue("open_chest");
    sparks->SetVisible(true);
    ServiceAccess::SoundController().PlayOneShot("chest_item", AudioType::UI, 0.7f);
  });
}

void AddCoinCounter(kit::Parent page, SOpenChestPopup& popup) {
  const kit::Plate coins = kit::Amount(kit::Group(page, "Coins", kCoinLine), "collectibles/coin", "0",
                                       kit::kHuge.In(Tone::Primary));
  // Above the shade of the result.
  AddCanvas(coins)->SetSorting(true, kit::kRewardOrder);
  popup.coinBox = coins->Object();
  popup.coinText = coins.label;
}

Ref<SAnimAppearance> AddAction(kit::Parent parent, std::string_view name, std::string_view text, Tone tone,
                               Callback<> onClick) {
  // The room keeps its height of 176 while the button in it is hidden, so nothing above it moves
  // when the button appears.
  const auto room = kit::Group(parent, "Action", {.size = {kFill, 176}});
  const auto button = kit::Hidden(kit::Named(kit::Button(room, text, tone, kit::ButtonSize::Large), name));
  button->onClick.Add(std::move(onClick));
  return kit::Attach<SAnimAppearance>(button);
}

// Needs `popup.wrapper`, and comes last so that the result lies over the chest page.
void AddResultView(SOpenChestPopup& popup) {
  const auto view = kit::Hidden(kit::Pin(kit::Group(*popup.wrapper, "Result"), Anchor::Centre));
  popup.rewardDisplayer = view->Object();
  // Added before the page so that it lies behind the rewards. It starts clear and is kept in the
  // popup to be tinted later.
  popup.shadown = AddSolid(view, kClear);

  const auto page = kit::Column(view, kit::kWideGap, kit::kWide);
  // Five places of 224 with no gap fill the stage's height of 1120 exactly.
  const auto places = kit::Column(page, 0, kStage);
  popup.rewardTemplate = kit::Attach<SRewardTemplate>(places);
  for (int i = 0; i < kMostRewards; ++i) {
    // Shifted by `kBoxInCard`, the opposite of the shift in `AddRewardCard`. The two cancel out,
    // so a box that lands here has its card centred in the stage.
    popup.rewardTemplate->tempPositions.push_back(
        kit::Group(places, "Place", {.offset = {kBoxInCard, 0}, .size = {kBoxSize, kRewardCard.y}}));
  }
  // Stays empty. The real counter is on the page below, sorted above the shade, and shows in this
  // gap as long as both pages keep the same sizes and order.
  kit::Group(page, "CoinRoom", kCoinLine);
  popup.closeButton = AddAction(page, "CollectRewards", "Collect", Tone::Confirm,
                                {&popup, &SOpenChestPopup::GetRewardsAndCloseMenu});
  popup.iconRewardContainer = kit::Group(view, "WonBoxes")->Object();
}

template <class T>
Ref<T> BuildChestPopup(Scene& scene, std::string_view title, Rig chest, Tone tone) {
  const kit::Framed<T> frame = kit::Overlay<T>(scene, title);
  SOpenChestPopup& popup = *frame.popup;
  // The result's shade reaches the edges of the screen, so the margins are the dialog's own.
  frame.body->layout = Layout::Column(kit::kWideGap);
  const auto dialog = kit::Dialog(kit::Group(frame.body, "Stage", kStage), title, {.tone = tone});
  // The ring's outer width: four pitches between the middles of the corner boxes, plus half a box
  // at either end.
  const auto board = kit::Group(dialog, "Board", kit::Square(kPitch * kStepsPerSide + kBoxSize));
  popup.itemBoxsContainer = AddRing(board);
  AddChest(board, popup, chest, tone);
  AddCoinCounter(frame.body, popup);
  popup.nextButton =
      AddAction(frame.body, "OpenChest", "Open", Tone::Primary, {&popup, &SOpenChestPopup::StartTrain});
  AddResultView(popup);
  return frame.popup;
}

}  // namespace

Ref<SPopupMenu> BuildSkillChestPopup(Scene& scene) {
  const auto popup =
      BuildChestPopup<SOpenChestPopup>(scene, "Skill chest", "props/skill_chest_large", Tone::Neutral);
  // Builds in the scene that it is called with, which hides the outer `scene`.
  popup->skillBoxPrefab = [](Scene& scene) {
    return BuildBox<SSkillBox>(scene, "icons/question", Tone::Neutral);
  };
  popup->healthBoxPrefab = [](Scene& scene) {
    return BuildBox<SHealthBox>(scene, "skills/health", Tone::Confirm);
  };
  popup->goldBoxPrefab = GoldBox("skills/gold", Tone::Neutral, 200, 40);
  return popup;
}

// The same popup with three sizes of gold box. The amount added per chapter is a fifth of the base
// in all three, such as 10 on 50, and the box's tone sets the sizes apart.
Ref<SPopupMenu> BuildCoinChestPopup(Scene& scene) {
  const auto popup =
      BuildChestPopup<SCoinChestPopup>(scene, "Coin chest", "props/coin_chest_large", Tone::Primary);
  popup->coinBoxS = GoldBox("shop/coins_1", Tone::Neutral, 50, 10);
  popup->coinBoxM = GoldBox("shop/coins_2", Tone::Premium, 150, 30);
  popup->coinBoxL = GoldBox("shop/coins_3", Tone::Danger, 500, 100);
  return popup;
}

}  // namespace quarnix
