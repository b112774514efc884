/*
 * Puts together the full screen of a house ad and moves it by hand. Build picks a poster, creates
 * the widgets and keeps references to those that change; Advance then derives the countdown, the
 * bar and the positions from one elapsed time. The view does not close itself: its owner feeds it
 * time, asks HasEnded and listens to onCloseTapped.
 */
#include "host/ads/HouseAdView.h"

#include <fmt/core.h>

#include <array>
#include <cmath>

#include "engine/scene/Scene.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"

namespace quarnix {
namespace {

// A poster with fewer than five satellites would leave null names, which Build hands on to
// AddImage.
struct Poster {
  const char* headline;
  const char* tip;
  const char* star;
  std::array<const char*, 5> satellites;
};

constexpr Poster kPosters[] = {
    {"Evolve your skills!",
     "Max out a skill and take its partner to unlock its final form.",
     "hero/astronaut_large",
     {"skills/guardian_evolved", "skills/thunder_evolved", "skills/dagger_evolved", "skills/drill_evolved",
      "skills/boomerang_evolved"}},
    {"Hunt the bosses!",
     "Red marks on the ground show where the next blow will land.",
     "bosses/ember_dragon",
     {"aliens/gloop", "aliens/pincher", "aliens/jelly", "aliens/saucer", "aliens/chomper"}},
    {"Merge your gear!",
     "Matching items merge into a rarer one with a new battle effect.",
     "props/shop_chest_epic",
     {"items/gunslinger_heavy_3", "items/mars_helmet_3", "items/stargate_suit_3", "items/mars_boots_3",
      "items/stargate_gloves_3"}},
};

constexpr int kAboveEverything = 30000;
constexpr Color kSpace = Color::Hex(0x241A63), kWell = Color::Hex(0x0E0B26), kGold = Color::Hex(0xFFE066);
// The half-widths of an ellipse, not one radius: satellites swing 400 sideways and 380 up and
// down.
constexpr Vec2 kOrbit{400, 380};
constexpr float kOrbitDegreesPerSecond = 20, kRayDegreesPerSecond = 12;
constexpr float kBobHeight = 16, kBobsPerSecond = 0.5f;

}  // namespace

Ref<HouseAdView> HouseAdView::Build(Scene& scene, const Programme& programme) {
  // The count wraps over the table, so with three posters a count of 4 picks index 1. The unsigned
  // cast keeps the index in range for a negative count too.
  const Poster& poster = kPosters[std::size_t(programme.poster) % std::size(kPosters)];
  SceneObject& root = scene.Create("HouseAd");
  root.KeepAcrossScenes();
  AddCanvas(root, kAboveEverything);
  AddBackdrop(root, kSpace);
  auto view = root.Add<HouseAdView>();
  view->programme_ = programme;

  view->rays_ = AddImage(root, "effects/light_rays", {.size = Vec2(1800), .floating = true});
  view->rays_->SetColor(Color::Hex(0x9A3FE8).WithAlpha(0.8f));
  AddImage(root, "brand/logo", {.offset = {0, 630}, .size = {768, 240}});
  view->star_ = AddImage(root, poster.star, {.size = Vec2(560)});
  for (const char* picture : poster.satellites) {
    view->satellites_.push_back(AddImage(root, picture, {.size = Vec2(170)}));
  }
  AddLabel(root, poster.headline, {.size = 84, .color = kGold, .outline = 8, .shadow = 6},
           {.offset = {0, -580}});
  AddLabel(root, poster.tip, {.size = 44, .wrap = true}, {.offset = {0, -720}, .size = {880, kFit}});

  auto track = AddSolid(root, kWell, {.anchor = Anchor::Bottom, .size = {kFill, 24}});
  view->progress_ = AddSolid(track, kGold, {.anchor = Anchor::Left, .size = Vec2(kFill)});
  view->countdown_ =
      AddLabel(root, "", {.size = 44, .outline = 5}, {.anchor = Anchor::TopLeft, .margin = {40, 52}});

  auto close = AddImage(root, "icons/close", {.anchor = Anchor::TopRight, .size = Vec2(96), .margin = 32});
  close->Object().SetName("CloseAd");
  // The lambda looks the event up at the tap, so a handler that is added after Build has returned
  // still gets called.
  MakeButton(close)->onClick.Add(view, [view] { view->onCloseTapped(); });

  // Fills in the texts and positions before the first real step. This needs programme_ and the
  // satellites in place, and a length above zero, since Advance divides by it.
  view->Advance(0);
  return view;
}

void HouseAdView::Advance(float seconds) {
  // Stopping exactly at the length keeps the bar's share at 1 or less and lets HasEnded turn true.
  elapsed_ = std::min(elapsed_ + seconds, programme_.seconds);
  // Rounding up shows 3 while 2.1 seconds are left, and 0 not before the end.
  countdown_->SetText(fmt::format("{} in {} s", programme_.rewarded ? "Ad - reward" : "Ad - ends",
                                  std::ceil(programme_.seconds - elapsed_)));
  progress_->SetShare({elapsed_ / programme_.seconds, 1});
  rays_->Object().SetRoll(elapsed_ * kRayDegreesPerSecond);
  // Half a bob per second is 180 degrees, so the star is 16 units off after 0.5 s and back at 0
  // after 1 s.
  star_->SetOffset({0, kBobHeight * std::sin(Radians(360 * kBobsPerSecond * elapsed_))});

  float degrees = elapsed_ * kOrbitDegreesPerSecond;
  for (const Ref<Widget>& satellite : satellites_) {
    satellite->SetOffset(kOrbit * Vec2(std::sin(Radians(degrees)), std::cos(Radians(degrees))));
    // Five satellites stand 72 degrees apart: after 1 s the first is at 20 degrees, the second at
    // 92.
    degrees += 360 / float(satellites_.size());
  }
}

}  // namespace quarnix
