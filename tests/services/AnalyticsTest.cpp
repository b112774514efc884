/*
 * Calls the event tracker directly and compares the exact JSON of what reached the fake analytics.
 * The chapter in an event comes from the save or from the theme controller, so a test sets those
 * first. Reported empties the recorded events as it reads them, which lets each expectation cover
 * just the calls made since the one before.
 */
#include <fmt/format.h>

#include "battle/arena/ThemeController.h"
#include "equipment/upgrade/ResourceCondition.h"
#include "host/services/AnalyticsFile.h"
#include "services/analytics/FirebaseEventTracker.h"
#include "support/DataTest.h"

namespace quarnix {
namespace {

class AnalyticsTest : public DataTest {
 protected:
  /// The events since the last call.
  std::string Reported() {
    std::string lines;
    // The texts are joined without a separator, so an event too many or too few fails the
    // comparison as well.
    for (const AnalyticsEvent& event : std::exchange(analytics.events, {})) lines += ToJson(event);
    return lines;
  }

  FirebaseEventTracker tracker;
};

TEST_F(AnalyticsTest, EachEventNamesItsOwnKindOfChapter) {
  GameInstance().themeController = std::make_shared<ThemeController>();
  GameInstance().themeController->selectingChapter = 3;
  Save().lastestUnlockedChapter = 5;

  tracker.TrackStart();
  EXPECT_EQ(Reported(), R"({"event":"Start","parameters":{"chapter":"chap3","type":"old"}})");
  tracker.TrackAdsReward(TrackingDefinition::REVIVE);
  EXPECT_EQ(Reported(), R"({"event":"Ad_reward","parameters":{"chapter":"chap5","source":"Revive"}})");
  // The selected chapter is 3 and the unlocked one 5, so an event that took the wrong source would
  // show it. This one gives chap4, equal to neither, and its own argument as chap2.
  tracker.TrackPlayTrial(2, "Hard");
  EXPECT_EQ(Reported(),
            R"({"event":"PlayTrial","parameters":{"chapter":"chap4","chapterTrial":"chap2","mode":"Hard"}})");
}

TEST_F(AnalyticsTest, AmountsAreNumbersAndEverythingElseIsText) {
  tracker.TrackCoinReceive(TrackingDefinition::IN_GAME_SOURCE, 120);
  EXPECT_EQ(Reported(), R"({"event":"Gold_Receive","parameters":{"source":"In Game","value":120}})");
  tracker.TrackProgressChapter1(true, 4);
  EXPECT_EQ(Reported(), R"({"event":"Current_Time","parameters":{"PlayAgain":"4"}})");
  // Level 12 becomes the text "lv12", and rarity 5 the name "Epic".
  tracker.TrackUpgradeEquipment({EquipmentType::StargateBelts, 12, 5});
  EXPECT_EQ(
      Reported(),
      R"({"event":"UpgradeEquipment","parameters":{"name":"StargateBelts","level":"lv12","rarity":"Epic"}})");
}

TEST_F(AnalyticsTest, AShortfallNamesWhatIsShort) {
  // A flag that is false marks a shortage, so {true, false} reports the piece. With both true no
  // event is sent at all.
  for (const auto& [coin, piece, word] : {std::tuple{true, false, "piece"}, std::tuple{false, true, "Coin"},
                                          std::tuple{false, false, "Coin&Piece"}}) {
    tracker.TrackNotEnoughUpgradeResource({.enoughCoin = coin, .enoughPiece = piece});
    EXPECT_EQ(Reported(),
              fmt::format(R"({{"event":"NotEnoughResource","parameters":{{"type":"{}"}}}})", word));
  }
  tracker.TrackNotEnoughUpgradeResource({.enoughCoin = true, .enoughPiece = true});
  EXPECT_EQ(Reported(), "");
}

TEST_F(AnalyticsTest, TheAdTierLagsOneViewBehindTheSave) {
  // The tier is taken from the count before the call raises it. At 20 the property says tier3
  // although the save then holds 21, and only the next call, starting from 21, says tier4.
  for (const auto& [before, tier] : {std::pair{0, "tier1"}, {5, "tier2"}, {20, "tier3"}, {21, "tier4"}}) {
    Save().adsControllerData.totalWatchedAds = before;
    tracker.UpdateAdsUserProperty();
    EXPECT_EQ(analytics.properties["ad_user"], tier);
    EXPECT_EQ(Save().adsControllerData.totalWatchedAds, before + 1);
  }
}

}  // namespace
}  // namespace quarnix
