/*
 * Fills the pause screen's skill slots and handles its ways out. The slots are blanked on enabling
 * and filled on the first frame from the equipped skills. Resume closes the popup and reports that
 * after a delay, while Leave just starts the mask's closing animation, whose end calls Exit to
 * save and load the main scene. The mute state is read from the sound controller when needed, not
 * kept here.
 */
#include "battle/screens/SPauseMenu.h"

#include "core/MessageManager.h"
#include "core/SGameInstance.h"
#include "core/sound/SSoundController.h"
#include "data/SDataController.h"
#include "data/SDataFactory.h"
#include "data/icons/IconManager.h"
#include "engine/widgets/Image.h"
#include "skills/Skill.h"
#include "skills/controller/SkillDataController.h"
#include "skills/level_up/SEquipingSkillIcon.h"
#include "ui/SUIMask.h"

namespace quarnix {
namespace {

constexpr Color kMuted{0.5f, 0.5f, 0.5f, 1};
constexpr float kLeaveSeconds = 0.9f;

bool IsAllMuted() {
  const SSoundController& sound = ServiceAccess::SoundController();
  return sound.SFXMute() && sound.BackgroundMusicMute();
}

}  // namespace

void SSkillSlot::DisplaySkill(const Skill& skill) {
  if (skill.isHidden) return DisplayEmpty();
  const SkillType type = skill.skillType;
  // A level past the type's last one marks an evolved skill: with 5 levels, level 5 still shows
  // the plain star box and level 6 the evolution one.
  const bool isEvolved = skill.level > SDataFactory::GetNumberOfLevels(type);
  starBox->SetActive(!isEvolved);
  evolutionStarBox->SetActive(isEvolved);
  skillIcon->SetPicture(SkillIconOf(type, isEvolved));
  skillIcon->SetVisible(true);
  ShowStars(skill.level);
}

void SSkillSlot::DisplayEmpty() {
  skillIcon->SetVisible(false);
  ShowStars(0);
}

void SSkillSlot::ShowStars(int level) {
  const IconManager& icons = *GameInstance().iconManager;
  // Level 3 turns stars 0, 1 and 2 yellow and the rest black; level 0 turns them all black.
  for (int i = 0; const Ref<Image>& star : starIcon)
    star->SetPicture(i++ < level ? icons.yellowStar : icons.blackStar);
}

void SPauseMenu::OnEnabled() {
  for (const Ref<SSkillSlot>& slot : activeSkillSlots) slot->DisplayEmpty();
  for (const Ref<SSkillSlot>& slot : passiveSkillSlots) slot->DisplayEmpty();
  UpdateSoundColor();
}

void SPauseMenu::OnFirstFrame() {
  uIMask->OnCloseAnimationEnd = {this, &SPauseMenu::Exit};
  FillSlots();
}

void SPauseMenu::FillSlots() {
  auto active = activeSkillSlots.begin(), passive = passiveSkillSlots.begin();
  for (const std::shared_ptr<Skill>& skill : GameInstance().skillDataController->GetAllEquipedSkills()) {
    if (SDataFactory::CheckActiveSkill(skill->skillType) && active != activeSkillSlots.end()) {
      (*active++)->DisplaySkill(*skill);
    } else if (passive != passiveSkillSlots.end()) {
      (*passive++)->DisplaySkill(*skill);
    }
  }
}

void SPauseMenu::Resume() {
  DestroyWithAnimation();
  // Real time, because the game clock stands still during the pause and a delay in game time would
  // not run out.
  GetMessageManager().SendMessageWithDelayRealTime({YuxoMessageType::OnPauseMenuDestroyed}, kPopSeconds);
}

void SPauseMenu::Leave() { uIMask->TriggerCloseAnimation(kLeaveSeconds); }

void SPauseMenu::OnClickSoundButton() {
  // With just one of the two channels muted this mutes both; the next press then unmutes both.
  const bool mute = !IsAllMuted();
  SoundController().MuteSFX(mute);
  SoundController().MuteBackGroundMusic(mute);
  UpdateSoundColor();
}

void SPauseMenu::UpdateSoundColor() { soundImage->SetColor(IsAllMuted() ? kMuted : kWhite); }

void SPauseMenu::Exit() {
  SGameInstance::SetStartWithTrial(false);
  SGameInstance::SetIsGameStateDataSaved(false);
  DataController().SaveData();
  App().LoadScene("Main");
}

}  // namespace quarnix
