/*
 * Fills two catalogues with the names of pictures, by putting lists of words into path patterns.
 * BuildIconManager makes an empty IconManager and passes it through three helpers, each of which
 * fills its own fields, then adds the chapters itself; BuildEquipmentIconManager does the same job
 * in one go. The result is mostly lists that are read by position, so the order of the words is
 * part of the data: moving, inserting or dropping a word shifts the pictures of those after it.
 */
#include "scenes/IconCatalogs.h"

#include <fmt/core.h>

#include <initializer_list>
#include <string_view>

#include "data/icons/IconManager.h"

namespace quarnix {
namespace {

using Names = std::initializer_list<std::string_view>;

constexpr int kChapterCount = 20;

/// The pictures that the pattern names when each of the names is put into it.
std::vector<Picture> Pictures(std::string_view pattern, Names names) {
  // The pattern arrives as an argument, so fmt can't check it at compile time and needs
  // fmt::runtime; a malformed pattern throws when this runs. "talents/{}_locked" with "hp" gives
  // "talents/hp_locked", and the pictures keep the order of the names.
  std::vector<Picture> pictures;
  for (const std::string_view name : names) pictures.emplace_back(fmt::format(fmt::runtime(pattern), name));
  return pictures;
}

void AddSkills(IconManager& icons) {
  // RowOf indexes the list made from these names, so a skill's name has to stand at its type's
  // row, and a row must stay below the 25 names here. The variable is initialised straight from
  // the braces, which keeps the array behind the initializer_list alive as long as the variable.
  const Names skills{"guardian", "ball",      "drill",         "white_drone",      "black_drone",
                     "thunder",  "boomerang", "hammer",        "explosion_rocket", "magnetic_field",
                     "crown",    "armor",     "max_health",    "recovery",         "wing",
                     "magnet",   "influence", "cooldown",      "duration",         "velocity",
                     "damage",   "dagger",    "flaming_lasso", "shot_gun",         "chaos_meteor"};
  // Both lists start out equal but are separate vectors, so the loop below can rename pictures in
  // the evolved one while skillIcons keeps the plain names.
  icons.skillIcons = icons.evolutionSkillIcon = Pictures("skills/{}", skills);
  for (const SkillType type : kSkillTypes) {
    // Taken by reference, so that the assignment changes the list itself. If an active skill's row
    // holds "skills/ball", it becomes "skills/ball_evolved"; passive skills keep the plain
    // picture. Two active types on one row would add the suffix twice.
    Picture& icon = icons.evolutionSkillIcon[static_cast<std::size_t>(RowOf(type))];
    if (IsActiveSkill(type)) icon = fmt::format("{}_evolved", icon.Name());
  }

  icons.yellowStar = "icons/star_full";
  icons.blackStar = "icons/star_empty";
  icons.redStar = "icons/star_red";
  icons.activeSkillBackground = "kit/card_blue";
  icons.activeSkillBGContent = "kit/tile_blue";
  icons.activeSkillBGDescription = "kit/well_blue";
  icons.passiveSkillBackground = "kit/card_purple";
  icons.passiveSkillBGContent = "kit/tile_purple";
  icons.passiveSkillBGDescription = "kit/well_purple";
}

void AddTalents(IconManager& icons) {
  // The available and the locked list come from the same names, so one index serves both: index 2
  // is "talents/armor" and "talents/armor_locked".
  const Names talents{"attack", "hp", "armor", "recovery"};
  icons.talentAvailableIcon = Pictures("talents/{}", talents);
  icons.talentLockedIcon = Pictures("talents/{}_locked", talents);

  // These 18 names go into a pair of lists of their own, so their indexes start again from 0 and
  // don't follow on from the four talents above.
  const Names specials{"free_skill",     "refresh_skill",         "speedup",
                       "recovery10",     "equipment_drop",        "coin_drop",
                       "night_vision",   "immortal_after_death",  "recovery_drop",
                       "blueprint_drop", "levelup_recovery",      "double_power",
                       "rage_power",     "equipment_enhancement", "bullet_size",
                       "bullet_speed",   "cooldown_decrease",     "speedup2"};
  icons.specialAvailableIcon = Pictures("talents/{}", specials);
  icons.specialLockedIcon = Pictures("talents/{}_locked", specials);

  icons.greenConnector = "talents/connector_green";
  icons.grayConnector = "talents/connector_grey";
  icons.greenLevelBackground = "kit/disc_green";
  icons.grayLevelBackground = "kit/disc_grey";
  icons.grayTalentBackground = "kit/tile_grey";
  icons.blueTalentBackground = "kit/tile_blue";
  icons.purpleSpecialTalentBackground = "kit/tile_purple";
}

void AddCollectibles(IconManager& icons) {
  // Picture and tile stand side by side because they end up in two lists that are read with the
  // same index. The first row gives "collectibles/coin" and "kit/tile_green", both at the front of
  // their lists.
  const std::pair<std::string_view, std::string_view> kPictureAndTile[] = {
      {"coin", "green"},
      {"gem", "blue"},
      {"ticket", "purple"},
      {"energy", "blue"},
      {"resurrection_card", "purple"},
      {"epic_chest_key", "gold"},
      {"normal_chest_key", "green"},
      {"coin_offline_time", "green"},
      {"user_exp", "blue"},
      {"weapon_blueprint", "grey"},
      {"gauntlet_blueprint", "grey"},
      {"belt_blueprint", "grey"},
      {"helmet_blueprint", "grey"},
      {"armor_blueprint", "grey"},
      {"shoe_blueprint", "grey"},
      {"random_blueprint", "grey"},
      {"random_equipment", "purple"},
      {"quest_score", "blue"},
      {"remove_ads", "gold"},
  };
  // Unlike the lists above, which are assigned, these two are appended to, so a second pass over
  // the same manager would double them.
  for (const auto& [picture, tile] : kPictureAndTile) {
    icons.collectibleIcon.emplace_back(fmt::format("collectibles/{}", picture));
    icons.collectibleBackground.emplace_back(fmt::format("kit/tile_{}", tile));
  }
}

}  // namespace

std::shared_ptr<IconManager> BuildIconManager() {
  auto icons = std::make_shared<IconManager>();
  AddSkills(*icons);
  AddTalents(*icons);
  AddCollectibles(*icons);
  // Chapters count from 1 but the list from 0. When the list starts empty, chapter 1 lands at
  // index 0 and chapter 20 at index 19.
  for (int chapter = 1; chapter <= kChapterCount; ++chapter) {
    icons->chapterIcons.emplace_back(fmt::format("planets/chapter_{}", chapter));
  }
  // The challenge comes straight after the last chapter, at index kChapterCount, so raising that
  // constant moves it along and also calls for another planet picture.
  icons->chapterIcons.emplace_back("planets/challenge");
  return icons;
}

std::shared_ptr<EquipmentIconManager> BuildEquipmentIconManager() {
  auto icons = std::make_shared<EquipmentIconManager>();

  // The three packs share this order, so an item has the same index in each: index 0 is
  // "items/stifling_dagger_1", "_2" and "_3". A new item therefore needs a picture in all three.
  const Names items{"stifling_dagger", "astronaut_gloves", "astronaut_belt",  "astronaut_hat",
                    "astronaut_shirt", "astronaut_shoes",  "stargate_gloves", "stargate_belt",
                    "stargate_helmet", "stargate_suit",    "stargate_boots",  "mars_gloves",
                    "mars_belt",       "mars_helmet",      "mars_suit",       "mars_boots",
                    "flaming_lasso",   "gunslinger_heavy"};
  icons->iconListPack1 = Pictures("items/{}_1", items);
  icons->iconListPack2 = Pictures("items/{}_2", items);
  icons->iconListPack3 = Pictures("items/{}_3", items);

  // Four lists are made from these six categories and agree by index; index 3 is the helmet in
  // each of them.
  const Names categories{"weapon", "gauntlet", "belt", "helmet", "armor", "shoes"};
  icons->categoryIcon = Pictures("items/category_{}", categories);
  icons->iconBlueprint = Pictures("items/blueprint_{}", categories);
  icons->iconMaterialTier4 = Pictures("items/material_epic_{}", categories);
  icons->iconMaterialTier5 = Pictures("items/material_legend_{}", categories);

  // The two background lists don't share indexes, because the second has bright variants in
  // between: "gold" is at 4 here and at 5 below, "red" at 5 here and at 7 below.
  icons->bgCategory = Pictures("kit/disc_{}", {"grey", "green", "blue", "purple", "gold", "red"});
  icons->bgEquipment = Pictures(
      "kit/tile_{}", {"grey", "green", "blue", "purple", "purple_bright", "gold", "gold_bright", "red"});
  return icons;
}

}  // namespace quarnix
