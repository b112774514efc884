/*
 * Resets the challenge when the day of the year changes, and works out which cards and chest
 * contents apply. The draw stores the buff first and the debuffs after it, and CardsFor depends on
 * that order, since it takes the cards from the front of the list.
 */
#include "progression/challenge/SDailyChallenge.h"

#include "core/Utils.h"
#include "data/SDataController.h"
#include "data/SDataFactory.h"
#include "data/SavedPreferences.h"
#include "data/save/GameData.h"
#include "engine/math/Random.h"

namespace quarnix {
namespace {

constexpr std::string_view DAILY_QUEST_LAST_LOGIN_TIME = "DailyChallengeLastLoginTime";

constexpr int kCoinsPerShare = 3000;
constexpr int kBonusPerShareAndChapter = 400;

}  // namespace

// No day of the year is -1, so without a stored day the first check draws cards.
int SDailyChallenge::LastLoginTime() { return SavedPreferences::GetInt(DAILY_QUEST_LAST_LOGIN_TIME, -1); }
void SDailyChallenge::SetLastLoginTime(int day) {
  SavedPreferences::SetInt(DAILY_QUEST_LAST_LOGIN_TIME, day);
}

void SDailyChallenge::CheckAndGenerateChallenge() {
  const int today = Utils::DayOfYear(Now());
  if (today == LastLoginTime()) return;
  GameData& save = DataController().GetGameData();
  save.currentChallengeDifficultToDay = kNotPlayed;
  save.currentBossChallengeDieToDay = 0;
  save.currentRewardsToday = 0;
  // The day's draw saves its cards, and the day with them.
  SetLastLoginTime(today);
  GenerateChallenge(kCards);
}

void SDailyChallenge::GenerateChallenge(int number) {
  const int buff =
      RulesRandom().Range(ToInt(TypeChallenge::NEFF_HEALTH_ALIEN), ToInt(TypeChallenge::BUFF_WEAPON) + 1);
  std::vector<TypeChallenge>& cards = DataController().GetGameData().challengesDaily;
  cards = {TypeChallenge{buff}};
  // With buff 3 and the numbers 7, 1, 5, the cards are 3, 70, 10, 50. Excluding the buff keeps out
  // its own counterpart, here 30.
  for (const int debuff : GenerateThreeRandomNumbers(buff)) {
    if (std::ssize(cards) < number) cards.push_back(TypeChallenge{debuff * kCounterpartFactor});
  }
  DataController().SaveData();
}

std::array<int, 3> SDailyChallenge::GenerateThreeRandomNumbers(int excluded) {
  std::vector<int> pool{1, 2, 3, 4, 5, 6, 7, 8};
  std::erase(pool, excluded);
  std::array<int, 3> drawn{};
  for (int& number : drawn) {
    number = RulesRandom().Pick(pool);
    // Removed once drawn, so it cannot come up twice.
    std::erase(pool, number);
  }
  return drawn;
}

std::vector<TypeChallenge> SDailyChallenge::CardsFor(Difficult difficulty) {
  std::vector<TypeChallenge> cards = DataController().GetGameData().challengesDaily;
  const int debuffs = ToInt(difficulty) + 1;
  // A difficulty of value 0 keeps the buff and one debuff, and value 2 keeps the buff and three.
  // The minimum stops a short list from being padded.
  cards.resize(std::min(cards.size(), size_t(1 + debuffs)));
  return cards;
}

std::vector<Collectible> SDailyChallenge::ChestOf(Difficult difficulty, int boss) {
  const int chapters = DataController().GetGameData().lastestUnlockedChapter;
  std::vector<Collectible> rewards = DataFactory().GetChallengeRewards(difficulty, boss);
  for (Collectible& reward : rewards) {
    // Whole shares only: with 3 chapters, 7000 coins hold 2 shares and gain 3 * 2 * 400 = 2400,
    // while less than 3000 gains nothing.
    if (reward.id == CollectibleType::Coin)
      reward.amount += chapters * (reward.amount / kCoinsPerShare) * kBonusPerShareAndChapter;
  }
  return rewards;
}

}  // namespace quarnix
