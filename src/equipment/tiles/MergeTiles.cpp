/*
 * Tiles of the merge screen. Those in the lists and the slots turn a tap into an event that
 * carries the tile itself, and leave the choice to the listeners. A slot alternates between Fill,
 * which shows a real item, and ResetDisplay, which shows the stored placeholder with taps off. The
 * evolve tile previews the next tier, and ingredient tiles fly off and are put back for reuse.
 */
#include "equipment/tiles/MergeTiles.h"

#include "core/GameEvent.h"
#include "core/SGameInstance.h"
#include "data/icons/IconManager.h"
#include "data/reward/Equipment.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/WidgetTweens.h"

namespace quarnix {
namespace {

constexpr Color kShaded = Color::Hex(0x767676);
constexpr Vec3 kEndScale{0.3f};

}  // namespace

void SEquipmentMerge::SetUpEquipmentInBag(std::shared_ptr<Equipment> item) {
  SEquipment::SetUpEquipmentInBag(std::move(item));
  equipedTag->SetVisible(equipment->isEquip);
}

void SEquipmentMerge::BtnEquipment() { Events().OnMergeEquipmentChange(*this); }

bool SEquipmentMerge::DeservesUpgradeIcon() const { return equipment->isEvolable; }

void SEquipmentMerge::SetLook(Look look) {
  SetTappable(look == Look::Free);
  SetColor(look == Look::Free ? kWhite : kShaded);
  checkedMark->SetVisible(look == Look::Chosen);
  lockMark->SetVisible(look == Look::Locked);
}

void SEquipmentMerge::SetColor(Color color) {
  // The labels and the marks keep their own colours.
  for (const Ref<Image>& image : {background, bgCategory, iconCategory, iconType, subTierImage})
    image->SetColor(color);
}

void SChoosingEquipment::Fill(std::shared_ptr<Equipment> item) {
  // A virtual call, so a blueprint slot is filled through its own override.
  SetUpEquipmentInBag(std::move(item));
  SetTappable(true);
  // ResetDisplay has left the background at emptyAlpha.
  background->SetAlpha(1);
}

void SChoosingEquipment::SetPlaceHolder(std::shared_ptr<Equipment> item, bool anyOfCategory) {
  placeHolder_ = std::move(item);
  anyOfCategory_ = anyOfCategory;
}

// SetPlaceHolder must have been called with an item before this, as the placeholder is
// dereferenced. Until the next Fill the slot's equipment is null.
void SChoosingEquipment::ResetDisplay() {
  equipment = nullptr;
  SetupChoosingEquipment(*placeHolder_);
  SetTappable(false);
  background->SetAlpha(emptyAlpha);
}

void SChoosingEquipment::SetupChoosingEquipment(const Equipment& item) {
  ShowItem(item);
  // The item's own icon would ask for that very kind, so the category's blueprint icon replaces
  // it. This has to follow ShowItem, which sets the same image.
  if (anyOfCategory_)
    iconType->SetPicture(GameInstance().equipmentIconManager->GetBlueprintIcon(item.category));
  equipedTag->SetVisible(false);
}

void SChoosingEquipment::BtnEquipment() {
  (isMain ? Events().OnMainChoosingEquipmentChange : Events().OnSubChoosingEquipmentChange)(*this);
}

void SEquipmentBlueprintMerge::SetUpEquipmentInBag(std::shared_ptr<Equipment> blueprint) {
  equipment = std::move(blueprint);
  ShowBlueprint(*equipment);
}

void SEquipmentBlueprintMerge::BtnEquipment() { Events().OnBluePrintMerge(*this); }

void SBlueprintChoosing::SetUpEquipmentInBag(std::shared_ptr<Equipment> blueprint) {
  equipment = std::move(blueprint);
  ShowBlueprint(*equipment);
}

void SBlueprintChoosing::BtnEquipment() { Events().OnBluePrintChoose(*this); }

void SEquipmentEvolve::SetUpEquipmentInBag(std::shared_ptr<Equipment> item) {
  equipment = std::move(item);
  // The raised copy is only drawn: an item of tier 3 shows as tier 4, while equipment still points
  // to the record of tier 3.
  ShowItem(Equipment(equipment->type, equipment->level, equipment->tier + 1));
}

void SIngredientEquipment::OnCreated() {
  SEquipment::OnCreated();
  defaultLocalPosition_ = Object().LocalPosition();
}

void SIngredientEquipment::TriggerTransition(Vec3 destination, float duration) {
  // All three tweens share one duration, so the tile reaches its destination, scale 0.3 and full
  // transparency together.
  TweenLocalPosition(Object(), destination, {.seconds = duration});
  TweenScale(Object(), kEndScale, {.seconds = duration});
  TweenAlpha(*canvasGroup, 1.0f, 0.0f, {.seconds = duration});
}

void SIngredientEquipment::ResetTransform() {
  // Empty until OnCreated has noted the position; a reset before that leaves the tile where it is.
  if (defaultLocalPosition_) Object().SetLocalPosition(*defaultLocalPosition_);
  Object().SetLocalScale(defaultScale);
  canvasGroup->SetAlpha(1);
}

}  // namespace quarnix
