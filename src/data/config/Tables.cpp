/*
 * Turns the JSON text of a named table into the matching member of `Tables`. A constant list pairs
 * each name with a reader made for one member; `Load` walks that list and `Replace` searches it,
 * so both take the same path of parse, check and store. Faults travel up as `DataError`, and each
 * level that knows more puts its key in front. The compact number texts inside tables are parsed
 * here too, and report their faults the same way.
 */
#include "data/config/Tables.h"

#include <algorithm>

#include "core/BehaviourUtility.h"
#include "data/config/Lookup.h"
#include "data/config/TableChecks.h"
#include "data/json/RecordJson.h"
#include "engine/storage/TextResources.h"

namespace quarnix {
namespace {

// The member pointer is a template argument, so each table gets a plain function that fits
// `TableFile::read`. The order matters: parsing and checking work on a local record, and a throw
// from either leaves the old table as it was. The new record replaces the old one whole, with no
// merging of fields.
template <auto kMember>
void ReadInto(Tables& tables, std::string_view json) {
  auto table = FromJson<std::remove_reference_t<decltype(tables.*kMember)>>(json);
  CheckTable(table);
  tables.*kMember = std::move(table);
}

struct TableFile {
  std::string_view name;
  void (*read)(Tables&, std::string_view json);
};

// The order here is the order in which `Load` reads, and so decides which of several bad tables is
// reported. A member without a row stays as its default constructor left it.
constexpr TableFile kTableFiles[] = {
    {"player_config", ReadInto<&Tables::playerConfig>},
    {"chapter_config", ReadInto<&Tables::chapterConfigCollection>},
    {"alien_config", ReadInto<&Tables::alienConfig>},
    {"skills_config", ReadInto<&Tables::skillCollection>},
    {"boss_skills_config", ReadInto<&Tables::bossSkillConfig>},
    {"equipment_config", ReadInto<&Tables::equipmentConfig>},
    {"up_tier_config", ReadInto<&Tables::upTierConfig>},
    {"chest_shop_config", ReadInto<&Tables::gatchaChestConfig>},
    {"talent_config", ReadInto<&Tables::talentConfigData>},
    {"talent_price_config", ReadInto<&Tables::talentPriceConfig>},
    {"equipment_info", ReadInto<&Tables::equipmentInfo>},
    {"user_level_config", ReadInto<&Tables::userLevelConfig>},
    {"skill_evolution_config", ReadInto<&Tables::skillEvolutionConfig>},
    {"equipment_skill_config", ReadInto<&Tables::equipmentSkillConfig>},
    {"gameplay_config", ReadInto<&Tables::gameplayConfig>},
    {"chapter_description_config", ReadInto<&Tables::chapterDescriptionConfig>},
    {"skill_chest_config", ReadInto<&Tables::skillChestConfig>},
    {"daily_reward_config", ReadInto<&Tables::dailyRewardCollection>},
    {"daily_quest_config", ReadInto<&Tables::dailyQuestConfig>},
    {"achievement_config", ReadInto<&Tables::achievementConfig>},
    {"ingame_item_config", ReadInto<&Tables::itemConfig>},
    {"trial_config", ReadInto<&Tables::trialConfig>},
    {"challenge_rewards_config", ReadInto<&Tables::challengeConfig>},
    {"royal_pass_rewards_config", ReadInto<&Tables::royalPassConfig>},
    {"boss_config", ReadInto<&Tables::bossConfig>},
    {"product_config", ReadInto<&Tables::productConfigCollection>},
    {"piggy_bank_config", ReadInto<&Tables::piggyBankConfig>},
    {"shop_config", ReadInto<&Tables::shopConfig>},
    {"chapter_chest_config", ReadInto<&Tables::chapterChestConfig>},
    {"function_config", ReadInto<&Tables::functionConfig>},
    {"guide_message_config", ReadInto<&Tables::guideMessageConfig>},
    {"minimum_alien_config", ReadInto<&Tables::minimumAlienConfig>},
    {"test_ids", ReadInto<&Tables::testDevice>},
    {"blueprint_info_config", ReadInto<&Tables::blueprintTooltipContent>},
    {"ads_control_setting", ReadInto<&Tables::adsControllSetting>},
    {"challenge_buff_description", ReadInto<&Tables::buffDescription>},
    {"challenge_neff_description", ReadInto<&Tables::neffDescription>},
    {"ads_setting", ReadInto<&Tables::adsSettings>},
};

}  // namespace

Tables Tables::Load(const TextResources& resources) {
  Tables tables;
  for (const TableFile& file : kTableFiles)
    tables.Replace(file.name, resources.Load("Json/" + std::string(file.name)));
  return tables;
}

void Tables::Replace(std::string_view name, std::string_view json) {
  try {
    const auto file = std::ranges::find(kTableFiles, name, &TableFile::name);
    // Thrown inside the `try`, so an unknown name gets the same prefix as a bad field: "foo: is no
    // table".
    if (file == std::end(kTableFiles)) throw DataError("", "is no table");
    file->read(*this, json);
  } catch (const DataError& error) {
    // A fault at `timeLine[3]` in `alien_config` leaves here as "alien_config.timeLine[3]: is not
    // an integer".
    throw error.Under(name);
  }
}

// Turns the parser's `std::invalid_argument` into a `DataError` with an empty field, because the
// keys that lead to this text are known only further up.
IntList IntList::Parse(std::string_view text) {
  try {
    const std::vector<int> numbers = BehaviourUtility::ResolveData(text);
    return IntList(numbers.begin(), numbers.end());
  } catch (const std::invalid_argument& error) {
    throw DataError("", error.what());
  }
}

// Reads "5_7" as the amount 5 with the single rate 7. A second underscore, as in "5_7_9", makes
// three parts and is refused, and so is an amount that is a list.
ItemRates ItemRates::Parse(std::string_view text) {
  const std::vector<std::string> halves = BehaviourUtility::Split(text, '_');
  const IntList amount = IntList::Parse(halves.front());
  if (halves.size() != 2 || amount.size() != 1)
    throw DataError("", "is not an amount, an underscore and rates");
  return {amount.front(), IntList::Parse(halves.back())};
}

std::string TierInfo::GetDesctiption(int tier) const { return EntryFor(newSkill, tier); }

}  // namespace quarnix
