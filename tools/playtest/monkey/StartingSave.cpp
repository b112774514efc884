/*
 * Makes up a save for a player at a given stage and hands it to the game as JSON. PrepareSave
 * starts from new game data, and a SaveMaker then overwrites it in steps, scaling table lengths
 * and amounts by one progress figure and adding chance. Advance has to come first, because an
 * interrupted run is placed in one of the chapters that it unlocked. A new player gets no save at
 * all, and costs no random draws.
 */
#include "playtest/monkey/StartingSave.h"

#include "data/config/Lookup.h"
#include "data/config/Tables.h"
#include "data/save/GameData.h"
#include "data/save/SaveCodec.h"
#include "engine/math/Random.h"
#include "engine/storage/TextResources.h"
#include "playtest/Playtest.h"

namespace quarnix {
namespace {

constexpr int kTrialsPerChapter = 3, kSkillsOfEachKind = 5;
// Ids from 121 to 199 are left out when a run's further skills are drawn; those from 200 on count
// as passive.
constexpr int kFirstWeaponSkill = 121, kFirstPassiveSkill = 200;

/// Makes up a save that play could have led to. `progress` runs from 0 to 1 at the end of every table.
class SaveMaker {
 public:
  SaveMaker(const Tables& tables, GameData& save, Random& random, float progress)
      : tables_(tables), save_(save), random_(random), progress_(progress) {}

  void Advance() {
    save_.firstTimeOpen = save_.loseFirstTime = save_.winChapter1 = true;
    // At least 3 whatever the progress, so the chapter table must have that many entries.
    save_.lastestUnlockedChapter = std::max(3, Share(std::ssize(Chapters())));
    // With chapter 3 unlocked this gives a trial from 1 to 7.
    save_.lastestUnlockedTrial = UpTo((save_.lastestUnlockedChapter - 1) * kTrialsPerChapter) + 1;
    save_.numberOfPlayTime = 2 * save_.lastestUnlockedChapter;
    save_.playerData.level = Share(std::ssize(tables_.userLevelConfig.expPerLevel));

    TalentData& talents = save_.talentData;
    talents.lastestUnlockedTalentIndex = Share(std::ssize(tables_.talentConfigData.talentCollection)) - 1;
    talents.lastestAvailableTalentIndex = talents.lastestUnlockedTalentIndex - UpTo(3);
    talents.lastestAvailableSpecialIndex = LastSpecialUpTo(talents.lastestAvailableTalentIndex - UpTo(12));

    for (int id = 0; id <= ToInt(FunctionType::LimitedOffer); ++id)
      save_.functionLockSateData.GetFunctionState(FunctionType{id}) = {FunctionType{id}, false,
                                                                       LockState::Available};
    // Drawn once for all tutorials, so a save has either every one of them set or none.
    const bool knowsTheGame = random_.Chance(0.6f);
    for (int id = 0; id <= ToInt(TutorialType::LevelUpSkill); ++id)
      save_.tutorialData.SetTutorialOfType(TutorialType{id}, knowsTheGame);
  }

  /// Some purses are all but empty, because that is where a balance would go below zero.
  void FillPurses() {
    using enum CollectibleType;
    constexpr std::pair<CollectibleType, int> kMost[] = {
        {Coin, 2'000'000},     {Gem, 8000},        {Ticket, 40},         {Enegy, 100},
        {ResurrectionCard, 6}, {EpicChestKey, 25}, {NormalChestKey, 25}, {UserExp, 400}};
    // With progress 1, gems run up to 8000, or up to 400 in a poor purse. The division drops
    // fractions, so a poor purse holds no resurrection cards at all: 6 / 20 is 0.
    for (const auto& [type, most] : kMost)
      save_.GetCollectible(type).amount = UpTo(Share(random_.Chance(0.3f) ? most / 20 : most));
    for (const EquipmentCategory category : kEquipmentCategories) {
      save_.equipments.Blueprint(category).amount = UpTo(Share(150));
      for (const int tier : {kEpicTier, kLegendTier})
        save_.equipments.Material(category, tier).amount = UpTo(2);
    }
  }

