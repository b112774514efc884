/*
 * Steers the menus by button names alone: a name is looked up among the buttons that can be tapped
 * now, and the tap goes to the point found. Each tap is followed by a short wait, so the next look
 * sees the screen's answer. GoHome repeats this until the home screen stays at rest, and Open
 * builds on it, so a screen can be opened from wherever the last one was left.
 */
#include "playtest/campaign/Menus.h"

#include <fmt/ranges.h>

#include "engine/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Inspection.h"
#include "playtest/Playtest.h"

namespace quarnix {
namespace {

constexpr double kGlance = 0.5;
/// The screen is at rest when this many glances in a row find nothing to do.
constexpr int kQuietGlances = 4;
// Bounds the search for a way home, so that a popup that keeps coming back ends in an error and
// not in an endless loop.
constexpr int kMostTaps = 200, kMostScrolls = 8;
constexpr Vec2 kScroll{0, 700};

constexpr std::string_view kRewardButtons[] = {"SkipItems", "TakeItems", "NextItem", "Continue"};
constexpr std::string_view kWaysOnward[] = {"TutorialTarget", "GuideContinue", "Claim",
                                            "Close",          "Back",          "Give up"};
constexpr std::string_view kPrizes[] = {"Day1",    "Day2",    "Day3",    "Day4",    "Day5",    "Day6",
                                        "Day7",    "Chest2",  "Chest4",  "Chest6",  "Chest8",  "Chest10",
                                        "Chest20", "Chest40", "Chest60", "Chest80", "Chest100"};

/// "Parent/Name" is a button right inside that parent, or deeper.
bool IsCalled(const SceneObject& object, std::string_view name) {
  // Without a slash, find gives npos, and npos + 1 wraps to 0, so the whole name is compared.
  const std::size_t slash = name.find('/');
  if (object.Name() != name.substr(slash + 1)) return false;
  for (const SceneObject* above = &object; above; above = above->Parent()) {
    if (slash == name.npos || above->Name() == name.substr(0, slash)) return true;
  }
  return false;
}

std::optional<Vec2> PointOf(std::string_view name) {
  for (const Tappable& button : Tappables()) {
    if (IsCalled(*button.object, name)) return button.point;
  }
  return std::nullopt;
}

}  // namespace

bool Menus::TryTap(std::string_view name) {
  const std::optional<Vec2> point = PointOf(name);
  if (!point) return false;
  game_.TapAt(*point);
  game_.Wait(kGlance);
  return true;
}

bool Menus::TryTapFirstOf(std::span<const std::string_view> names) {
  // Stops at the first name that could be tapped, so the order of the list is the order of
  // preference.
  return std::ranges::any_of(names, [this](std::string_view name) { return TryTap(name); });
}

void Menus::GoHome() {
  for (int taps = 0, quiet = 0; quiet < kQuietGlances; ++taps) {
    if (taps == kMostTaps) Fatal("found no way home among {}", Screen::Buttons());
    if (TryTapFirstOf(kRewardButtons) || TryTapFirstOf(kWaysOnward)) {
      // Any tap starts the count again, as it may bring up another popup. Four quiet glances of
      // half a second make two seconds of rest.
      quiet = 0;
    } else if (PointOf("PlayButton")) {
      game_.Wait(kGlance);
      ++quiet;
    } else if (!TryTap("MainTab")) {
      game_.Wait(kGlance);
    }
  }
}

bool Menus::Open(std::string_view button) {
  GoHome();
  // The play button still within reach means that the tap led nowhere.
  return TryTap(button) && !PointOf("PlayButton");
}

void Menus::ClaimRewards() {
  // A claim button may stay when it has nothing left to give.
  for (std::string before; before != game_.SaveJson();) {
    // The save is compared before and after a tap: an unchanged save means that nothing was given,
    // and the loop ends. The empty string lets the first round in.
    before = game_.SaveJson();
    if (TryTap("Claim")) TakeRewards();
  }
  for (const std::string_view prize : kPrizes) {
    if (TryTap(prize)) TakeRewards();
  }
}

void Menus::TakeRewards() {
  for (int quiet = 0; quiet < kQuietGlances;) {
    // Rewards may appear one after another with pauses between them, so a single glance without a
    // button is not yet the end.
    quiet = TryTapFirstOf(kRewardButtons) ? 0 : quiet + 1;
    game_.Wait(kGlance);
  }
}

bool Menus::ScrollTo(std::string_view list, std::string_view button) {
  // Drags up to eight times one way and then up to eight times back, and stops dragging as soon as
  // the button is within reach.
  for (const float direction : {-1.0f, 1.0f}) {
    for (int scrolls = 0; scrolls < kMostScrolls && !PointOf(button); ++scrolls)
      game_.Drag(list, kScroll * direction);
  }
  return PointOf(button).has_value();
}

}  // namespace quarnix
