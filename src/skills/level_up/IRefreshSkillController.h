#pragma once

namespace quarnix {

class SLevelupMenu;

class IRefreshSkillController {
 public:
  /// Gives the menu an offer without the skills that it shows now.
  virtual void RefreshSkill(SLevelupMenu& menu) = 0;

 protected:
  ~IRefreshSkillController() = default;
};

}  // namespace quarnix
