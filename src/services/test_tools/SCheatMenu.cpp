/*
 * Turns the testers' taps into game events, messages, saved balances and the switches of the
 * shared `Cheat` object. The switches live outside the menu, so each new menu fills its widgets
 * from them. The menu also notes the time scale on creation and, if time still stands when its
 * closing animation ends, puts that scale back.
 */
#include "services/test_tools/SCheatMenu.h"

#include "core/BehaviourUtility.h"
#include "core/GameEvent.h"
#include "core/MessageManager.h"
#include "core/SGameInstance.h"
#include "data/SDataController.h"
#include "data/save/GameData.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/NumberField.h"
#include "progression/challenge/SDailyChallenge.h"
#include "services/test_tools/Cheat.h"

namespace quarnix {
namespace {

constexpr float kBossDamage = 50;

Cheat& Switches() { return *ServiceAccess::GameInstance().cheat; }

}  // namespace

void SCheatMenu::FinishChapter() {
  // The event goes out before the menu starts to close, so its listeners may set time running
  // first. `OnDestroyAnimationEnd` then leaves the scale alone.
  Events().OnChapterFinishByCheat();
  DestroyWithAnimation();
}

void SCheatMenu::LoseChapter() {
  GetMessageManager().SendMessage({YuxoMessageType::OnPlayerDie});
  DestroyWithAnimation();
}

void SCheatMenu::DamageBoss() { Events().OnDamageBossCheatTriggered(kBossDamage); }

void SCheatMenu::ToggleExpCheat() { Switches().enableExpCheat = expCheatToggle->IsOn(); }
void SCheatMenu::ChangeExpCheatValue() { Switches().expAmount = expInput->Value(); }
void SCheatMenu::ToogleUserExpCheat() { Switches().enableUserExpCheat = userExpCheatToggle->IsOn(); }
void SCheatMenu::ChangeUserExpCheatValue() { Switches().userExpAmount = userExpInput->Value(); }
void SCheatMenu::TogglePlayerImmortalCheat() {
  Switches().enablePlayerImmortal = playerImmortalToggle->IsOn();
}
void SCheatMenu::TogglePiggyBankSale() { Switches().enablePiggyBankSale = piggybankToggle->IsOn(); }

void SCheatMenu::OnCreated() {
  SPopupMenu::OnCreated();
  // Taken before the menu stops the game.
  timeScaleFound_ = static_cast<int>(GetTime().Scale());
  // Shows the switches as an earlier menu left them, rather than the defaults of the prefab.
  const Cheat& cheat = Switches();
  expCheatToggle->SetOn(cheat.enableExpCheat);
  userExpCheatToggle->SetOn(cheat.enableUserExpCheat);
  playerImmortalToggle->SetOn(cheat.enablePlayerImmortal);
  piggybankToggle->SetOn(cheat.enablePiggyBankSale);
  expInput->SetValue(cheat.expAmount);
  userExpInput->SetValue(cheat.userExpAmount);
}

void SCheatMenu::OnDestroyAnimationEnd() {
  // Time that stood before the menu (a run that waits for its first touch, a pause, a popup) is not the
  // menu's to start. A finish or a loss from the menu has set it running already.
  if (GetTime().Scale() == 0) BehaviourUtility::SetTimeScale(*this, timeScaleFound_);
  SPopupMenu::OnDestroyAnimationEnd();
}

void SCheatMenu::Add(CollectibleType currency, int amount) {
  // A reference into the player's data, so the assignment below changes the balance itself. The
  // save and the event must come after it.
  int& balance = DataController().GetCollectibleByType(currency).amount;
  balance = AddedToBalance(balance, amount);
  DataController().SaveData();
  Events().OnUpdateCollectible();
}

// Place 0 holds the buff and stores the choice as it is. The challenge places multiply it, so a
// choice of 3 becomes 3 times `kCounterpartFactor`.
void SCheatMenu::SetCard(std::size_t place, std::string_view logPrefix, int choice) {
  Log("{}{}", logPrefix, choice);
  std::vector<TypeChallenge>& cards = DataController().GetGameData().challengesDaily;
  // The write below does not check its index, so a list that is too short is generated first.
  if (cards.size() < SDailyChallenge::kCards) SDailyChallenge::GenerateChallenge(SDailyChallenge::kCards);
  cards[place] = TypeChallenge{place == 0 ? choice : choice * SDailyChallenge::kCounterpartFactor};
  DataController().SaveData();
}

}  // namespace quarnix
