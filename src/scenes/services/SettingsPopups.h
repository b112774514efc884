#pragma once

namespace quarnix {

class SGameInstance;

/// Gives the root its settings and rate-us controllers, with their popups.
void AddSettingsAndRating(SGameInstance& game);

}  // namespace quarnix
