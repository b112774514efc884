#pragma once

namespace quarnix {

/// Which resources suffice for an upgrade. A piece is a blueprint.
struct ResourceCondition {
  bool enoughCoin = false;
  bool enoughGem = false;
  bool enoughTicket = false;
  bool enoughPiece = false;
};

}  // namespace quarnix
