#pragma once

#include <string_view>

#include "data/config/EquipmentType.h"
#include "engine/math/Math.h"
#include "engine/scene/Template.h"
#include "ui/SGameUI.h"

namespace quarnix {

class Label;
class SEquipmentBluePrint;

/// A bubble that says what something is for.
class SBlueprintTooltip : public SAnimAppearance {
 public:
  Ref<Label> title, description;
  /// Of the rarity that precedes a material's title.
  Color epicColor, legenColor;

  void SetContent(BlueprintTipType kind, EquipmentCategory category, int tier);
  void SetContent(std::string_view titleText, std::string_view descriptionText);
};

/// Opens the tooltip of a blueprint or material tile. At most one is open on the screen.
class SBlueprintTooltipInvoker : public BehaviourCore {
 public:
  BlueprintTipType blueprintTipType = BlueprintTipType::Blueprint;
  /// The outer columns have tooltips that lean inwards.
  Template<SBlueprintTooltip> tooltipCenterPrefab, tooltipLeftPrefab, tooltipRightPrefab;
  Ref<SEquipmentBluePrint> equipmentBlueprint;

  void DisplayTooltip();
  void DestroyTooltip();

 private:
  void OnCreated() override;

  void CheckTooltip(SBlueprintTooltipInvoker& opener);
  const Template<SBlueprintTooltip>& GetPrefab() const;

  Ref<SBlueprintTooltip> tooltipInstance_;
};

}  // namespace quarnix
