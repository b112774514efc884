/*
 * Builds the merge screen and the two shows that play over it. BuildMergeScreen attaches the
 * screen component first, because the helpers write the handles of their pieces into its `view`
 * and bind the buttons to its methods. The body stacks a preview, a bench for the ingredients, a
 * scrolling bag and a bar of buttons. Tiles that are not built here are passed on as functions
 * that build them. The shows are added last, so that they cover the body, and they start out
 * hidden.
 */
#include "scenes/equipment/MergeScreen.h"

#include "engine/widgets/AnimatedViews.h"
#include "equipment/merge/MergeAnimationScreens.h"
#include "equipment/merge/MergeEquipmentScreen.h"
#include "scenes/equipment/ItemTiles.h"
#include "scenes/kit/Kit.h"
#include "shop/chests/SGatchaChestRewardDisplayer.h"

namespace quarnix {
namespace {

using kit::Tone;

constexpr int kMostIngredients = 3;
constexpr float kResultTile = 256, kShownResultTile = 320;
/// Where the fusion takes place, above the middle of the screen.
constexpr Vec2 kFocus{0, 120};

Ref<SceneObject> Holder(kit::Parent parent, std::string_view name) {
  return kit::Named(kit::Slot(parent, kItemTile), name)->Object();
}

// The caption takes all the width that is left, which pushes the figure to the right end. Only the
// figure is returned, still empty.
Ref<Label> Figure(kit::Parent info, std::string_view caption) {
  const auto line = kit::Row(info, kit::kGap, kit::kWide);
  kit::Text(line, caption, kit::kBody.In(Tone::Panel).Left(), kit::kWide);
  return kit::Text(line, {}, kit::kStrong);
}

void AddPreview(MergeView& view, kit::Parent forge) {
  const auto preview = kit::Row(forge, 48, {.size = {kFill, 296}, .margin = {kit::kGap, 0}});
  const auto result = kit::Group(preview, "Result", kit::Square(kResultTile));
  kit::Rays(result, 1.5f * kResultTile, Tone::Premium);
  kit::Icon(kit::Slot(result, kResultTile), "icons/merge", kit::kLargeIcon)->SetAlpha(0.35f);
  // Rays, faded slot and this group are added from back to front, so a preview tile put in here
  // covers the empty slot.
  view.evolveSlot = kit::Group(result, "EvolveSlot")->Object();
  view.equipmentEvolve = [](Scene& scene) {
    return BuildItemTile<SEquipmentEvolve>(scene, "Preview", kResultTile);
  };

  const auto info = kit::Column(preview, kit::kGap, kit::kWide);
  view.info = info->Object();
  view.txtMaxLevel = Figure(info, "Max level");
  view.txtValue = Figure(info, "Base power");
  kit::Rule(info);
  // The fixed height of 112 keeps the panel from changing its height with the length of the text.
  view.txtNewSkill = kit::Sized(kit::Paragraph(info, {}, kit::kBody.Left()), {kFill, 112});

  const auto hint = kit::Column(preview, kit::kGap, kit::kWide, Anchor::Left);
  view.hint = hint->Object();
  kit::Text(hint, "Choose an item to evolve", kit::kHeading);
  kit::Paragraph(hint,
                 "A green arrow marks the items that have all their ingredients. Merge All takes care of "
                 "everything below Epic.",
                 kit::kCaption.Left());
}

void AddIngredients(MergeView& view, kit::Parent forge) {
  const auto bench = kit::Well(forge, {.size = {kFill, kItemTile + 2 * kit::kWideGap}});
  // `row` is filled before Holder uses it as the parent, and both results go straight into the
  // view's fields. The ingredient slots are added after the call, so they follow the plus.
  const auto layout = [&bench](Ref<SceneObject>& row, Ref<SceneObject>& mainHolder) {
    row = kit::Row(bench)->Object();
    mainHolder = Holder(row, "MainSlot");
    kit::Icon(row, "icons/plus");
  };
  layout(view.ingredientNormal, view.slotMain);
  for (int i = 0; i < kMostIngredients; ++i)
    view.subSlot.push_back(Holder(view.ingredientNormal, "IngredientSlot"));
  layout(view.ingredientFlexible, view.slotMainflexible);
  view.blueprintSlot = Holder(view.ingredientFlexible, "IngredientSlot");
  view.choosingEquipment = BuildChoosingTile;

  view.emptyBench = kit::Row(bench)->Object();
  kit::Slot(view.emptyBench, kItemTile);
  kit::Icon(view.emptyBench, "icons/plus")->SetAlpha(0.35f);
  for (int i = 0; i < 2; ++i) kit::Slot(view.emptyBench, kItemTile);
}

void AddButtons(const Ref<MergeEquipmentScreen>& screen, kit::Parent body) {
  const auto bar = kit::Row(body, kit::kGap, {.size = {kFill, 128}});
  // Adds the action to the click sound that the button already has, and replaces the name it took
  // from its text. It keeps only a reference to `screen`, so it must not outlive this function.
  const auto bound = [&screen](kit::ButtonParts button, std::string_view name,
                               void (MergeEquipmentScreen::*action)()) {
    button->onClick.Add(screen, action);
    return kit::Named(button, name);
  };
  MergeView& view = screen->view;
  const auto back = bound(kit::IconButton(bar, {}, "icons/back", Tone::Neutral, 128), "Back",
                          &MergeEquipmentScreen::BackBtn);
  // Takes up the free width, so the back button stays on the left and the sort and merge-all
  // buttons end up on the right. The prompt and the evolve button are pinned and take no room in
  // the row.
  kit::Spacer(bar);
  view.sortbyTierBtn = bound(kit::IconTextButton(bar, "icons/sort", "By Tier"), "SortByTier",
                             &MergeEquipmentScreen::SortByTier);
  view.sortbyLevelBtn = bound(kit::IconTextButton(bar, "icons/sort", "By Level"), "SortByLevel",
                              &MergeEquipmentScreen::SortByLevel);
  view.mergeAllBtn = bound(kit::IconTextButton(bar, "icons/merge", "Merge All", Tone::Primary),
                           "MergeAllButton", &MergeEquipmentScreen::MergeAllBtn);

  // It keeps clear of the back button.
  const auto prompt = kit::Pin(kit::Column(bar, 0, kit::kWide), Anchor::Centre, Insets{144, 0, 0, 0});
  // The inset of 144 is the back button's 128 plus 16 of air.
  view.prompt = prompt->Object();
  view.txtMissing = kit::Text(prompt, {}, kit::kStrong.In(Tone::Primary), kit::kWide);
  kit::Text(prompt, "Tap an item in its slot to put it back", kit::kCaption);
  view.btnEvolve = kit::Named(
      kit::Pin(kit::Sized(kit::IconTextButton(bar, "icons/merge", "Evolve", Tone::Confirm), {480, kFit}),
               Anchor::Centre),
      "EvolveButton");
  // The fusion's own sound takes the place of the click.
  view.btnEvolve->onClick.Set(screen, &MergeEquipmentScreen::EvloveBtn);
  kit::Pulse(view.btnEvolve);
  // Comes after the `Set` above, which would otherwise throw this listener out again along with
  // the click sound.
  for (const Ref<Button>& button : {Ref<Button>(back), view.mergeAllBtn, view.btnEvolve}) {
    button->onClick.Add(screen, &MergeEquipmentScreen::CheckMergeAvailable);
  }
}

// Returns the appearance and not the piece, so a caller that needs the piece later has to keep its
// own handle, as BuildEvolveShow does with its tiles.
template <class Piece>
Ref<SAnimAppearance> PopsIn(Piece piece) {
  return kit::Attach<SAnimAppearance>(kit::Hidden(piece));
}

/// The dark stage with the light behind the result. What is added next lies over it.
template <class Show>
Ref<Show> BuildStage(kit::Parent screen, std::string_view name) {
  const auto show = kit::Attach<Show>(kit::Hidden(kit::Group(screen, name)));
  kit::Space(show)->SetColor(Color::Hex(0x6A6488));
  show->fuseEffectBegin =
      AddRigView(show, "equipment/fusion", "light", {.offset = kFocus, .size = Vec2(1400), .floating = true});
  return show;
}

// Call it last: the fusion lies over what the show has built so far, and the title and the button
// lie over the fusion.
void FinishStage(const Ref<FusionScreen>& show, std::string_view title, float fusionSpeed) {
  show->fuseEffect = kit::Hidden(
      AddRigView(show, "equipment/fusion", {}, {.offset = kFocus, .size = Vec2(1400), .floating = true}));
  // Changes the speed of the fusion and leaves the light's alone. The merge-all show passes 1.3 /
  // 2.4, about 0.54, so what the rig reaches at 1.3 with speed 1 comes at 2.4 there.
  show->fuseEffect->rig.speed = fusionSpeed;
  show->fuseEffect->time = show->fuseEffectBegin->time = TimeBase::Game;
  const auto ribbon = kit::Ribbon(show, title);
  ribbon->SetOffset({0, 640});
  show->title = PopsIn(ribbon);

  const auto next = kit::Button(show, "Continue", Tone::Confirm, kit::ButtonSize::Large);
  next.face->SetOffset({0, -600});
  next->onClick.Add(show, &FusionScreen::Hide);
  show->continueButton = PopsIn(next);
}

Ref<SMergeAnimationScreen> BuildEvolveShow(kit::Parent screen) {
  const auto show = BuildStage<SMergeAnimationScreen>(screen, "EvolveShow");
  show->destination = kit::Group(show, "Destination", {.offset = kFocus, .size = Vec2(0)})->Object();
  constexpr Vec2 kStarts[] = {{-360, -200}, {0, -360}, {360, -200}};
  // Each ingredient starts at the place in `kStarts` with its own index, so that array needs an
  // entry for every element of `ingredients`.
  for (size_t place = 0; place < show->ingredients.size(); ++place) {
    const auto tile = show->ingredients[place] =
        BuildItemTile<SIngredientEquipment>(show, "Ingredient", kit::kLargeTile);
    tile->background->SetOffset(kStarts[place]);
    tile->canvasGroup = tile->background;
    tile->animAppearance = PopsIn(tile);
  }
  // Built after the ingredients, so it lies over them. The caption and the stars are its children
  // and stay hidden until it appears.
  show->evoledEquipment = BuildItemTile(show, "Evolved", kShownResultTile);
  show->evoledEquipment->background->SetOffset(kFocus);
  show->evoledEquipmentAppearance = PopsIn(show->evoledEquipment);
  const auto caption =
      kit::Panel(show->evoledEquipment, {.offset = {0, -340}, .size = {860, kFit}, .floating = true});
  show->evolvedName = kit::Text(caption, {}, kit::kHeading, kit::kWide);
  kit::Text(caption, "It is in your bag, ready to be worn.", kit::kBody.In(Tone::Panel));
  AddParticleView(show->evoledEquipment, {.picture = "effects/star",
                                          .burst = 36,
                                          .lifetime = {0.7f, 1.3f},
                                          .size = {40, 88},
                                          .color = kit::ColorOf(Tone::Primary),
                                          .radius = 160,
                                          .speed = {700, 1800},
                                          .drag = 3,
                                          .spin = {-200, 200}});
  FinishStage(show, "Evolved!", 1);
  return show;
}

Ref<SMergeAllAnimationScreen> BuildMergeAllShow(kit::Parent screen) {
  const auto show = BuildStage<SMergeAllAnimationScreen>(screen, "MergeAllShow");
  const auto results = kit::ScrollGrid(show, Vec2(kItemTile), {.offset = {0, 40}, .size = {1000, 1000}});
  Widget& grid = results->Content();
  // With few results the content keeps its minimum height of 840, and centring puts them near the
  // middle of the view. With more it grows from its anchor at the top and scrolls.
  grid.layout.align = Anchor::Centre;
  grid.SetBox({.anchor = Anchor::Top, .size = {kFill, kFit}, .minSize = {0, 840}});
  show->resultDisplayer = PopsIn(results);
  show->resultContainer = grid.Object();
  // A lambda, because BuildItemCard takes a kit::Parent and a default size, and a default argument
  // is lost in a plain function pointer.
  show->evoledEquipmentPrefab = [](Scene& scene) { return BuildItemCard(scene); };
  // Slowed down, so that the burst comes as the results do.
  FinishStage(show, "Merged!", 1.3f / 2.4f);
  return show;
}

}  // namespace

Ref<MergeEquipmentScreen> BuildMergeScreen(Scene& scene) {
  const auto screen = kit::Attach<MergeEquipmentScreen>(kit::Layer(scene, "MergeScreen"));
  screen->sfxMerge = "merge";
  kit::Space(screen);
  const auto body = kit::Column(screen, kit::kGap, {.size = Vec2(kFill), .margin = kit::kMargin});
  kit::Ribbon(body, "Merge", Tone::Premium);
  const auto forge = kit::Panel(body);
  AddPreview(screen->view, forge);
  AddIngredients(screen->view, forge);

  // Takes the height that ribbon, forge and bar leave, which gives the scroll list inside it the
  // height it needs.
  const auto shelf = kit::Well(body, kFillParent);
  shelf->layout.padding = {0, kit::kTightGap};
  Widget& list = kit::Named(kit::ScrollList(shelf), "Candidates")->Content();
  list.layout.padding = {kit::kGap, 24};
  screen->view.bag = BuildItemGrid(list)->Object();
  screen->view.equipment = BuildCandidateTile;
  AddButtons(screen, body);

  screen->mergeAnimationScreen = BuildEvolveShow(screen);
  screen->mergeAllAnimationScreen = BuildMergeAllShow(screen);
  return screen;
}

}  // namespace quarnix
