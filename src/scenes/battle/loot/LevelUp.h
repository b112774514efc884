#pragma once

#include <memory>

namespace quarnix {

class SkillController;

/// The skill controller of a run, with its menu and the templates of all skills.
std::shared_ptr<SkillController> MakeSkillController();

}  // namespace quarnix