  void FillBag() {
    EquipmentCollection& owned = save_.equipments;
    // Between 8 and 48 kinds at full progress, each with one to four equal types and tiers.
    for (int kinds = UpTo(Share(40)) + 8; kinds > 0; --kinds) {
      const EquipmentType type = random_.Pick(kEquipmentTypes);
      const int tier = 1 + UpTo(Share(kGodTier - 1));
      // Twins are what merging needs.
      for (int twins = 1 + UpTo(3); twins > 0; --twins) {
        const int cap = EntryFor(tables_.equipmentConfig.maxLevel, tier);
        // The first factor is 0 or 1, so many items stay at level 1 and the others reach at most
        // the cap of their tier.
        const auto item = std::make_shared<Equipment>(type, 1 + UpTo(1) * UpTo(cap - 1), tier);
        // Only the first item of a category is put on; later ones go to the bag, so no category is
        // worn twice.
        item->isEquip = std::ranges::count(owned.equiping, item->category, &Equipment::category) == 0;
        (item->isEquip ? owned.equiping : owned.collection).push_back(item);
      }
    }
  }

  /// Shortly before some step of the timeline, so that bosses and endings come within reach.
  void InterruptRun() {
    // Any unlocked chapter, counted from 1.
    save_.ResetGameStateData(1 + UpTo(save_.lastestUnlockedChapter - 1));
    GameStateData& run = *save_.gameStateData;
    const std::vector<int>& timeLine = EntryFor(Chapters(), run.currentChapter).timeLine;
    // Stops at the last step but one, because the next line reads the step after it. The timeline
    // needs at least two steps.
    run.currentTimelineIndex = run.currentTimelineIndex3 = UpTo(std::ssize(timeLine) - 2);
    // From 1 to 11 seconds before the next step: if that is due at 300, the run resumes between
    // 289 and 299.
    run.currentTotalSeconds = timeLine[run.currentTimelineIndex + 1] - 1 - UpTo(10);
    run.isResumeFromLastPlay = true;
    // Some heroes are one blow from death.
    run.playerHealth = float(UpTo(1));
    run.playerLevel = 10 + UpTo(30);
    run.skillDatas = {{SkillType{kFirstWeaponSkill}, kMaxSkillLevel}};
    int actives = 0, passives = 0;
    // A skill already held or a weapon id uses up a try, so a run may end up with fewer than five
    // of a kind.
    for (int tries = 0; tries < 3 * kSkillsOfEachKind; ++tries) {
      const SkillType type = random_.Pick(kSkillTypes);
      const bool isPassive = ToInt(type) >= kFirstPassiveSkill;
      if (run.GetSkillData(type) || (!isPassive && ToInt(type) >= kFirstWeaponSkill)) continue;
      // The counters run on past five, and whatever comes after that is dropped. The starting
      // weapon is not counted.
      if (++(isPassive ? passives : actives) <= kSkillsOfEachKind)
        run.skillDatas.push_back({type, kMaxSkillLevel - UpTo(2)});
    }
  }

 private:
  const std::vector<ChapterConfig>& Chapters() const {
    return tables_.chapterConfigCollection.chapterConfigs;
  }
  // Rounds up, so a table with entries yields at least one: 3 entries at progress 0.1 give 1.
  int Share(std::ptrdiff_t whole) const { return int(std::ceil(float(whole) * progress_)); }
  // Both ends are possible, hence the one added to the upper bound.
  int UpTo(std::ptrdiff_t most) { return random_.Range(0, int(most) + 1); }

  // Walks back to the nearest slot with three entries. It gives -1 if there is none, or if the
  // start is already negative.
  int LastSpecialUpTo(int slot) const {
    constexpr std::size_t kSpecialSlotLength = 3;
    while (slot >= 0 && tables_.talentConfigData.talentCollection[slot].size() != kSpecialSlotLength) --slot;
    return std::max(slot, -1);
  }

  const Tables& tables_;
  GameData& save_;
  Random& random_;
  float progress_;
};

}  // namespace

void PrepareSave(Playtest& game, Stage stage, Random& random) {
  if (stage == Stage::New) return;
  const TextResources resources(game.assets);
  const Tables tables = Tables::Load(resources);
  const std::shared_ptr<GameData> save = NewGameData(resources, game.clock.LocalNow());
  SaveMaker maker(tables, *save, random, stage == Stage::EndGame ? 1 : random.Range(0.1f, 0.7f));
  maker.Advance();
  maker.FillPurses();
  maker.FillBag();
  if (random.Chance(0.5f)) {
    maker.InterruptRun();
    // Set only together with the run, so that the mark and the save agree.
    game.SetPreference("GameStateDataSaved", 1);
  }
  // Comes last, because the JSON is a snapshot of what has been filled in by then.
  game.PatchSave(SaveToJson(*save));
}

}  // namespace quarnix
