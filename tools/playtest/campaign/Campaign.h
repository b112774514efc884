#pragma once

#include <iosfwd>

namespace quarnix {

class Playtest;

/// Plays as someone who sits down with the game every morning and evening, spends what it has earned, and
/// plays its latest chapter until it loses or runs out of energy. It watches no ad and buys no product.
/// Writes a JSON line for each run and a last one for the whole.
void PlayCampaign(Playtest& game, std::ostream& out);

}  // namespace quarnix
