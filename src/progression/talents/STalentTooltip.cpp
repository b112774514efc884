/*
 * Shows the tapped talent's details in a bubble and asks for its purchase. The owner first names
 * the objects to follow, then the talent, then displays the bubble, which places itself anew after
 * each frame. The button does not pay by itself: it raises the upgrade event for the normal or
 * special kind and closes the bubble.
 */
#include "progression/talents/STalentTooltip.h"

#include "core/GameEvent.h"
#include "core/SGameInstance.h"
#include "data/SDataFactory.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "progression/tutorial/TutorialController.h"

namespace quarnix {

void STalentTooltip::OnCreated() {
  Events().OnTalentTooltipClicked.Set(this, &STalentTooltip::OnUpgradeTalent);
  GameInstance().tutorialController->AddHandPointTransform(TutorialHandPointTransform::TalentUpgradeButton,
                                                           upgradeButton->Object());
}

void STalentTooltip::SetFocusObject(SceneObject& talentRect, SceneObject& cellRect) {
  talentRect_ = talentRect;
  cellRect_ = cellRect;
}

// Follows the row while the list scrolls, sideways from the talent and upwards from its row. A
// talent at x -150 in a row at y 300 puts the bubble at (-150, 500).
void STalentTooltip::OnAfterFrame() {
  if (!talentRect_) return;
  Widget::Of(Object()).SetOffset(
      {Widget::Of(*talentRect_).Offset().x, Widget::Of(*cellRect_).Offset().y + kHeightOverRow});
}

void STalentTooltip::SetTalent(int talentIndex, bool isSpecial) {
  talent_ = TalentItemData(talentIndex);
  isSpecial_ = isSpecial;
  const SDataFactory& tables = DataFactory();
  talentName->SetText(isSpecial ? NameOf(talent_.SpecialType()) : NameOf(talent_.Type()));
  Describe(isSpecial ? tables.GetSpecialTalentDescription(talent_.SpecialType())
                     : tables.GetTalentDescription(talent_.Type()));
  power->SetVisible(!isSpecial);
  power->SetText(fmt::format("+{}", tables.GetTalentPower(talentIndex)));
  icon->SetPicture(isSpecial ? ticketIcon : coinIcon);
  priceText->SetText(fmt::format("x {}", talent_.Price(isSpecial)));
  // The button shows only when it is this talent's turn and the level allows it. If just the money
  // is lacking, it stays visible but cannot be pressed.
  upgradeButton->SetVisible(talent_.IsOnSale(isSpecial));
  upgradeButton->SetInteractable(talent_.IsAffordable(isSpecial));
}

void STalentTooltip::Describe(std::string_view text) {
  constexpr std::string_view kSeparator = ": ";
  const size_t headerEnd = text.find(kSeparator);
  const bool hasHeader = headerEnd != std::string_view::npos;
  nickname->SetVisible(hasHeader);
  nickname->SetText(text.substr(0, headerEnd));
  // "Swift: Moves faster" splits at 5 into "Swift" and, from 7 on, "Moves faster"; later
  // separators stay in the text. The test is needed because npos + 2 wraps round to 1, which would
  // cut off the first letter.
  description->SetText(hasHeader ? text.substr(headerEnd + kSeparator.size()) : text);
}

void STalentTooltip::OnUpgradeTalent() {
  // A second tap while the bubble closes must not pay for the same talent again.
  if (talent_.IsOnSale(isSpecial_))
    (isSpecial_ ? Events().OnSpecialUpgrade : Events().OnTalentUpgrade)(talent_.talentIndex);
  DestroyWithAnimation();
}

}  // namespace quarnix
