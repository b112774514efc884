/*
 * Builds two full-screen announcements, one for a newly opened function and one for a new user
 * level. Both stack places of fixed height in a column, so that nothing shifts while pieces come
 * in. Most pieces start hidden under an `SAnimAppearance`, and `appearedObjects` gives the popup
 * the ones to bring in, in order. The buttons lead to the popup's own methods, and the level popup
 * closes itself once its reward animation has ended.
 */
#include "scenes/progression/home/Announcements.h"

#include "engine/widgets/AnimatedViews.h"
#include "progression/locks/SFunctionUnlockMenu.h"
#include "progression/user_level/SUserLevelUpNotificationPopup.h"
#include "scenes/kit/Kit.h"
#include "scenes/ui/Rewards.h"

namespace quarnix {
namespace {

using kit::Tone;

/// By `FunctionType`.
constexpr const char* kFunctionIcons[] = {"icons/tab_hero",      "icons/tab_talent", "icons/tab_main",
                                          "icons/tab_trial",     "icons/tab_shop",   "icons/quests",
                                          "icons/daily_login",   "icons/offline",    "icons/piggy_bank",
                                          "icons/chapter_chest", "icons/offers"};

template <class Popup>
kit::Framed<Popup> Announcement(Scene& scene, std::string_view name) {
  const kit::Framed<Popup> frame = kit::Overlay<Popup>(scene, name);
  // Looked up before the gloom is added, so that the search cannot find an image of the gloom
  // instead.
  frame.popup->blackBackground = frame.popup->Object().template GetInChildren<Image>();
  kit::Gloom(frame.body);
  return frame;
}

/// Room in the column that stays taken while what belongs there is still hidden.
Ref<Widget> Place(kit::Parent body, float height) {
  return kit::Group(body, "Place", {.size = {kFill, height}});
}

// Hides a piece and returns the component that can bring it in, ready to be put in
// `appearedObjects`.
Ref<SAnimAppearance> Appearing(ObjectHandle piece) {
  return kit::Attach<SAnimAppearance>(kit::Hidden(piece));
}

/// Turning rays, and a shower of stars as it appears.
Ref<Widget> Fanfare(kit::Parent place) {
  auto fanfare = kit::Group(place, "Fanfare");
  kit::Rays(fanfare, 1000);
  AddParticleView(fanfare, {.picture = "icons/star_full",
                            .burst = 24,
                            .rate = 4,
                            .lifetime = {0.9f, 1.5f},
                            .size = {28, 64},
                            .speed = {350, 900},
                            .drag = 1.6f,
                            .spin = {-200, 200}});
  return fanfare;
}

}  // namespace

Ref<SFunctionUnlockMenu> BuildFunctionUnlockMenu(Scene& scene) {
  auto [popup, body] = Announcement<SFunctionUnlockMenu>(scene, "FunctionUnlockMenu");
  const auto stage = Place(body, 560);
  const auto fanfare = Appearing(Fanfare(stage));
  // One icon for each table entry, all in the same spot and all hidden. Their order is that of
  // `FunctionType`, so a function's value is also the index of its icon; a new function needs its
  // picture at the matching place.
  for (const char* picture : kFunctionIcons) {
    const auto icon = kit::Icon(stage, picture, 400);
    kit::Bob(icon);
    popup->functionIcons.push_back(Appearing(icon));
  }

  const auto ribbon = kit::Ribbon(Place(body, 160), {}, Tone::Premium);
  popup->functionTitleText = ribbon.label;
  popup->functionTitle = Appearing(ribbon);

  // Both buttons share this place, so the popup should show one of them at a time.
  const auto foot = Place(body, 280);
  const auto next = kit::Button(foot, "Continue", Tone::Confirm, kit::ButtonSize::Large);
  next->onClick.Add(popup, &SFunctionUnlockMenu::Continue);
  popup->continueButton = Appearing(next);
  const auto close = kit::Button(foot, "Great!", Tone::Confirm, kit::ButtonSize::Large);
  close->onClick.Add(popup, &SFunctionUnlockMenu::Destroy);
  popup->closeButton = Appearing(close);

  // The starting list names the first icon and the close button. The other icons and the continue
  // button are reached through their own fields.
  popup->appearedObjects = {fanfare, popup->functionIcons.front(), popup->functionTitle, popup->closeButton};
  return popup;
}

Ref<SPopupMenu> BuildUserLevelUpPopup(Scene& scene) {
  auto [popup, body] = Announcement<SUserLevelUpNotificationPopup>(scene, "UserLevelUpPopup");
  const auto medal = Fanfare(Place(body, 480));
  // The star and its number are children of the fanfare, so they come in with it.
  popup->levelText =
      kit::Text(kit::Icon(medal, "icons/star_full", 440), {}, kit::kHuge, {.offset = {0, -kit::kGap}});
  const auto ribbon = kit::Ribbon(Place(body, 160), {});
  popup->title = ribbon.label;
  // Hidden but not wrapped in Appearing, because the strip is itself what goes into the list
  // below.
  popup->collectibleAppearance = kit::Hidden(BuildRewardStrip(Place(body, kit::kLargeTile), kit::kLargeTile));
  const auto claim = kit::Button(Place(body, 280), "Claim", Tone::Confirm, kit::ButtonSize::Large);
  claim->onClick.Add(popup, &SUserLevelUpNotificationPopup::StartClaimRewardAnimation);
  popup->appearedObjects = {Appearing(medal), Appearing(ribbon), popup->collectibleAppearance,
                            Appearing(claim)};

  // A reference, since the settings have to land in the popup's own controller and not in a copy.
  ResourceAnimationController& flight = popup->resourceAnimationController;
  flight.collectibleEffectController = BuildIconSpawner(popup);
  // Hiding the button at the start keeps a second tap from claiming again while the icons fly.
  flight.OnAnimationStart.Add(claim, [claim] { claim->SetVisible(false); });
  flight.OnAnimationEnded.Add(popup, &SUserLevelUpNotificationPopup::Destroy);
  return popup;
}

}  // namespace quarnix
