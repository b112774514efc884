/*
 * Serves the tutorials with pointing targets, with a way into the popup queue, and with the result
 * of the last run. Controls register under a key, and hands ask for that key later. Tutorials are
 * created inactive and wait in the queue for their turn.
 */
#include "progression/tutorial/TutorialController.h"

#include "data/SDataController.h"
#include "data/save/ProgressionData.h"
#include "engine/scene/Application.h"
#include "engine/scene/Scene.h"
#include "ui/popup/SPopupMenuManager.h"

namespace quarnix {
namespace {

struct LastResult {
  bool loseGame = false;
};

}  // namespace

bool TutorialController::LoseGame() { return App().Shared<LastResult>().loseGame; }
// The flag lives with the application and not in a controller, and it reads false until it is
// first set.
void TutorialController::SetLoseGame(bool isLost) { App().Shared<LastResult>().loseGame = isLost; }

void TutorialController::AddHandPointTransform(TutorialHandPointTransform key, SceneObject& target) {
  // A new key yields an empty reference here, so the test below covers both a first registration
  // and a dying target.
  Ref<SceneObject>& known = handPointDictionary_[key];
  if (!known || known->IsBeingDestroyed()) known = target;
}

SceneObject* TutorialController::GetHandPointTransform(TutorialHandPointTransform key) const {
  const auto found = handPointDictionary_.find(key);
  return found == handPointDictionary_.end() ? nullptr : found->second.Get();
}

// A negative index means that no talent is bought. Otherwise the && stops before Queue, so no
// popup is created and the result is false.
bool TutorialController::AddTalentTutorial(Callback<> onShown) {
  // A save that announces the talents again, such as one without the announcement's mark, may have bought
  // them.
  return DataController().GetTalentData().lastestAvailableTalentIndex < 0 &&
         Queue(talentTutorial, std::move(onShown));
}

bool TutorialController::Queue(const Template<SPopupMenu>& tutorial, Callback<> onShown) {
  PopupMenuManager().AddPopupToQueue(Instantiate(tutorial, {.inactive = true}), std::move(onShown));
  return true;
}

}  // namespace quarnix
