/*
 * Builds the popups that can interrupt a run: the pause menu, the revive offer and the question
 * about an unfinished battle. Each builder asks the kit for a popup component and a body, fills
 * the body from top to bottom, and hands the component references to the widgets it must change
 * later. Buttons are bound to methods of that component, so the layout is here and the behaviour
 * is in the popup classes. The three popups ask for no closing from the kit, and their ways out
 * are wired by hand.
 */
#include "scenes/battle/run/RunPopups.h"

#include "battle/screens/SPauseMenu.h"
#include "battle/screens/SResurrectionPopup.h"
#include "battle/states/GameStartState.h"
#include "data/config/SkillType.h"
#include "scenes/kit/Kit.h"
#include "scenes/ui/Overlays.h"
#include "ui/SUIMask.h"

namespace quarnix {
namespace {

using kit::ButtonSize;
using kit::Tone;

// The pause menu calls for this twice, once for weapons and once for boosts, which makes 12 slots.
constexpr int kSlotsPerKind = 6;
constexpr float kSlotSize = 124, kSlotStar = 26;

// Puts the component on the column itself and gives it an icon without a picture, a row of stars
// and one evolution star.
Ref<SSkillSlot> AddSkillSlot(kit::Parent parent) {
  const auto column = kit::Named(kit::Column(parent, kit::kTightGap / 2), "SkillSlot");
  const auto slot = kit::Attach<SSkillSlot>(column);
  slot->skillIcon = kit::Icon(kit::Slot(column, kSlotSize), {}, kit::kMediumIcon);

  const auto rank = kit::Group(column, "Rank", {.size = {kSlotSize, kit::kTinyIcon}});
  const auto stars = kit::Row(rank, -1);
  // One star for each possible skill level, stored in the same order as they stand in the row.
  for (int i = 0; i < kMaxSkillLevel; ++i) slot->starIcon.push_back(kit::Icon(stars, {}, kSlotStar));
  slot->starBox = stars->Object();
  // It shares the "Rank" group with the row of stars, so either can be shown in the same place; it
  // starts hidden.
  slot->evolutionStarBox = kit::Hidden(kit::Icon(rank, "icons/star_red", kit::kTinyIcon))->Object();
  return slot;
}

std::vector<Ref<SSkillSlot>> AddSkillSlots(kit::Parent body, std::string_view title, Tone tone) {
  const auto card = kit::Card(body, tone);
  kit::Text(card, title, kit::kStrong);
  const auto row = kit::Row(card, 12);
  std::vector<Ref<SSkillSlot>> slots;
  for (int i = 0; i < kSlotsPerKind; ++i) slots.push_back(AddSkillSlot(row));
  return slots;
}

/// The question that stands between the home button and losing the run. It starts hidden.
Ref<SPopupMenu> AddLeaveQuestion(const Ref<SPauseMenu>& menu) {
  const auto [question, body] = kit::Popup<SPopupMenu>(menu->GetScene(), "Leave battle?",
                                                       {.tone = Tone::Danger, .closing = kit::Closing::Hide});
  kit::Paragraph(body, "Everything you gathered here will be lost.");
  const auto answers = kit::Row(body, kit::kWideGap);
  // "Leave" acts on the menu, while "Stay" only hides the question and leaves the pause menu as it
  // was.
  kit::Button(answers, "Leave", Tone::Danger)->onClick.Add(menu, &SPauseMenu::Leave);
  kit::Button(answers, "Stay", Tone::Confirm)->onClick.Add(question, &SPopupMenu::Hide);
  // The popup is created in the scene on its own, so it has to be moved under the menu to belong
  // to it.
  question->Object().SetParent(&menu->Object());
  return question;
}

// Stacks the dial from back to front: glow, dark disc, red disc, digits. The returned label is
// empty until the popup writes the count into it.
Ref<Label> AddCountdownDial(const Ref<SResurrectionPopup>& popup, kit::Parent body) {
  const auto dial = kit::Group(body, "Countdown", kit::Square(300));
  kit::Glow(dial, 520, Tone::Danger);
  kit::Art(dial, kit::PictureOf(kit::Shape::Disc, Tone::Panel), kFillParent);
  const auto left = kit::Art(dial, kit::PictureOf(kit::Shape::Disc, Tone::Danger), kFillParent);
  left->fill = Image::Fill::Clockwise;
  // The callback holds its own reference to the red disc. A share of 0.25 leaves a quarter of the
  // disc filled.
  popup->OnCountdownProgress = {left, [left](float share) { left->fillAmount = share; }};
  TextStyle digits = kit::kHuge;
  digits.size = 160;
  return kit::Text(dial, {}, digits);
}

}  // namespace

Ref<SPopupMenu> BuildPauseMenu(Scene& scene) {
  const auto [menu, body] = kit::Popup<SPauseMenu>(scene, "Paused", {.closing = kit::Closing::None});
  menu->activeSkillSlots = AddSkillSlots(body, "Weapons", Tone::Neutral);
  menu->passiveSkillSlots = AddSkillSlots(body, "Boosts", Tone::Premium);

  const auto buttons = kit::Row(body, kit::kWideGap);
  const auto home = kit::IconButton(buttons, "HomeButton", "icons/home", Tone::Danger, kit::kSmallTile);
  kit::Button(buttons, "Resume", Tone::Confirm, ButtonSize::Large)->onClick.Add(menu, &SPauseMenu::Resume);
  const auto sound = kit::IconButton(buttons, "SoundButton", "icons/sound", Tone::Neutral, kit::kSmallTile);
  sound->onClick.Add(menu, &SPauseMenu::OnClickSoundButton);
  menu->soundImage = sound.icon;

  // The home button opens the question first; the run is left only through the "Leave" button
  // there.
  home->onClick.Add(AddLeaveQuestion(menu), &SPopupMenu::Display);
  menu->uIMask = BuildIris(menu, Iris::Open);
  // The iris has to run on unscaled time, or it would stand still while the game's time is
  // stopped.
  menu->uIMask->obeyTimeScale = false;
  return menu;
}

Ref<SPopupMenu> BuildResurrectionPopup(Scene& scene) {
  const auto [popup, body] =
      kit::Popup<SResurrectionPopup>(scene, "Revive?", {.tone = Tone::Danger, .closing = kit::Closing::None});
  kit::CloseButton(body)->onClick.Add(popup, &SResurrectionPopup::Exit);
  popup->countdownText = AddCountdownDial(popup, body);
  kit::Paragraph(body, "Get back on your feet and finish the fight!");

  popup->freeReviveButton =
      kit::Named(kit::Button(body, "Free revive", Tone::Confirm, ButtonSize::Large), "FreeRevive");
  popup->freeReviveButton->onClick.Add(popup, &SResurrectionPopup::FreeRevive);

  const auto offers = kit::Row(body, kit::kWideGap);
  // The row is handed over as one object, so that both paid offers can be switched together, apart
  // from the free revive.
  popup->buttonMenu = offers->Object();
  const auto card =
      kit::Named(kit::PriceButton(offers, "Full health", "collectibles/resurrection_card"), "CardRevive");
  card->onClick.Add(popup, &SResurrectionPopup::ReviveByCard);
  popup->resurrectionButton = card;
  popup->cardButtonText = card.price;
  const auto ad =
      kit::Named(kit::PriceButton(offers, "Half health", "icons/ad_video", Tone::Confirm), "AdRevive");
  ad->onClick.Add(popup, &SResurrectionPopup::ReviveByAds);
  popup->adsButtonText = ad.price;
  return popup;
}

// Returns the concrete type, unlike the two builders above, which return the common popup base.
Ref<SContinueBattlePopup> BuildContinueBattlePopup(Scene& scene) {
  const auto [popup, body] =
      kit::Popup<SContinueBattlePopup>(scene, "Battle in progress", {.closing = kit::Closing::None});
  kit::Showcase(body, "icons/tab_main", 240);
  kit::Paragraph(body,
                 "Your last battle was interrupted. Pick it up where you left off, at no cost in energy?");
  const auto answers = kit::Row(body, kit::kWideGap);
  kit::Button(answers, "Give up", Tone::Danger)->onClick.Add(popup, &SContinueBattlePopup::OnCancelClicked);
  kit::Button(answers, "Resume", Tone::Confirm)->onClick.Add(popup, &SContinueBattlePopup::OnResumeClick);
  return popup;
}

}  // namespace quarnix
