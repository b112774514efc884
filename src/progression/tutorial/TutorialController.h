#pragma once

#include <map>

#include "core/ClassInstanceCore.h"
#include "engine/scene/Template.h"

namespace quarnix {

class SPopupMenu;
class SceneObject;

/// What a tutorial's hand can point at.
enum class TutorialHandPointTransform {
  FirstTalent,
  EpicChestKey,
  NormalChestKey,
  TalentUpgradeButton,
  FirstEquipment,
  EquipButton,
  TalentState,
};

/// Queues the home screen's tutorials, and keeps the controls that their hands point at.
class TutorialController : public ClassInstanceCore {
 public:
  Template<SPopupMenu> talentTutorial, shopTutorial, equipmentTutorial, trialTutorial;

  /// Whether the run that has just ended was lost. It outlasts the scene.
  static bool LoseGame();
  static void SetLoseGame(bool isLost);

  void Init() { handPointDictionary_.clear(); }

  /// A key keeps its first target for as long as that lives.
  void AddHandPointTransform(TutorialHandPointTransform key, SceneObject& target);
  /// Null while nothing is registered.
  SceneObject* GetHandPointTransform(TutorialHandPointTransform key) const;

  /// Each tells whether it queued its tutorial, and `onShown` comes as that shows.
  /// Only while no talent is bought, since it asks for the first.
  bool AddTalentTutorial(Callback<> onShown = nullptr);
  bool AddShopTutorial(Callback<> onShown = nullptr) { return Queue(shopTutorial, std::move(onShown)); }
  bool AddEquipmentTutorial(Callback<> onShown = nullptr) {
    return Queue(equipmentTutorial, std::move(onShown));
  }
  bool AddTrialTutorial(Callback<> onShown = nullptr) { return Queue(trialTutorial, std::move(onShown)); }

 private:
  static bool Queue(const Template<SPopupMenu>& tutorial, Callback<> onShown);

  std::map<TutorialHandPointTransform, Ref<SceneObject>> handPointDictionary_;
};

}  // namespace quarnix
