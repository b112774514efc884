/*
 * Opens a tooltip for a blueprint counter, with texts chosen by kind and category, and keeps to
 * one open tooltip among the invokers of a scene. They share an event through the scene: whoever
 * opens a tooltip announces itself, and the others close theirs. A press on the hero menu closes
 * them too.
 */
#include "equipment/tiles/BlueprintTooltip.h"

#include <fmt/core.h>

#include "core/GameEvent.h"
#include "data/SDataFactory.h"
#include "data/reward/Equipment.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Label.h"
#include "equipment/tiles/SEquipment.h"
#include "ui/effects/InterfaceEffects.h"

namespace quarnix {
namespace {

struct Tooltips {
  Event<SBlueprintTooltipInvoker&> InvokeDisplay;
};

std::string HexOf(Color color) {
  std::string digits;
  // Each part from 0 to 1 becomes two hex digits, so 0.5 gives 127.5, rounded to 128, or 80. Alpha
  // comes last.
  for (const float part : {color.r, color.g, color.b, color.a})
    digits += fmt::format("{:02X}", std::lround(part * 255));
  return digits;
}

}  // namespace

void SBlueprintTooltip::SetContent(BlueprintTipType kind, EquipmentCategory category, int tier) {
  std::vector<std::string> texts = DataFactory().GetBlueprintTips(kind, category);
  // Makes both indexes below valid however many texts came back; a missing one is left empty.
  texts.resize(2);
  if (kind == BlueprintTipType::Material) {
    texts[0] = fmt::format("<COLOR=#{}>{}</color> {}", HexOf(tier == kEpicTier ? epicColor : legenColor),
                           Equipment::GetEquipmentRarity(tier), texts[0]);
  }
  SetContent(texts[0], texts[1]);
}

void SBlueprintTooltip::SetContent(std::string_view titleText, std::string_view descriptionText) {
  title->SetText(titleText);
  description->SetText(descriptionText);
}

void SBlueprintTooltipInvoker::OnCreated() {
  GetScene().Shared<Tooltips>().InvokeDisplay.Add(this, &SBlueprintTooltipInvoker::CheckTooltip);
  Events().OnHeroStateMenuPointerDown.Add(this, &SBlueprintTooltipInvoker::DestroyTooltip);
}

void SBlueprintTooltipInvoker::DisplayTooltip() {
  DestroyTooltip();
  const Equipment& counter = *equipmentBlueprint->equipment;
  tooltipInstance_ = Instantiate(GetPrefab(), {.parent = &Object()});
  tooltipInstance_->SetContent(blueprintTipType, counter.category, counter.tier);
  tooltipInstance_->Display();
  // The event reaches this invoker as well, so CheckTooltip has to tell the opener apart, or the
  // new tooltip would close at once.
  GetScene().Shared<Tooltips>().InvokeDisplay(*this);
}

void SBlueprintTooltipInvoker::DestroyTooltip() {
  if (tooltipInstance_) tooltipInstance_->Destroy();
}

void SBlueprintTooltipInvoker::CheckTooltip(SBlueprintTooltipInvoker& opener) {
  if (&opener != this) DestroyTooltip();
}

const Template<SBlueprintTooltip>& SBlueprintTooltipInvoker::GetPrefab() const {
  const int columns = Object().GetInParents<SGridLayoutAutoScale>()->columnCount;
  // With four columns, places 0 and 4 get the left prefab, 3 and 7 the right one, and those
  // between the centre one. A single column counts as left.
  const int column = Object().SiblingIndex() % columns;
  if (column == 0) return tooltipLeftPrefab;
  return column == columns - 1 ? tooltipRightPrefab : tooltipCenterPrefab;
}

}  // namespace quarnix
