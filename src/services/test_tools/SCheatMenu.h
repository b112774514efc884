#pragma once

#include <string_view>

#include "data/config/CollectibleType.h"
#include "ui/popup/SPopupMenu.h"

namespace quarnix {

class NumberField;
class Toggle;

/// The testers' menu. The game stands still while it is open.
class SCheatMenu : public SPopupMenu {
 public:
  /// The buttons that make sense only in a run.
  Ref<SceneObject> ingameButton;
  Ref<Toggle> expCheatToggle, userExpCheatToggle, playerImmortalToggle, piggybankToggle;
  Ref<NumberField> expInput, userExpInput;

  void AddCoin() { Add(CollectibleType::Coin, 1000); }
  void AddGem() { Add(CollectibleType::Gem, 1000); }
  void AddTicket() { Add(CollectibleType::Ticket, 100); }

  void ActiveFinishChapterCheat(bool active) { ingameButton->SetActive(active); }
  void FinishChapter();
  void LoseChapter();
  void DamageBoss();

  void ToggleExpCheat();
  void ChangeExpCheatValue();
  void ToogleUserExpCheat();
  void ChangeUserExpCheatValue();
  void TogglePlayerImmortalCheat();
  void TogglePiggyBankSale();

  /// These replace one of the day's challenge cards.
  void DropDownBuff(int choice) { SetCard(0, "id buff : ", choice); }
  void DropDownChallenge1(int choice) { SetCard(1, "id Challenge1 : ", choice); }
  void DropDownChallenge2(int choice) { SetCard(2, "id Challenge2 : ", choice); }
  void DropDownChallenge3(int choice) { SetCard(3, "id Challenge3 : ", choice); }

 private:
  void OnCreated() override;
  void OnDestroyAnimationEnd() override;

  void Add(CollectibleType currency, int amount);
  void SetCard(std::size_t place, std::string_view logPrefix, int choice);

  /// The time scale when the menu opened, which its closing gives back.
  int timeScaleFound_ = 1;
};

}  // namespace quarnix
