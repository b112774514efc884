/*
 * Assembles the popup that plays a chest opening: the chest figures, a showcase for one card, a
 * grid for the whole haul and three buttons. The builders store their widgets in the fields of
 * SGatchaChestMenu, which drives them from then on. When it raises onRewardRevealed, the showcase
 * takes on the name, rarity and colour of the item, and Skip and Next call back into the menu.
 * Collect is returned to the caller, which decides what it does.
 */
#include "scenes/shop/ChestMenu.h"

#include "data/SDataFactory.h"
#include "data/config/EquipmentConfig.h"
#include "engine/widgets/AnimatedViews.h"
#include "scenes/equipment/ItemTiles.h"
#include "scenes/shop/ShopPieces.h"
#include "shop/chests/SGatchaChestMenu.h"
#include "shop/chests/SGatchaChestRewardDisplayer.h"

namespace quarnix {
namespace {

using kit::Tone;

constexpr float kShownCard = 320, kGridCard = 256;

void BuildShowcase(const Ref<SGatchaChestMenu>& menu, kit::Parent stage) {
  const auto holder = kit::Group(stage, "OneItem");
  menu->rewardContainer = holder->Object();
  const auto showcase = kit::Hidden(kit::Column(holder, kit::kTightGap, {.offset = {0, 330}}));
  menu->showcase = kit::Attach<SAnimAppearance>(showcase);

  // The light comes first, so that it lies behind the words as well as the card.
  const auto light = kit::Pin(kit::Group(showcase, "Light", kit::Square(kShownCard)), Anchor::Bottom);
  // Both lights are far wider than the 320 card, so they show on every side of it. Their group has
  // the card's size and stands at the column's bottom, where the halo with the card comes last.
  const auto glow = kit::Glow(light, 1000);
  const auto rays = kit::Rays(light, 900);
  const auto name = kit::Text(showcase, {}, kit::kTitle);
  const auto rarity = kit::Text(showcase, {}, kit::kHeading, {.margin = {0, 0, 0, kit::kWideGap}});
  const auto halo = kit::Group(showcase, "Halo", kit::Square(kShownCard));
  // The stars are added before the card, so they fly out from behind it.
  AddParticleView(halo, {.picture = "effects/star",
                         .burst = 28,
                         .lifetime = {0.6f, 1.1f},
                         .size = {36, 72},
                         .endScale = 0.3f,
                         .color = kit::ColorOf(Tone::Primary),
                         .speed = {700, 1500},
                         .drag = 2.5f,
                         .spin = {-240, 240}});
  menu->equipmentDisplayer = BuildItemCard(halo, kShownCard);

  // The name depends on the item's type, the rarity and colour on its tier, so one type keeps its
  // name across tiers. The widgets are captured by copy, because the handler runs long after this
  // function has returned.
  menu->onRewardRevealed.Add(showcase, [=](const Equipment& item) {
    const Color color = kit::ColorOf(ToneOfTier(item.tier));
    name->SetText(ServiceAccess::DataFactory().GetTierInfo(item.type).name);
    rarity->SetText(Equipment::GetEquipmentRarity(item.tier));
    rarity->SetColor(color);
    // The new colour takes over the lamp's present alpha, so glow and rays keep their different
    // strengths.
    for (const Ref<Image>& lamp : {glow, rays}) lamp->SetColor(color.WithAlpha(lamp->GetColor().a));
  });
}

void BuildChests(const Ref<SGatchaChestMenu>& menu, kit::Parent stage) {
  const auto holder = kit::Group(stage, "Chests", {.offset = {0, -290}, .size = Vec2(640)});
  menu->chestContainer = holder->Object();
  kit::Glow(holder, 1200, Tone::Neutral);
  for (const char* figure : {"props/shop_chest_normal", "props/shop_chest_epic"}) {
    const auto chest =
        kit::Hidden(kit::Pin(AddRigView(holder, figure, {}, {.size = {760, kFill}}), Anchor::Centre));
    chest->time = TimeBase::Game;
    // The order of the figures sets the index: 0 is the normal chest and 1 the epic one.
    menu->chestGraphics.push_back(chest);
  }
}

void BuildAllItems(const Ref<SGatchaChestMenu>& menu, kit::Parent stage) {
  const auto grid = kit::Grid(stage, Vec2(kGridCard), 3, Anchor::TopLeft);
  // The minimum height leaves room for four rows of three cards, so the grid does not shrink
  // around a smaller haul.
  grid->SetBox({.offset = {0, -64}, .minSize = {0, 4 * (kGridCard + kit::kGap)}});
  kit::Rays(grid, 1900, Tone::Premium);
  kit::Glow(grid, 1600, Tone::Premium);
  kit::Pin(kit::Ribbon(grid, "New Equipment", Tone::Premium), Anchor::Top, {0, -184});
  menu->gridContainer = grid->Object();
  menu->equipmentPrefab = [](Scene& scene) { return BuildItemCard(scene, kGridCard); };
}

}  // namespace

ChestMenu BuildChestMenu(kit::Parent parent) {
  const auto menu = parent.AddChild("ChestMenu").Add<SGatchaChestMenu>();
  menu->sfxGetEquipmentNormal = "chest_item";
  menu->sfxGetEquipmentEpic = "chest_item_epic";
  const auto body = kit::FrameAsOverlay(*menu);
  kit::Dim(body);

  const auto stage = kit::Group(body, "Stage", {.size = {kFill, 1400}});
  // The order is also the depth: the showcase covers the chests, and the grid covers both.
  BuildChests(menu, stage);
  BuildShowcase(menu, stage);
  BuildAllItems(menu, stage);

  const auto buttons = kit::Row(body, kit::kWideGap, {.size = {kFill, 176}});
  // Fills two needs at once: the menu's field gets the appearance component, through which the
  // button can be shown or hidden, and the caller gets the button itself to bind its click.
  const auto addButton = [&](Ref<SAnimAppearance>& field, std::string_view name, std::string_view text,
                             Tone tone) {
    const auto button = kit::Named(kit::Button(buttons, text, tone, kit::ButtonSize::Large), name);
    field = kit::Attach<SAnimAppearance>(button);
    return button;
  };
  addButton(menu->skipButton, "SkipItems", "Skip", Tone::Neutral)
      ->onClick.Add(menu, &SGatchaChestMenu::DisplayAllRewards);
  addButton(menu->nextButton, "NextItem", "Next", Tone::Primary)
      ->onClick.Add(menu, &SGatchaChestMenu::NextReward);
  return {menu, addButton(menu->exitButton, "TakeItems", "Collect", Tone::Confirm)};
}

}  // namespace quarnix
