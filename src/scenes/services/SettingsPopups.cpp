/*
 * Builds the settings popup, with its switches, links and credits, and the popup that asks for a
 * rating. AddSettingsAndRating creates both controllers and gives them the popups as functions to
 * call later. The two popups share BuildLinks, which attaches the rating controller component and
 * makes the feedback and rating buttons. The switches keep no state here: each has two faces, and
 * the popup component receives both.
 */
#include "scenes/services/SettingsPopups.h"

#include "core/SGameInstance.h"
#include "engine/ports/Settings.h"
#include "engine/widgets/AnimatedViews.h"
#include "scenes/kit/Kit.h"
#include "services/Device.h"
#include "services/rating/RatingController.h"
#include "services/rating/SRateUsPopup.h"
#include "services/rating/SRatingController.h"
#include "services/settings/SSettingPopup.h"
#include "services/settings/SettingController.h"

namespace quarnix {
namespace {

using SettingAction = void (SSettingPopup::*)();

// Returned so that a popup can add handlers of its own to the two buttons, as the rating popup
// does.
struct Links {
  kit::ButtonParts feedback, rate;
};

Links BuildLinks(ObjectHandle popup, kit::Parent body, kit::Tone rateTone) {
  const auto links = kit::Attach<SRatingController>(popup);
  links->email = BuildSettings().supportEmail;

  const auto row = kit::Row(body, kit::kGap, kit::kWide);
  const auto feedback = kit::Stretch(kit::IconTextButton(row, "icons/mail", "Feedback"));
  feedback->onClick.Add(links, &SRatingController::OpenContactUs);
  // Both buttons are stretched, so they share the width of the row.
  const auto rate = kit::Stretch(kit::IconTextButton(row, "icons/star_full", "Rate us", rateTone));
  rate->onClick.Add(links, &SRatingController::OpenRateUs);
  return {feedback, rate};
}

Ref<SceneObject> SettingRow(kit::Parent body, Picture icon, std::string_view name) {
  const auto row = kit::AsRow(kit::Well(body));
  kit::Icon(row, icon, kit::kMediumIcon);
  kit::Stretch(kit::Text(row, name, kit::kHeading.Left()));
  // SwitchFace reads this name to build the names of its faces, so it must be set before they are
  // made.
  return kit::Named(row, name)->Object();
}

/// A face shows how the switch stands, and a tap on it turns the switch the other way.
Ref<SceneObject> SwitchFace(const Ref<SSettingPopup>& popup, SceneObject& row, bool on, SettingAction turn) {
  const std::string text = on ? "On" : "Off";
  const auto face =
      kit::Button(row, text, on ? kit::Tone::Confirm : kit::Tone::Muted, kit::ButtonSize::Small);
  face->onClick.Add(popup, turn);
  // The row's name and the text are joined, so the faces of \"Sound\" become \"SoundOn\" and
  // \"SoundOff\".
  return kit::Named(face, row.Name() + text)->Object();
}

Ref<SceneObject> BuildCredits(const Ref<SSettingPopup>& popup) {
  // A layer of its own, one above the popups, so the credits cover the settings popup they belong
  // to.
  const auto layer = kit::Layer(popup, "CreditsPanel", kit::kPopupOrder + 1);
  kit::Dim(layer);
  const auto dialog = kit::Dialog(layer, "Credits", {.tone = kit::Tone::Neutral});
  kit::Art(dialog, "brand/logo", {.size = {640, kFit}});
  kit::Text(dialog, "Design, code, art and music", kit::kCaption, {.margin = {0, kit::kGap, 0, 0}});
  kit::Text(dialog, "The Quarnix team", kit::kHeading);
  kit::Text(dialog, "Typeface", kit::kCaption, {.margin = {0, kit::kGap, 0, 0}});
  kit::Text(dialog, "M PLUS 2, by the M+ Fonts Project", kit::kStrong);
  kit::Text(dialog, "Thank you for playing!", kit::kHeading.In(kit::Tone::Primary), {.margin = kit::kGap});
  // OK deactivates the panel and does not destroy it, so the Credits button can show it again.
  kit::Button(dialog, "OK", kit::Tone::Neutral)->onClick.Add(layer, [layer] {
    layer->Object().SetActive(false);
  });
  return kit::Hidden(layer)->Object();
}

Ref<SSettingPopup> BuildSettingPopup(Scene& scene) {
  // The kit's own ways of closing are turned off, so the close button added below can go through
  // ClosePopup.
  const auto [popup, body] = kit::Popup<SSettingPopup>(
      scene, "Settings", {.tone = kit::Tone::Neutral, .closing = kit::Closing::None});
  kit::CloseButton(body)->onClick.Add(popup, &SSettingPopup::ClosePopup);

  const auto sound = SettingRow(body, "icons/sound", "Sound");
  // The face that says \"On\" is shown while the sound is on, so its tap calls SetSoundOff. The
  // same crossing holds for music and vibration, and swapping the calls would leave a switch
  // stuck.
  popup->btnSoundOn = SwitchFace(popup, *sound, true, &SSettingPopup::SetSoundOff);
  popup->btnSoundOff = SwitchFace(popup, *sound, false, &SSettingPopup::SetSoundOn);
  const auto music = SettingRow(body, "icons/music", "Music");
  popup->btnMusicOn = SwitchFace(popup, *music, true, &SSettingPopup::SetMusicOff);
  popup->btnMusicOff = SwitchFace(popup, *music, false, &SSettingPopup::SetMusicOn);
  const auto vibration = SettingRow(body, "icons/vibration", "Vibration");
  popup->btnVibrationOn = SwitchFace(popup, *vibration, true, &SSettingPopup::SetVibrationOff);
  popup->btnVibrationOff = SwitchFace(popup, *vibration, false, &SSettingPopup::SetVibrationOn);

  BuildLinks(popup, body, kit::Tone::Neutral);
  // The credits must be stored before the next statement, whose handler copies popup->credit when
  // it is created.
  popup->credit = BuildCredits(popup);
  kit::Stretch(kit::IconTextButton(body, "icons/info", "Credits", kit::Tone::Panel))
      ->onClick.Add(popup, [credit = popup->credit] { credit->SetActive(true); });
  // Empty here; the popup component holds the reference to fill in.
  popup->txtVersion = kit::Text(body, "", kit::kCaption);
  return popup;
}

Ref<SRateUsPopup> BuildRateUsPopup(Scene& scene) {
  const auto [popup, body] = kit::Popup<SRateUsPopup>(scene, "Having fun?", {.closing = kit::Closing::None});
  popup->closeButton = kit::CloseButton(body);
  // The button is visible but does not react at first. Enabling it is left to the popup component.
  popup->closeButton->SetInteractable(false);
  popup->closeButton->onClick.Add(popup, &SRateUsPopup::DestroyWithAnimation);

  const auto stage = kit::Group(body, "Stage", {.size = {kFill, 420}});
  kit::Rays(stage);
  AddRigView(stage, "hero/astronaut_large", "idle", {.size = {kFit, 400}});
  // The stars are a picture and get no handler; rating goes through the \"Rate us\" button.
  for (const Ref<Image>& star : kit::Stars(body, 5, kit::kMediumIcon)) star->SetPicture("icons/star_full");
  kit::Paragraph(body, "Your rating helps other astronauts find Quarnix. Is something wrong? Tell us!");

  const Links links = BuildLinks(popup, body, kit::Tone::Primary);
  // Both buttons already open their link. These handlers also report the tap to the popup and then
  // close it, in that order of registration.
  for (const kit::ButtonParts& button : {links.feedback, links.rate}) {
    button->onClick.Add(popup, &SRateUsPopup::CheckPopupInteracted);
    button->onClick.Add(popup, &SRateUsPopup::DestroyWithAnimation);
  }
  return popup;
}

}  // namespace

void AddSettingsAndRating(SGameInstance& game) {
  game.ratingController = std::make_shared<RatingController>();
  game.ratingController->rateUsPopupPrefab = BuildRateUsPopup;
  game.settingController = std::make_shared<SettingController>();
  game.settingController->settingPopupPrefab = BuildSettingPopup;
}

}  // namespace quarnix
