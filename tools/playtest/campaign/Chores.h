#pragma once

namespace quarnix {

class Menus;
class Playtest;

/// What a player does between two runs: claims the rewards, opens chests, merges, wears the best items, and
/// spends the coins on talents and levels.
void DoChores(Playtest& game, Menus& menus);

}  // namespace quarnix
