/*
 * Draws one row of the talent column and passes its taps on as events. The list hands a cell a
 * slot through UpdateContent and its place in the window through UpdatePosition. The cell keeps
 * little but the slot number and reads the rest from the save and the tables at each refresh, so
 * UpdateCurrentState alone brings it up to date after a purchase. Since a cell can be given
 * another slot, a refresh sets things hidden as well as shown.
 */
#include "progression/talents/STalentCell.h"

#include "core/GameEvent.h"
#include "core/SGameInstance.h"
#include "data/SDataFactory.h"
#include "data/icons/IconManager.h"
#include "engine/animation/Animator.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "progression/tutorial/TutorialController.h"

namespace quarnix {
namespace {

const IconManager& Icons() { return *ServiceAccess::GameInstance().iconManager; }

}  // namespace

void STalentCell::UpdateContent(const TalentItemData& item) {
  itemData_ = item;
  background->Object().SetName(fmt::format("Talent{}", item.talentIndex));
  specialBackground->Object().SetName(fmt::format("Special{}", item.talentIndex));
  if (item.talentIndex == 0) OfferToTutorial();
  UpdateCurrentState();
}

// Runs whenever a cell is given slot 0, so the tutorial's tap and hand point go to the cell that
// now shows the first talent.
void STalentCell::OfferToTutorial() {
  Events().OnFirstTalentClicked.Set(this, &STalentCell::OnTalentClick);
  GameInstance().tutorialController->AddHandPointTransform(TutorialHandPointTransform::FirstTalent,
                                                           background->Object());
}

// The animation serves as a curve and not as a clip: at speed 0 it is posed at the given position
// and stays there. While the animator is inactive the position is only remembered, and OnEnabled
// applies it later.
void STalentCell::UpdatePosition(float position) {
  currentPosition_ = position;
  if (!animator->IsActiveAndEnabled()) return;
  animator->speed = 0;
  animator->Play("scroll", position);
}

void STalentCell::UpdateCurrentState() {
  yellowLine->SetVisible(itemData_.IsLastestUnlockedTalent());
  levelUpHint->SetVisible(!itemData_.IsTopRow());
  blueLine->SetVisible(itemData_.IsTheLastestAvailable());
  onSaleMark->SetVisible(itemData_.IsOnSale(false));
  specialOnSaleMark->SetVisible(itemData_.IsOnSale(true));
  ShowLevelMarker();
  ShowNormalTalent();
  ShowSpecialTalent();
}

void STalentCell::ShowLevelMarker() {
  // Slots count from 0, so the marker sits on the last slot of each level: slot 2 gives 3 / 3 =
  // level 1, slot 5 gives level 2. On other rows the division rounds down, but the marker is
  // hidden.
  const int slots = itemData_.talentIndex + 1;
  levelBackground->SetVisible(slots % TalentItemData::kSlotsPerLevel == 0);
  levelBackground->SetPicture(Icons().GetTalentLevelBackground(itemData_.IsUnlocked()));
  levelDisplay->SetText(std::to_string(slots / TalentItemData::kSlotsPerLevel));
}

void STalentCell::ShowNormalTalent() {
  const int slot = itemData_.talentIndex;
  const bool isBought = itemData_.IsAvailable();
  background->SetPicture(Icons().GetTalentBackground(isBought));
  talentIcon->SetPicture(isBought ? Icons().GetTalentAvailableIcon(itemData_.Type())
                                  : Icons().GetTalentLockedIcon(itemData_.Type()));
  power->SetText(fmt::format("+{}", DataFactory().GetTalentPower(slot)));
  connectorDown->SetVisible(slot > 0);
  connectorDown->SetPicture(Icons().GetTalentConnector(isBought));
  connectorUp->SetVisible(!itemData_.IsTopRow());
  // The upper line is lit only if the row above is bought too. With slot 4 the last one bought,
  // its upper line and the lower line of slot 5 are both unlit, so the two halves match.
  connectorUp->SetPicture(Icons().GetTalentConnector(isBought && !itemData_.IsTheLastestAvailable()));
}

void STalentCell::ShowSpecialTalent() {
  const int slot = itemData_.talentIndex;
  const bool isBought = itemData_.IsSpecialAvailable(), isInRange = itemData_.IsInsideSpecialRange();
  // The special line also runs through rows in the range that have no special talent, so the
  // connectors are set before the early return below.
  specialConnectorDown->SetVisible(isInRange && slot != DataFactory().GetFirstSpecialTalentIndex());
  specialConnectorDown->SetPicture(Icons().GetTalentConnector(isBought));
  specialConnectorUp->SetVisible(isInRange && slot != DataFactory().GetLastSpecialTalentIndex());
  specialConnectorUp->SetPicture(
      Icons().GetTalentConnector(isBought && !itemData_.IsTheLastestSpecialAvailable()));

  const TalentSpecialType type = itemData_.SpecialType();
  specialBackground->SetVisible(type != TalentSpecialType::None);
  if (type == TalentSpecialType::None) return;
  specialBackground->SetPicture(Icons().GetSpecialTalentBackground(isBought));
  specialTalentIcon->SetPicture(isBought ? Icons().GetTalentSpecialAvailableIcon(type)
                                         : Icons().GetTalentSpecialLockedIcon(type));
}

void STalentCell::OnTalentClick() {
  Events().OnTalentClick(background->Object(), Object(), itemData_.talentIndex, false);
}

void STalentCell::OnSpecialClick() {
  Events().OnTalentClick(specialBackground->Object(), Object(), itemData_.talentIndex, true);
}

}  // namespace quarnix
