#pragma once

#include <vector>

#include "ui/popup/SPopupMenu.h"

namespace quarnix {

class Image;
class SUIMask;
class Skill;

/// One of the run's skills, with a star for each of its levels.
class SSkillSlot : public BehaviourCore {
 public:
  Ref<SceneObject> starBox, evolutionStarBox;
  Ref<Image> skillIcon;
  std::vector<Ref<Image>> starIcon;

  /// A skill that another has absorbed leaves the slot empty.
  void DisplaySkill(const Skill& skill);
  void DisplayEmpty();

 private:
  void ShowStars(int level);
};

/// Shows the run's skills while time stands, switches the sound, and lets the player leave the run.
class SPauseMenu : public SPopupMenu {
 public:
  std::vector<Ref<SSkillSlot>> activeSkillSlots, passiveSkillSlots;
  Ref<Image> soundImage;
  Ref<SUIMask> uIMask;

  void Resume();
  /// Closes the iris on the run, which is given up without a result.
  void Leave();
  void OnClickSoundButton();

 private:
  void OnEnabled() override;
  void OnFirstFrame() override;

  void FillSlots();
  void UpdateSoundColor();
  void Exit();
};

}  // namespace quarnix
