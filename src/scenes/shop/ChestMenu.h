#pragma once

#include "scenes/kit/Buttons.h"

namespace quarnix {

class SGatchaChestMenu;

struct ChestMenu {
  Ref<SGatchaChestMenu> menu;
  /// It is bound to nothing yet.
  Ref<Button> exit;
};

/// The popup in which a shop chest opens, switched off until it is displayed.
ChestMenu BuildChestMenu(kit::Parent parent);

}  // namespace quarnix
