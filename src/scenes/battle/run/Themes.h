/*
 * Declares the maker of the controller that holds the chapter themes.
 */
#pragma once

#include <memory>

namespace quarnix {

class ThemeController;

std::shared_ptr<ThemeController> MakeThemeController();

}  // namespace quarnix
