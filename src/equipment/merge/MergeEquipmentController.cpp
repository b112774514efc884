/*
 * Holds the state of the merge bench: the owned items, the item to evolve and the ingredients
 * picked for it. Taps arrive as events that choose the main item, add an ingredient, take one back
 * or drop the whole choice, and each ends in CheckEvolve, which settles whether the evolve button
 * or the prompt shows. The tiles form a pool that is bound anew to whatever list is on show. After
 * an evolution the list still holds the items that were used up, until ClearScreen takes the owned
 * items afresh.
 */
#include "equipment/merge/MergeEquipmentController.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/GameEvent.h"
#include "core/SGameInstance.h"
#include "data/SDataController.h"
#include "data/SDataFactory.h"
#include "data/config/EquipmentConfig.h"
#include "data/save/GameData.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Label.h"
#include "equipment/merge/MergeRules.h"
#include "equipment/tiles/MergeTiles.h"
#include "progression/achievements/AchievementController.h"

namespace quarnix {
namespace {

using Look = SEquipmentMerge::Look;

constexpr size_t kRoomForTiles = 2000;
constexpr int kMostRepeatedPasses = 14;
/// Far more than any row takes, and few enough to lay out within a frame.
constexpr int kMostListedMaterials = 100;

std::string Change(std::string_view from, std::string_view to) {
  return fmt::format("{0} -> <COLOR=#28FF33>{1}</color>", from, to);
}

std::string PowerOf(EquipmentCategory category, int tier) {
  return fmt::format("{}", ServiceAccess::DataFactory().GetBasePower(category, tier));
}

void CountMerges(int merges) {
  ServiceAccess::GameInstance().achievementController->UpdateProgressAchievement(
      merges, AchievementType::MergeEquipment);
}

}  // namespace

MergeEquipmentController::MergeEquipmentController(MergeView view) : view_(std::move(view)) {
  listSMergeEquipment_.reserve(kRoomForTiles);
  GameEvent& events = Events();
  events.OnMergeEquipmentChange.Set(this, &MergeEquipmentController::HandleMergeEquipment);
  events.OnMainChoosingEquipmentChange.Set(this, &MergeEquipmentController::HandleMainEquipment);
  events.OnSubChoosingEquipmentChange.Set(this, &MergeEquipmentController::HandleSubEquipment);
}

void MergeEquipmentController::GetListMerge() { listMergeEquipment_ = OwnedItems(); }

void MergeEquipmentController::Sort(SortType order) {
  GetListMerge();
  OrderItems(listMergeEquipment_, order);
  SetUpMergeEquipment();
  // The button of the order in use is hidden, so only the other order is on offer.
  view_.sortbyTierBtn->SetVisible(order != SortType::SortByTier);
  view_.sortbyLevelBtn->SetVisible(order != SortType::SortByLevel);
}

void MergeEquipmentController::SetUpMergeEquipment() {
  // A copy is filtered, because the full list is still needed: items that cannot be chosen as the
  // main one may serve as ingredients, both in CanMergeAny below and later in UpdateBag.
  EquipmentList shown = listMergeEquipment_;
  std::erase_if(shown, [](const auto& item) { return !IsListedForMerge(*item); });
  ShowTiles(shown);
  SetIndexMergeEquipment(shown.size());
  // Greyed, and deaf to taps, while it has nothing to merge.
  view_.mergeAllBtn->SetInteractable(CanMergeAny(listMergeEquipment_));
}

// Stops at the tiles in use, since the spare ones behind them are inactive and may still hold an
// item from a longer list.
void MergeEquipmentController::SetIndexMergeEquipment(size_t tilesInUse) {
  for (size_t place = 0; place < tilesInUse; ++place) {
    SEquipmentMerge& tile = *listSMergeEquipment_[place];
    tile.equipment->index = int(place);
    tile.SetLook(Look::Free);
    tile.DisplayUpgradeIconIfPossible();
  }
}

// The pool grows to the longest list shown so far and never shrinks. Going from 50 items to 20
// leaves 30 tiles switched off, ready to be bound again.
void MergeEquipmentController::ShowTiles(const EquipmentList& items) {
  while (listSMergeEquipment_.size() < items.size()) {
    listSMergeEquipment_.push_back(Instantiate(view_.equipment, {.parent = view_.bag.Get()}));
  }
  for (size_t place = 0; place < listSMergeEquipment_.size(); ++place) {
    SEquipmentMerge& tile = *listSMergeEquipment_[place];
    tile.Object().SetActive(place < items.size());
    if (place < items.size()) tile.SetUpEquipmentInBag(items[place]);
  }
}

void MergeEquipmentController::HandleMergeEquipment(SEquipmentMerge& tile) {
  if (main_) {
    AddIngredient(tile);
  } else {
    ChooseMain(tile.equipment);
  }
  CheckEvolve();
}

void MergeEquipmentController::ChooseMain(const std::shared_ptr<Equipment>& item) {
  main_ = item;
  const std::vector<int> row = Recipe(*main_).Row();
  // A row of one entry uses the flexible layout with its blueprint slot, and a row of two uses the
  // normal one with a sub slot for each entry.
  const bool single = row.size() == 1;
  (single ? view_.ingredientFlexible : view_.ingredientNormal)->SetActive(true);
  uptieirEquipment_ = AddSlot(single ? *view_.slotMainflexible : *view_.slotMain);
  uptieirEquipment_->isMain = true;
  uptieirEquipment_->Fill(main_);
  SetUpIngredient(row);
  UpdateBag();
  ShowInfo();
  for (const auto& part : {view_.hint, view_.emptyBench}) part->SetActive(false);
  // Sorting and merging all both rebuild the list that the choice was made from, so their buttons
  // stay hidden until ClearScreen.
  for (const auto& button : {view_.sortbyTierBtn, view_.sortbyLevelBtn, view_.mergeAllBtn})
    button->SetVisible(false);

  view_.evolveSlot->SetActive(true);
  evolveEquipment_ = Instantiate(view_.equipmentEvolve, {.parent = view_.evolveSlot.Get()});
  evolveEquipment_->SetUpEquipmentInBag(main_);
}

Ref<SChoosingEquipment> MergeEquipmentController::AddSlot(SceneObject& holder) {
  holder.SetActive(true);
  return Instantiate(view_.choosingEquipment, {.parent = &holder});
}

void MergeEquipmentController::SetUpIngredient(const std::vector<int>& row) {
  for (const Ref<SceneObject>& holder : view_.subSlot) holder->SetActive(false);
  for (size_t place = 0; place < std::min(row.size(), view_.subSlot.size()); ++place) {
    const bool anyOfCategory = row[place] == Recipe::kSameCategory;
    if (!anyOfCategory && row[place] != Recipe::kSameItem) continue;
    // The placeholder is a clone because its tier may be lowered on the next line, and the
    // player's own item must not change with it.
    const auto wanted = main_->Clone();
    if (anyOfCategory) wanted->tier = main_->GetBaseTier();
    const Ref<SChoosingEquipment> slot =
        AddSlot(row.size() == 1 ? *view_.blueprintSlot : *view_.subSlot[place]);
    slot->SetPlaceHolder(wanted, anyOfCategory);
    slot->ResetDisplay();
    listSchoosing_.push_back(slot);
  }
}

void MergeEquipmentController::UpdateBag() {
  EquipmentList shown = listMergeEquipment_;
  std::erase_if(shown, [this](const auto& item) { return item->category != main_->category; });
  const auto materials = DataController().GetGameData().equipments.GetListOfMaterialInstances(
      main_->category, main_->GetBaseTier(), kMostListedMaterials);
  shown.insert(shown.end(), materials.begin(), materials.end());
  ShowTiles(shown);

  // The chosen item is still among the tiles but comes out Locked, because a recipe never accepts
  // the item it was made for.
  const Recipe recipe(*main_);
  for (size_t place = 0; place < shown.size(); ++place) {
    listSMergeEquipment_[place]->SetLook(recipe.Accepts(*shown[place]) ? Look::Free : Look::Locked);
    listSMergeEquipment_[place]->HideUpgradeIcon();
  }
}

// Needs main_ to be below God tier, so that tier + 1 is still a tier. The filter in
// SetUpMergeEquipment sees to that, as the main item is chosen from its tiles.
void MergeEquipmentController::ShowInfo() {
  const int tier = main_->tier;
  view_.txtMaxLevel->SetText(Change(MaxLevelText(tier), MaxLevelText(tier + 1)));
  view_.txtValue->SetText(Change(PowerOf(main_->category, tier), PowerOf(main_->category, tier + 1)));
  view_.txtNewSkill->SetText(fmt::format("<COLOR=#28FF33>{}</color>",
                                         DataFactory().GetTierInfo(main_->type).GetDesctiption(tier + 1)));
  view_.info->SetActive(true);
}

void MergeEquipmentController::HideInfo() { view_.info->SetActive(false); }

void MergeEquipmentController::DisableSubSlot() {
  for (const auto& part : {view_.ingredientNormal, view_.ingredientFlexible, view_.evolveSlot})
    part->SetActive(false);
}

void MergeEquipmentController::AddIngredient(SEquipmentMerge& tile) {
  // Slots can be emptied in any order, so the slots and listChoosingEquipment_ may differ in
  // order. With A and B chosen, taking A back and adding C gives the slots C, B but the list B, C.
  // Only the number of items has to agree.
  const auto empty = std::ranges::find_if(listSchoosing_, [](const auto& slot) { return !slot->equipment; });
  // Once the slots are full a further tap is dropped, which keeps the choice from outgrowing the
  // row.
  if (empty == listSchoosing_.end()) return;
  tile.SetLook(Look::Chosen);
  listChoosingEquipment_.push_back(tile.equipment);
  (*empty)->Fill(tile.equipment);
}

void MergeEquipmentController::HandleSubEquipment(SChoosingEquipment& slot) {
  for (const Ref<SEquipmentMerge>& tile : listSMergeEquipment_) {
    if (tile->equipment == slot.equipment) tile->SetLook(Look::Free);
  }
  std::erase(listChoosingEquipment_, slot.equipment);
  // The slot is reset last, since both searches above go by the item it holds.
  slot.ResetDisplay();
  CheckEvolve();
}

// The test for an empty list has to come first: ingredients are only added while main_ is set, so
// a list that is not empty also means that main_ can be dereferenced.
bool MergeEquipmentController::CanEvolve() const {
  return !listChoosingEquipment_.empty() && listChoosingEquipment_.size() == Recipe(*main_).Row().size();
}

// There are three outcomes: with no main item both the button and the prompt are hidden, with
// ingredients missing the prompt shows, and with a full row the button does.
void MergeEquipmentController::CheckEvolve() {
  view_.btnEvolve->SetVisible(CanEvolve());
  const bool isMissingAny = main_ && !CanEvolve();
  view_.prompt->SetActive(isMissingAny);
  if (isMissingAny) view_.txtMissing->SetText(MissingText());
}

std::string MergeEquipmentController::MissingText() const {
  const std::string wanted =
      DataFactory().CheckNeedSameEquipment(main_->tier)
          ? FullNameText(*main_)
          : fmt::format("plain {} item or material", Equipment::GetEquipmentRarity(main_->tier));
  // There is a slot for each ingredient, so two slots with one item chosen give "Needs 1 more".
  return fmt::format("Needs {} more: {}", listSchoosing_.size() - listChoosingEquipment_.size(), wanted);
}

void MergeEquipmentController::ClearScreen() {
  if (uptieirEquipment_) uptieirEquipment_->Destroy();
  if (evolveEquipment_) evolveEquipment_->Destroy();
  // The exchange empties the member before the slots are destroyed, so the next choice starts with
  // no slots.
  for (const Ref<SChoosingEquipment>& slot : std::exchange(listSchoosing_, {})) slot->Destroy();
  main_ = nullptr;
  listChoosingEquipment_.clear();

  // Besides restoring the tier order, this binds the tiles to the full list again, in place of the
  // single category that UpdateBag left there.
  SortTierEquipment();
  view_.mergeAllBtn->SetVisible(true);
  for (const auto& part : {view_.hint, view_.emptyBench}) part->SetActive(true);
  DisableSubSlot();
  HideInfo();
  CheckEvolve();
}

EquipmentList MergeEquipmentController::ChosenItems() const {
  EquipmentList chosen = listChoosingEquipment_;
  chosen.insert(chosen.begin(), main_);
  return chosen;
}

std::shared_ptr<Equipment> MergeEquipmentController::EvolveEquipment() {
  std::shared_ptr<Equipment> evolved = Evolve(main_, listChoosingEquipment_);
  Events().OnEquipmentChange();
  CountMerges(1);
  return evolved;
}

EquipmentList MergeEquipmentController::MergeAll() {
  EquipmentList mergedResults;
  if (listMergeEquipment_.empty()) return mergedResults;
  // Passes repeat because an item made in one pass can be the main item or an ingredient in the
  // next. The loop ends with the first pass that merges nothing.
  while (const int merges = MergePass(listMergeEquipment_, mergedResults)) {
    CountMerges(merges);
    // The pass is counted after it has run, so the fifteenth one that merges something is still
    // carried out before the loop ends.
    if (++mergeCount_ > kMostRepeatedPasses) break;
  }
  SortTierEquipment();
  Events().OnEquipmentChange();
  return mergedResults;
}

}  // namespace quarnix
