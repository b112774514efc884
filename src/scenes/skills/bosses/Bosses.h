#pragma once

#include <vector>

#include "engine/scene/Template.h"

namespace quarnix {

class SNewBoss;

/// In the order of the numbers by which the chapters' timelines call them.
std::vector<Template<SNewBoss>> BossTemplates();

}  // namespace quarnix
