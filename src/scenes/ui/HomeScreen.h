#pragma once

#include <array>

#include "data/config/ProgressionTypes.h"
#include "scenes/kit/Buttons.h"

namespace quarnix {

class SGameStartUI;

/// The shell of the home screen, with the places where features put their pages and hang their badges.
struct HomeScreen {
  struct Tab {
    /// The state of the tab machine. It fills the screen between the two bars.
    Ref<Widget> page;
    /// In the bottom bar.
    kit::ButtonParts button;
  };

  Ref<SGameStartUI> ui;
  std::array<Tab, 5> tabs;

  // The top bar.
  Ref<Widget> levelBar;
  kit::Plate energy, tickets, gems, coins;

  // The main page, from the top down.
  /// A row for the pass's bar.
  Ref<Widget> banner;
  /// All the room between the banner and the play button. The side columns lie over its upper corners.
  Ref<Widget> stage;
  Ref<Widget> leftColumn, rightColumn;
  /// These open their popups through the home screen's actions.
  kit::ButtonParts dailyRewardButton, dailyQuestButton, limitedOfferButton, piggyBankButton,
      offlineEarningButton, settingButton, chapterChestButton;
  /// Its price is the energy that a run costs.
  kit::ButtonParts playButton;
  /// The squares on either side of the play button. The left one holds the chapter chest.
  Ref<Widget> leftOfPlay, rightOfPlay;

  const Tab& TabOf(FunctionType function) const { return tabs.at(size_t(function)); }
};

HomeScreen BuildHomeScreen(Scene& scene);

}  // namespace quarnix
