#pragma once

#include <vector>

#include "core/BehaviourCore.h"
#include "equipment/upgrade/ResourceCondition.h"
#include "progression/badges/SRedNotifier.h"
#include "progression/talents/STalentCell.h"

namespace quarnix {

class STalentTooltip;

/// The Talent tab: one column of slots that are bought in order, from the bottom up.
class STalentState : public BehaviourCore {
 public:
  Ref<STalentScrollView> scrollView;
  /// It scrolls with the rows.
  Ref<SceneObject> tooltipZone;
  /// Rises behind the rows up to the last bought one.
  Ref<Widget> backgroundProgress;
  Template<STalentTooltip> talentTooltip;

  /// Both test only the price, and do nothing when it cannot be paid.
  void UpgradeTalent(int talentIndex);
  void UpgradeSpecial(int talentIndex);
  static ResourceCondition GetTalentUpgradableCondition(int talentIndex);
  static ResourceCondition GetTalentSpecialUpgradableCondition(int talentIndex);

  void InstantiateToolTip(SceneObject& talentRect, SceneObject& cellRect, int talentIndex, bool isSpecial);
  void DestroyTooltip();
  /// Unlocks the slots of the account level, and fills the column.
  void UpdateTalentDisplay();
  void OnEveryTalentCellCreated(ListCell& cell) { cellList_.push_back(cell); }

 private:
  void OnCreated() override;
  void OnFirstFrame() override;
  void UpdateRows();
  /// The row of the last slot bought, within the table in force, or -1.
  static int LastBoughtRow();
  /// Scrolls a row near the top down far enough for its tooltip to show.
  void MakeRoomAbove(SceneObject& cellRect);
  void CountUpgrade() const;

  Ref<STalentTooltip> tooltipInstance_;
  std::vector<Ref<ListCell>> cellList_;
};

/// The Talent tab's dot, which is lit while a talent can be bought.
class STalentRedNotifier : public SRedNotifier {
 public:
  void CheckConditions() override;

 private:
  void OnCreated() override;
};

}  // namespace quarnix
