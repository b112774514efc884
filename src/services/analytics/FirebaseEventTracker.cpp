/*
 * Turns calls from the game into named events and user properties and hands them to the analytics
 * port. Small helpers build the text parameters and one shared function sends the events, so a
 * method here mostly chooses an event name and its parameters. Chapter numbers come from three
 * places: the chapter now selected, the latest one unlocked, and the one before that, and events
 * differ in which they carry. The tracker holds no state of its own; it reads the game's data at
 * the moment of the call.
 */
#include "services/analytics/FirebaseEventTracker.h"

#include "battle/arena/ThemeController.h"
#include "core/SGameInstance.h"
#include "data/SDataController.h"
#include "data/save/GameData.h"
#include "engine/ports/Analytics.h"
#include "equipment/upgrade/ResourceCondition.h"

namespace quarnix {
namespace {

// Uses the type's serial as an index, so the names must stay in serial order: serial 2 gives
// "AstronautBelt". The array's length follows `kEquipmentTypes`, so a new type without a name here
// would still compile and report an empty one.
std::string_view NameOf(EquipmentType type) {
  constexpr std::array<std::string_view, kEquipmentTypes.size()> kNamesBySerial{
      "StiflingDagger", "AstronautGloves", "AstronautBelt",  "AstronautHat",   "AstronautShirt",
      "AstronautShoes", "StargateGloves",  "StargateBelts",  "StargateHelmet", "StargateSuit",
      "StargateBoots",  "MarsGloves",      "MarsBelt",       "MarsHelmet",     "MarsSuit",
      "MarsBoots",      "FlamingLasso",    "GunslingerHeavy"};
  // A serial outside the table throws instead of reading past it; a negative one becomes a huge
  // index and throws too.
  return kNamesBySerial.at(std::size_t(SerialOf(type)));
}

AnalyticsSink& Analytics() { return *App().GetPorts().analytics; }

void Report(std::string name, std::vector<AnalyticsParameter> parameters = {}) {
  Analytics().LogEvent({std::move(name), std::move(parameters)});
}

AnalyticsParameter Text(std::string name, std::string_view value) {
  return {std::move(name), std::string(value)};
}

// The number travels as text behind its prefix: "lv" and 12 give "lv12", and an empty prefix gives
// "12".
AnalyticsParameter Numbered(std::string name, std::string_view prefix, int number) {
  return Text(std::move(name), fmt::format("{}{}", prefix, number));
}

AnalyticsParameter Chapter(int chapter) { return Numbered("chapter", "chap", chapter); }

// Unlike the numbers that `Numbered` makes, the amount stays an integer in the event. Spending is
// sent as the positive price it was given, and the event's name tells the direction.
void ReportAmount(std::string name, std::string_view source, std::int64_t amount) {
  Report(std::move(name), {Text("source", source), {"value", amount}});
}

int SelectedChapter() { return ServiceAccess::GameInstance().themeController->selectingChapter; }
int LatestChapter() { return ServiceAccess::DataController().GetGameData().lastestUnlockedChapter; }
// The chapter before the latest unlocked one. While chapter 1 is the latest, this is 0 and is
// reported as "chap0".
int LatestVictory() { return LatestChapter() - 1; }

}  // namespace

void FirebaseEventTracker::TrackStart() const {
  // With chapter 5 the latest, starting chapter 3 is "old" and starting chapter 5 is "current".
  Report("Start",
         {Chapter(SelectedChapter()), Text("type", SelectedChapter() < LatestChapter() ? "old" : "current")});
}

void FirebaseEventTracker::TrackStartChapter(int chapter) const {
  const std::string name = fmt::format("Chapter_{}", chapter);
  // The name is copied into the event, not moved, because the log line below still needs it.
  Report(name);
  Log("Start {}", name);
}

void FirebaseEventTracker::TrackProgressChapter1(bool replay, int minutes) const {
  // The choice goes into the parameter's name, not its value: a replay at 7 minutes sends
  // "PlayAgain" = "7", a first run "First" = "7".
  Report("Current_Time", {Numbered(replay ? "PlayAgain" : "First", "", minutes)});
}

void FirebaseEventTracker::TrackWin() const { Report("Victory", {Chapter(SelectedChapter())}); }

void FirebaseEventTracker::TrackDefeated(int minuteCount) const {
  Report("Defeated", {Chapter(SelectedChapter()), Numbered("time", "", minuteCount)});
}

void FirebaseEventTracker::TrackDefeatedChapter1(int minuteCount) const {
  Report("Defeated_Chap1", {Numbered("time", "", minuteCount)});
}

void FirebaseEventTracker::TrackNewSkill(std::string_view skillName) const {
  Report("Skill", {Chapter(SelectedChapter()), Text("skill", skillName)});
}

void FirebaseEventTracker::TrackUpgradeSkill(std::string_view skillName) const {
  Report("Upgrade", {Chapter(SelectedChapter()), Text("skill", skillName)});
}

void FirebaseEventTracker::TrackPlayTrial(int trialChapter, std::string_view mode) const {
  // Here "chapter" is the player's progress, and the chapter being tried has a parameter of its
  // own.
  Report("PlayTrial",
         {Chapter(LatestVictory()), Numbered("chapterTrial", "chap", trialChapter), Text("mode", mode)});
}

void FirebaseEventTracker::TrackTutorial(std::string_view step) const {
  Report("Tutorial", {Text("step", step)});
}

void FirebaseEventTracker::TrackFullAds(std::string_view source) const {
  Report("Ad_full", {Chapter(SelectedChapter()), Text("source", source)});
}

void FirebaseEventTracker::TrackAdsReward(std::string_view source) const {
  // Shares its event name with `TrackAdsRewardByChapter`, but carries the latest unlocked chapter
  // and a source, where that one carries the selected chapter alone. Reports on "Ad_reward"
  // therefore see both shapes.
  Report("Ad_reward", {Chapter(LatestChapter()), Text("source", source)});
}

void FirebaseEventTracker::TrackAdsRewardByChapter() const {
  Report("Ad_reward", {Chapter(SelectedChapter())});
}

void FirebaseEventTracker::TrackDiamondSpend(std::string_view source, int price) const {
  ReportAmount("Diamond_Spend", source, price);
}

void FirebaseEventTracker::TrackDiamondReceive(std::string_view source, int amount) const {
  ReportAmount("Diamond_Receive", source, amount);
}

void FirebaseEventTracker::TrackGoldSpend(std::string_view source, int price) const {
  ReportAmount("Gold_Spend", source, price);
}

void FirebaseEventTracker::TrackCoinReceive(std::string_view source, int amount) const {
  // Sent under "Gold", so that it pairs with the event of `TrackGoldSpend`.
  ReportAmount("Gold_Receive", source, amount);
}

void FirebaseEventTracker::TrackEnergySpend(std::string_view source, int amount) const {
  ReportAmount("Energy_spend", source, amount);
}

void FirebaseEventTracker::TrackEnegyReceive(std::string_view source, int amount) const {
  ReportAmount("Energy_receive", source, amount);
}

void FirebaseEventTracker::TrackIAP(std::string_view productId) const {
  Report("IAP", {Chapter(LatestChapter()), Text("source", productId)});
}

void FirebaseEventTracker::TrackOpenChest(std::string_view type, std::string_view price) const {
  Report("OpenChest", {Text("type", type), Text("price", price)});
}

void FirebaseEventTracker::TrackDailyShop(std::string_view type) const {
  Report("DailyShop", {Text("type", type)});
}

void FirebaseEventTracker::TrackBuyCoin(int package) const {
  Report("BuyGold", {Chapter(LatestVictory()), Numbered("package", "", package)});
}

void FirebaseEventTracker::TrackHeroBuying(std::string_view charName) const {
  Report("Hero", {Text("hero", charName)});
}

void FirebaseEventTracker::TrackMergeEquipment(std::string_view rarity) const {
  Report("MergeEquipment", {Text("rarity", rarity)});
}

void FirebaseEventTracker::TrackUpgradeEquipment(const Equipment& equipment) const {
  Report("UpgradeEquipment", {Text("name", NameOf(equipment.type)), Numbered("level", "lv", equipment.level),
                              Text("rarity", Equipment::GetEquipmentRarity(equipment.tier))});
}

void FirebaseEventTracker::TrackUpgradeTalent() const {
  // The level is read from the player's data at this call, so the caller's order decides whether
  // the old or the new level is reported.
  Report("UpgradeTalent",
         {Chapter(LatestChapter()), Numbered("Level", "Lv", DataController().GetPlayerData().level)});
}

void FirebaseEventTracker::TrackNotEnoughUpgradeResource(const ResourceCondition& resourceCondition) const {
  if (resourceCondition.enoughCoin && resourceCondition.enoughPiece) return;
  // Past the return at least one of the two is lacking, so enough coins here means that the pieces
  // are short. Both are named when neither test holds.
  const std::string_view lacking = resourceCondition.enoughCoin    ? TrackingDefinition::PIECE
                                   : resourceCondition.enoughPiece ? TrackingDefinition::COIN
                                                                   : TrackingDefinition::COIN_N_PIECE;
  Report("NotEnoughResource", {Text("type", lacking)});
}

void FirebaseEventTracker::TrackNotEnoughCoinToTalent(const ResourceCondition& resourceCondition) const {
  if (!resourceCondition.enoughCoin) Report("NotEnoughCoinTalent");
}

void FirebaseEventTracker::TrackNotEnoughTicketToSpecialTalent(
    const ResourceCondition& resourceCondition) const {
  if (!resourceCondition.enoughTicket) Report("NotEnoughCoinSpecialTalent");
}

void FirebaseEventTracker::SetChapterUserProperty(int chapter) const {
  Analytics().SetUserProperty("chapter_user", fmt::format("chapter{}", chapter));
}

void FirebaseEventTracker::UpdateAdsUserProperty() const {
  // Taken by reference, so that the count below lands in the game's data and not in a copy.
  AdsControllerData& ads = DataController().GetAdsControllerData();
  Analytics().SetUserProperty("ad_user", fmt::format("tier{}", ads.GetUserTier()));
  CountOn(ads.totalWatchedAds);
}

}  // namespace quarnix
