/*
 * Builds the cheat menu and the on-screen readouts, and wires each control to a method of
 * SCheatMenu. BuildTestTools hands BuildCheatMenu to the controller as a factory, so the menu is
 * not made until that function is called with a scene, while the overlays are made at once. The
 * helpers follow one pattern: they take the menu and a parent, add a control there and subscribe
 * the menu's method to its event. Those whose widget the menu has to keep return it, and
 * BuildCheatMenu stores it in a field of the menu.
 */
#include "scenes/services/TestTools.h"

#include "battle/states/GamePlayState.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/NumberField.h"
#include "scenes/MainScene.h"
#include "scenes/kit/Kit.h"
#include "services/test_tools/Overlays.h"
#include "services/test_tools/SCheatMenu.h"
#include "services/test_tools/SCheatMenuController.h"

namespace quarnix {
namespace {

using CheatAction = void (SCheatMenu::*)();

constexpr Vec2 kFieldSize{220, 88}, kDropdownSize{560, 88};
// The lines are pinned to the lower left corner, so the margin is their distance from the left and
// 220 their distance from the bottom.
constexpr Insets kOverlayInset{kit::kMargin, 0, 0, 220};

void AddAction(const Ref<SCheatMenu>& menu, kit::Parent row, std::string_view text, kit::Tone tone,
               CheatAction action) {
  kit::Stretch(kit::Button(row, text, tone, kit::ButtonSize::Small))->onClick.Add(menu, action);
}

Ref<Widget> LabelledRow(kit::Parent body, std::string_view text) {
  const auto row = kit::Named(kit::Row(body, kit::kGap, kit::kWide), text);
  kit::Stretch(kit::Text(row, text, kit::kStrong.Left()));
  return row;
}

Ref<Toggle> AddSwitch(const Ref<SCheatMenu>& menu, kit::Parent row, CheatAction action) {
  const auto toggle = kit::Switch(row, "Switch");
  toggle->onValueChanged.Add(menu, action);
  return toggle;
}

// Returns the label and not the well around it. Callers that need the well climb back with
// `label->Object().Parent()`, so the label has to stay its direct child.
Ref<Label> InputWell(kit::Parent row, std::string_view name, Vec2 size) {
  const auto well = kit::Named(kit::Well(row, {.size = size}), name);
  well->layout.padding = {kit::kGap, 0};
  return kit::Text(well);
}

Ref<NumberField> AddField(const Ref<SCheatMenu>& menu, kit::Parent row, CheatAction action) {
  const auto label = InputWell(row, "Field", kFieldSize);
  // The NumberField sits on the well and writes into the label, which makes the 220 by 88 well the
  // field's own object rather than the text alone.
  const auto field = label->Object().Parent()->Add<NumberField>(label);
  field->onValueChanged.Add(menu, action);
  return field;
}

// The handler takes an int, unlike a CheatAction, because the choice arrives as the option's place
// in the list.
void AddDropdown(const Ref<SCheatMenu>& menu, kit::Parent body, std::string_view text,
                 std::vector<std::string> options, void (SCheatMenu::*action)(int)) {
  const auto label = InputWell(LabelledRow(body, text), "Dropdown", kDropdownSize);
  kit::Pin(kit::Icon(*label->Object().Parent(), "icons/arrow_down", kit::kTinyIcon), Anchor::Right,
           kit::kGap);
  label->Object()
      .Parent()
      ->Add<Dropdown>(label, std::move(options), "kit/well")
      ->onValueChanged.Add(menu, action);
}

// The two lists are numbered apart: "Speed up" is fourth among the buffs, "Speed down" fourth
// among the challenges. Inserting or reordering an option changes the card that the later places
// select, so new cards belong at the end. The three challenge dropdowns copy one list and
// therefore agree on the numbers.
void BuildChallengeCards(const Ref<SCheatMenu>& menu, kit::Parent body) {
  // An option's place in its list is the card's number.
  const std::vector<std::string> buffs{"Damage up", "Alien health down", "Recovery up",   "Speed up",
                                       "Exp up",    "Weapon up",         "Skill level up"};
  const std::vector<std::string> challenges{"Damage up",        "Alien health up", "Recovery down",
                                            "Speed down",       "Exp down",        "Weapon down",
                                            "Skill level down", "Alien speed up",  "No boss chest"};
  kit::Section(body, "Today's challenge");
  AddDropdown(menu, body, "Buff", buffs, &SCheatMenu::DropDownBuff);
  AddDropdown(menu, body, "Challenge 1", challenges, &SCheatMenu::DropDownChallenge1);
  AddDropdown(menu, body, "Challenge 2", challenges, &SCheatMenu::DropDownChallenge2);
  AddDropdown(menu, body, "Challenge 3", challenges, &SCheatMenu::DropDownChallenge3);
}

Ref<SCheatMenu> BuildCheatMenu(Scene& scene) {
  using enum kit::Tone;
  const auto [menu, body] = kit::Popup<SCheatMenu>(scene, "Cheats", {.tone = Danger});
  // The menu stops time, and with it an iris that would block its taps for good.
  menu->canvas->sortingOrder = kit::kIrisOrder + 1;

  const auto currencies = kit::Row(body, kit::kGap, kit::kWide);
  AddAction(menu, currencies, "+1000 coins", Primary, &SCheatMenu::AddCoin);
  AddAction(menu, currencies, "+1000 gems", Premium, &SCheatMenu::AddGem);
  AddAction(menu, currencies, "+100 tickets", Neutral, &SCheatMenu::AddTicket);

  const auto run = kit::Row(body, kit::kGap, kit::kWide);
  AddAction(menu, run, "Win chapter", Confirm, &SCheatMenu::FinishChapter);
  AddAction(menu, run, "Lose chapter", Danger, &SCheatMenu::LoseChapter);
  AddAction(menu, run, "Damage boss", Neutral, &SCheatMenu::DamageBoss);
  // The menu gets the whole row, so it can treat the three actions on the current run as one
  // object.
  menu->ingameButton = run->Object();

  const auto exp = LabelledRow(body, "Exp per orb");
  // The handlers for fields and switches receive no value, so the menu keeps these widgets to be
  // able to read the number or the state back.
  menu->expInput = AddField(menu, exp, &SCheatMenu::ChangeExpCheatValue);
  menu->expCheatToggle = AddSwitch(menu, exp, &SCheatMenu::ToggleExpCheat);
  const auto userExp = LabelledRow(body, "Account exp per run");
  menu->userExpInput = AddField(menu, userExp, &SCheatMenu::ChangeUserExpCheatValue);
  menu->userExpCheatToggle = AddSwitch(menu, userExp, &SCheatMenu::ToogleUserExpCheat);
  menu->playerImmortalToggle =
      AddSwitch(menu, LabelledRow(body, "Immortal"), &SCheatMenu::TogglePlayerImmortalCheat);
  menu->piggybankToggle =
      AddSwitch(menu, LabelledRow(body, "Piggy bank sale"), &SCheatMenu::TogglePiggyBankSale);

  BuildChallengeCards(menu, body);
  return menu;
}

void BuildOverlays(Scene& scene) {
  const auto layer = kit::Layer(scene, "TestOverlays", kit::kScreenOrder + 1);
  // The layer lies one step above the screens' order, so it must not take the taps that are meant
  // for what is under it.
  layer->SetInteractable(false);
  const auto lines = kit::Pin(kit::Column(layer, 0, {}, Anchor::TopLeft), Anchor::BottomLeft, kOverlayInset);
  const auto addLine = [](kit::Parent parent, std::string_view text = {}) {
    return kit::Text(parent, text, kit::kSmall.Left());
  };

  const auto count = addLine(lines, "Count: 0");
  // The counter sits on the very label that it writes to, and the next two readouts do the same.
  kit::Attach<SZombieCounter>(count)->countText = count;
  const auto fps = addLine(lines);
  kit::Attach<SC_FPSCounter>(fps)->fpsDisplay = fps;
  const auto hero = addLine(lines);
  kit::Attach<SPlayerPropertiesLogger>(hero)->logText = hero;
  // This logger owns two lines, so it sits on a column around them instead of on a label. The boss
  // line starts hidden.
  const auto aliens = kit::Attach<SAlienPropertiesLogger>(kit::Column(lines, 0, {}, Anchor::TopLeft));
  aliens->logText = addLine(aliens);
  aliens->bossLogText = kit::Hidden(addLine(aliens));
}

}  // namespace

void BuildTestTools(MainScene& main) {
  const auto controller = main.scene.Create("CheatMenuController").Add<SCheatMenuController>();
  controller->cheatMenuPrefab = BuildCheatMenu;
  // The state is looked up and used on the spot, so GamePlayState has to be in the scene by now.
  controller->gameLoop = main.scene.Find<GamePlayState>()->GetStateMachine();
  BuildOverlays(main.scene);
}

}  // namespace quarnix
