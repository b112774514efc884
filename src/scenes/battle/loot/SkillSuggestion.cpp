/*
 * Builds the popup that shows the held skills in two rows of boxes, with a scrolling list of
 * evolution formulas below. The code makes only the widgets and hands them to the attached menu
 * component. Icons, names and results stay blank here, since a formula is given no more than its
 * skill type.
 */
#include "scenes/battle/loot/SkillSuggestion.h"

#include "scenes/battle/loot/SkillPieces.h"
#include "scenes/kit/Kit.h"
#include "skills/controller/SkillDataController.h"
#include "skills/level_up/SStarBoxContainer.h"
#include "skills/suggestion/SSkillSuggestionMenu.h"

namespace quarnix {
namespace {

Ref<SSkillSuggestionBox> AddSkillBox(kit::Parent parent) {
  const kit::Plate tile = kit::Tile(parent, kit::Tone::Muted, kit::kSmallTile);
  const auto box = kit::Attach<SSkillSuggestionBox>(tile);
  box->skillBackground = tile;
  box->skillIcon = tile.icon;
  box->starBoxContainer = kit::Pin(AddStarBox(tile, 25), Anchor::Bottom, {0, -4});
  box->blackMask = kit::Veil(tile, {});
  return box;
}

std::vector<Ref<SSkillSuggestionBox>> AddHeldRow(kit::Parent parent) {
  const auto row = kit::Row(parent);
  std::vector<Ref<SSkillSuggestionBox>> boxes;
  for (int i = 0; i < SkillDataController::kMaxSkillsPerKind; ++i) {
    // The box is hidden but the slot around it is not, so the row keeps its full width however few
    // skills are held.
    boxes.push_back(kit::Hidden(AddSkillBox(kit::Slot(row, kit::kSmallTile))));
  }
  return boxes;
}

// Lays out one line that reads as skill1 + skill2, an arrow, then result. `type` is the active
// skill that the line belongs to.
Ref<SSkillSuggestionFormula> AddFormula(kit::Parent list, SkillType type) {
  const auto card = kit::AsRow(kit::Card(list));
  const auto formula = kit::Attach<SSkillSuggestionFormula>(card);
  formula->activeSkilltype = type;
  formula->skillName = kit::Paragraph(card, {}, kit::kStrong.Left());
  formula->skill1 = AddSkillBox(card);
  kit::Text(card, "+", kit::kHeading);
  formula->skill2 = AddSkillBox(card);
  kit::Icon(card, "icons/arrow_right", kit::kTinyIcon);
  formula->result = AddSkillBox(card);
  return formula;
}

}  // namespace

Ref<SPopupMenu> BuildSkillSuggestionPopup(Scene& scene) {
  const auto [popup, body] = kit::Popup<SSkillSuggestionPopup>(scene, "Skills", {.tall = true});
  const auto menu = kit::Attach<SSkillSuggestionMenu>(body);
  menu->activeSkillBoxes = AddHeldRow(body);
  menu->passiveSkillBoxes = AddHeldRow(body);
  kit::Section(body, "Evolutions");
  const auto list = kit::ScrollList(kit::Well(body, kFillParent));
  for (const SkillType type : kSkillTypes) {
    // Passive skills get no line of their own, and neither does BlackDrone.
    if (!IsActiveSkill(type) || type == SkillType::BlackDrone) continue;
    menu->formulas.push_back(AddFormula(list->Content(), type));
  }
  return popup;
}

}  // namespace quarnix
