#include "progression/TaskBox.h"

#include "data/SDataController.h"
#include "data/save/GameData.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"

namespace quarnix {

void TaskBox::SetValueSlider(int max, int value) {
  questProgress->SetMaxValue(float(max));
  questProgress->SetValue(float(value));
  numberProgress->SetText(fmt::format("{}/{}", value, max));
}

void TaskBox::LoadButtonState() {
  // The shortcuts would lead a new player into tabs that the tutorials have yet to introduce.
  const bool knowsTheWay =
      DataController().GetGameData().tutorialData.GetTutorialOfType(TutorialType::Equipment);
  claimButton->SetVisible(lockState == LockState::Available);
  gotoButton->SetVisible(lockState == LockState::NotAvailableYet && knowsTheWay);
}

}  // namespace quarnix
