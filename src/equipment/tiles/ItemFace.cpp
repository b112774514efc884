/*
 * Puts an item's record onto the images and labels of a tile, and words its rarity, name and level
 * cap for the player. ShowItem sets every part of the face, so a reused tile keeps nothing of its
 * last item. ShowBlueprint runs it first and then overrides the ground and the level, so that
 * order matters.
 */
#include "equipment/tiles/ItemFace.h"

#include <fmt/core.h>

#include "core/ServiceAccess.h"
#include "data/SDataFactory.h"
#include "data/config/EquipmentConfig.h"
#include "data/reward/Equipment.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"

namespace quarnix {
namespace {

// A missing picture is still set, so the hidden image does not hold on to the last item's.
void ShowIfAny(Image& image, Picture picture) {
  image.SetVisible(bool(picture));
  image.SetPicture(picture);
}

}  // namespace

void ItemFace::ShowItem(const Equipment& item) const {
  background->SetPicture(item.GetBackground());
  iconType->SetPicture(item.GetIcon());
  ShowIfAny(*bgCategory, item.GetBackgroundCategory());
  ShowIfAny(*iconCategory, item.GetIconCategory());
  txtLevel->SetVisible(item.isDisplayLevel());
  txtLevel->SetText(fmt::format("Lv.{}", item.level));
  // Takes back the tint that SEquipment gives this label for a new item.
  txtLevel->SetColor(kWhite);
  SetSubTierDisplay(item.GetSubTier());
}

void ItemFace::ShowBlueprint(const Equipment& blueprint) const {
  ShowItem(blueprint);
  // The qualified name picks Equipment's own version, even where the record's class overrides it.
  background->SetPicture(blueprint.Equipment::GetBackground());
  txtLevel->SetVisible(false);
}

void ItemFace::SetSubTierDisplay(int subTier) const {
  subTierImage->SetVisible(subTier > 0);
  subTierLevel->SetText(std::to_string(subTier));
}

std::string MaxLevelText(int tier) {
  const int maxLevel = ServiceAccess::DataFactory().GetEquipmentMaxLevel(tier);
  // Zero or less means that the tier has no cap.
  return maxLevel > 0 ? std::to_string(maxLevel) : "∞";
}

std::string RarityText(const Equipment& item) {
  std::string rarity(Equipment::GetEquipmentRarity(item.tier));
  if (const int step = item.GetSubTier(); step > 0) rarity += fmt::format(" +{}", step);
  return rarity;
}

std::string FullNameText(const Equipment& item) {
  return fmt::format("{} {}", RarityText(item), ServiceAccess::DataFactory().GetTierInfo(item.type).name);
}

}  // namespace quarnix
