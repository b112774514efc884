/*
 * Builds the four tutorials that lead the player from a home tab to a first talent, trial, item or
 * chest. AddTutorials gives the controller a build function for each, and a tutorial's widgets are
 * created when its function is called. BeginTutorial makes the hidden layer, the wrapper with the
 * state machine and the first step, which points at the tab; the separate builders then add their
 * own steps. A step joins a dimming sheet, a guide text and a tappable target, and its pointer is
 * told which control to snap to, either as an object or by a key.
 */
#include "scenes/progression/home/Tutorials.h"

#include "core/StateMachine.h"
#include "engine/widgets/AnimatedViews.h"
#include "equipment/item_popup/PopUpEquipment.h"
#include "progression/tutorial/SGuideMessage.h"
#include "progression/tutorial/TutorialPointers.h"
#include "progression/tutorial/Tutorials.h"
#include "scenes/equipment/ItemPopup.h"
#include "scenes/kit/Kit.h"
#include "scenes/shop/ChestMenu.h"
#include "scenes/ui/HomeScreen.h"
#include "shop/chests/SGatchaChestMenu.h"

namespace quarnix {
namespace {

using Point = TutorialHandPointTransform;

/// The rows of the guide message table.
enum class Guide {
  // The value is cast to int and passed to the guide as the message's row, so TalentTab is row 0
  // and TrialRules row 10. Adding or moving an entry shifts the rows after it, and the table has
  // to follow.
  TalentTab,
  FirstTalent,
  LearnTalent,
  TrialTab,
  HeroTab,
  FirstItem,
  Equip,
  ShopTab,
  EpicChest,
  NormalChest,
  TrialRules,
};

constexpr Color kShadow = kit::kDim.WithAlpha(0.68f);
constexpr Vec2 kRoundFocus{280, 280}, kButtonFocus{460, 230};

/// The hero, saying one of the guide texts.
void BuildGuide(kit::Parent step, Guide text, Anchor anchor, Callback<> onContinue = nullptr) {
  const auto whole = kit::Pin(kit::Group(step, "Guide", {.size = {1000, 340}}), anchor, {0, 168});
  auto guide = kit::Attach<SGuideMessage>(whole);
  const auto bubble = kit::Card(whole, kit::Tone::Neutral,
                                {.anchor = Anchor::Left, .size = {790, kFit}, .minSize = {0, 220}});
  // Left empty here; the text is chosen by the row passed to Display below.
  guide->messageText = kit::Paragraph(bubble, {}, kit::kHeading);
  guide->continueText = kit::Text(bubble, "Tap to continue", kit::kSmall.In(kit::Tone::Primary));
  AddRigView(whole, "hero/astronaut_large", "idle", {.anchor = Anchor::Right, .size = {180, kFill}})
      ->Object()
      .SetLocalScale({-1, 1, 1});
  // The continue button is a sibling of the guide under the step, not a part of the bubble.
  guide->continueButton = MakeButton(kit::Group(step, "GuideContinue"));
  // The callback has to be tested before the next statement moves it away. A guide without a
  // callback is told not to show its \"Tap to continue\" line.
  guide->DisplayContinueText(bool(onContinue));
  guide->Display(PositionGuideMessageType::Left, int(text), std::move(onContinue));
}

/// It points upwards until it is turned.
Ref<Widget> BuildHand(kit::Parent parent, Vec2 offset) {
  // The wrist has no size, so it acts as a point to place and turn, while the icon bobs inside it.
  // Turning the wrist therefore turns the bobbing too.
  auto wrist = kit::Group(parent, "Hand", {.offset = offset, .size = Vec2(0)});
  kit::Bob(kit::Pin(kit::Icon(wrist, "icons/hand", kit::kLargeIcon), Anchor::Centre), 18);
  return wrist;
}

// The defaults suit a round control with the guide at the top and the hand below, so many steps
// name just a text and perhaps a focus.
struct StepLook {
  Guide text;
  Vec2 focus = kRoundFocus;
  /// Where the guide stands, clear of the control.
  Anchor guideAt = Anchor::Top;
  /// For a control that has no room under it.
  bool handFromAbove = false;
};

// onTap refers to the event of the target's button and is not a copy. Use a Step while building
// and do not keep it beyond the life of that widget.
struct Step {
  Ref<Widget> sheet;
  Ref<SSnapTutorialPosition> pointer;
  /// Over the control.
  Event<>& onTap;
};

/// Dims all but one control, and points at it. If the control fails to show, the tutorial ends.
Step BuildStep(const Ref<TutorialPopup>& tutorial, kit::Parent parent, const StepLook& look) {
  const auto sheet = kit::Pin(kit::Group(parent, "Step"), Anchor::Centre);
  sheet->blocksTaps = true;
  // Focus carries the shadow and Target the ring and the hand. Both start hidden and are handed to
  // the pointer together, so they follow the same control. They share one size, which keeps the
  // ring on the edge of the lit area.
  const auto focus = kit::Hidden(kit::Group(sheet, "Focus", {.size = look.focus}));
  focus->Object().AddChild("Shadow").Add<Spotlight>(kFillParent)->SetColor(kShadow);
  BuildGuide(sheet, look.text, look.guideAt);

  const auto target = kit::Hidden(kit::Group(sheet, "Target", {.size = look.focus}));
  const auto ring = kit::Art(target, "effects/ring", kFillParent);
  ring->mode = Image::Mode::Stretched;
  ring->SetColor(kit::ColorOf(kit::Tone::Primary));
  kit::Pulse(ring, 1.12f);
  // Half the height of the focus puts the hand on its edge. A round focus of 280 gives 140: the
  // hand sits at -140 pointing up, or at 140 turned by 180 degrees when it comes from above.
  const float reach = look.focus.y / 2;
  BuildHand(target, {0, look.handFromAbove ? reach : -reach})->Object().SetRoll(look.handFromAbove ? 180 : 0);

  const auto pointer = kit::Attach<SSnapTutorialPosition>(sheet);
  pointer->snappedTransform = {focus, target};
  // This is the default ending; BuildShopTutorial replaces it for the epic chest.
  pointer->onTargetMissing.Add(tutorial, &TutorialPopup::Destroy);
  return {sheet, pointer, kit::Tappable(target, "TutorialTarget")->onClick};
}

// For controls found by a key, such as one inside a page. The first step of a tutorial sets
// pointedObject instead, since it already has the tab's button.
Step PointAt(const Ref<TutorialPopup>& tutorial, kit::Parent parent, Point key, const StepLook& look) {
  const Step step = BuildStep(tutorial, parent, look);
  step.pointer->handPointTransform = key;
  return step;
}

// Callers add this after the step's own action, so the action is registered ahead of the move to
// the next step.
void GoOnAfter(const Step& step, const Ref<TutorialPopup>& tutorial) {
  step.onTap.Add(tutorial, [tutorial] { tutorial->stateMachine->Next(); });
}

/// A tutorial whose first step leads to its tab.
template <class Tutorial>
Ref<Tutorial> BeginTutorial(Scene& scene, std::string_view name, const HomeScreen::Tab& tab, Guide text,
                            void (Tutorial::*selectTab)()) {
  // The layer starts hidden and is also handed to the tutorial as its canvas.
  const auto layer = kit::Hidden(kit::Layer(scene, name, kit::kTutorialOrder));
  const Ref<Tutorial> tutorial = kit::Attach<Tutorial>(layer);
  tutorial->canvas = layer;
  tutorial->wrapper = kit::Group(layer, "Steps")->Object();
  // The state machine sits on the wrapper, and the steps are added beneath it in playing order.
  // Next() names no step, so keep that order when inserting one.
  tutorial->stateMachine = kit::Attach<StateMachine>(tutorial->wrapper);

  const Step step = BuildStep(tutorial, tutorial->wrapper,
                              {.text = text, .guideAt = Anchor::Centre, .handFromAbove = true});
  step.pointer->pointedObject = tab.button->Object();
  step.onTap.Add(tutorial, selectTab);
  GoOnAfter(step, tutorial);
  tutorial->stateMachine->defaultState = step.sheet->Object();
  return tutorial;
}

Ref<SPopupMenu> BuildTalentTutorial(Scene& scene, const HomeScreen::Tab& tab) {
  const auto tutorial =
      BeginTutorial(scene, "TalentTutorial", tab, Guide::TalentTab, &STalentTutorial::ClickTalentState);
  const Step talent = PointAt(tutorial, tutorial->wrapper, Point::FirstTalent, {Guide::FirstTalent});
  talent.onTap.Add(tutorial, &STalentTutorial::ClickFirstTalent);
  GoOnAfter(talent, tutorial);

  const Step learn =
      PointAt(tutorial, tutorial->wrapper, Point::TalentUpgradeButton, {Guide::LearnTalent, kButtonFocus});
  learn.onTap.Add(tutorial, &STalentTutorial::ClickUpgradeButton);
  // The last step ends the tutorial instead of moving on, so it has no GoOnAfter.
  learn.onTap.Add(tutorial, &STalentTutorial::Destroy);
  return tutorial;
}

Ref<SPopupMenu> BuildTrialTutorial(Scene& scene, const HomeScreen::Tab& tab) {
  const auto tutorial =
      BeginTutorial(scene, "TrialTutorial", tab, Guide::TrialTab, &STrialTutorial::ClickTrialState);
  // This closing step has no control to point at, so it is a plain group and not a BuildStep. The
  // guide's continue button ends the tutorial.
  const auto farewell = kit::Group(tutorial->wrapper, "Step");
  AddBackdrop(farewell, kShadow.WithAlpha(0.4f));
  BuildGuide(farewell, Guide::TrialRules, Anchor::Centre, {tutorial, &STrialTutorial::Destroy});
  BuildHand(farewell, {360, -170});
  return tutorial;
}

Ref<SPopupMenu> BuildEquipmentTutorial(Scene& scene, const HomeScreen::Tab& tab) {
  const auto tutorial = BeginTutorial(scene, "EquipmentTutorial", tab, Guide::HeroTab,
                                      &SEquipmentTutorial::ClickEquipmentState);
  // There is no GoOnAfter here; what follows the tap is left to ClickEquipment.
  PointAt(tutorial, tutorial->wrapper, Point::FirstEquipment, {Guide::FirstItem})
      .onTap.Add(tutorial, &SEquipmentTutorial::ClickEquipment);

  // The item popup is built along with the tutorial and moved under the wrapper, beside the steps.
  const auto popup = tutorial->popUpEquipment = BuildItemPopup(scene);
  popup->Object().SetParent(tutorial->wrapper.Get());
  popup->OnPopupClose = {tutorial, &SEquipmentTutorial::Destroy};
  // The step's parent is the popup, so it appears and goes together with it.
  const Step equip =
      PointAt(tutorial, popup, Point::EquipButton, {Guide::Equip, kButtonFocus, Anchor::Centre});
  equip.onTap.Add(tutorial, &SEquipmentTutorial::ClickEquipButton);
  // The tap hides just this step. The tutorial itself is destroyed through OnPopupClose above.
  equip.onTap.Add(equip.sheet, [sheet = equip.sheet] { sheet->SetVisible(false); });
  return tutorial;
}

Ref<SPopupMenu> BuildShopTutorial(Scene& scene, const HomeScreen::Tab& tab) {
  const auto tutorial =
      BeginTutorial(scene, "ShopTutorial", tab, Guide::ShopTab, &SShopTutorial::ClickShopState);
  const Step epic =
      PointAt(tutorial, tutorial->wrapper, Point::EpicChestKey, {Guide::EpicChest, kButtonFocus});
  kit::Attach<SShopTutStateOne>(epic.sheet);
  epic.onTap.Add(tutorial, &SShopTutorial::OpenEpicChest);
  // Set takes the place of the Destroy handler that BuildStep added. A missing epic chest key then
  // leads to the normal chest check and does not end the tutorial.
  epic.pointer->onTargetMissing.Set(tutorial, &SShopTutorial::ChangeNormalChestTutIfPossible);

  const Step normal =
      PointAt(tutorial, tutorial->wrapper, Point::NormalChestKey, {Guide::NormalChest, kButtonFocus});
  tutorial->normalChestTutState = normal.sheet->Object();
  normal.onTap.Add(tutorial, &SShopTutorial::OpenNormalChest);

  const ChestMenu chest = BuildChestMenu(tutorial->wrapper);
  tutorial->gatchaChestMenu = chest.menu;
  // Leaving the chest menu runs the same check as a missing epic chest key, so both routes can
  // reach the normal chest step.
  chest.exit->onClick.Add(tutorial, &SShopTutorial::ChangeNormalChestTutIfPossible);
  return tutorial;
}

}  // namespace

void AddTutorials(TutorialController& controller, const HomeScreen& home) {
  // The returned function keeps its own copy of the tab, so it does not refer back to the home
  // screen struct when the controller calls it later. The reference to home is used only while
  // this function runs.
  const auto leadingTo = [&home](FunctionType function, auto build) -> Template<SPopupMenu> {
    return [tab = home.TabOf(function), build](Scene& scene) { return build(scene, tab); };
  };
  controller.talentTutorial = leadingTo(FunctionType::Talent, BuildTalentTutorial);
  controller.equipmentTutorial = leadingTo(FunctionType::Hero, BuildEquipmentTutorial);
  controller.shopTutorial = leadingTo(FunctionType::Shop, BuildShopTutorial);
  controller.trialTutorial = leadingTo(FunctionType::Trial, BuildTrialTutorial);
  kit::Attach<STutorialPoint>(home.TabOf(FunctionType::Talent).button)->handPointType = Point::TalentState;
}

}  // namespace quarnix
