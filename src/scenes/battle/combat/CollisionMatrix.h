#pragma once

namespace quarnix {

class Physics;

/// Tells the physics which of the game's layers meet.
void SetCollisionMatrix(Physics& physics);

}  // namespace quarnix
