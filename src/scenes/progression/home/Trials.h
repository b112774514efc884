/*
 * Declares the builder that fills the home screen's trial page.
 */
#pragma once

namespace quarnix {

class IconManager;
struct HomeScreen;

void BuildTrialPage(const HomeScreen& home, const IconManager& icons);

}  // namespace quarnix
