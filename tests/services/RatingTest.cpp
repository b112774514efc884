/*
 * Follows the question "Having fun?" from a chapter win to the screen, and checks when it appears
 * and what its buttons open. CheckChapterWin notes the win, CheckAndAddPopupToQueue queues the
 * question, and DisplayPopupInQueue shows it. What was asked and answered carries over between the
 * calls of a test, so their order matters.
 */
#include <gmock/gmock.h>

#include "scenes/services/SettingsPopups.h"
#include "services/ServicesTest.h"
#include "services/rating/RatingController.h"
#include "services/rating/SRateUsPopup.h"
#include "ui/popup/SPopupMenuManager.h"

namespace quarnix {
namespace {

class RatingTest : public ServicesTest {
 protected:
  RatingTest() {
    device = {"abc", "Model X1", "Linux", "1.2.3"};
    settings.supportEmail = "help@example.com";
    Start();
    CurrentScene().Create("Popups").Add<SPopupMenuManager>();
    AddSettingsAndRating(root_);
    root_.ratingController->Init();
  }

  /// Whether the home screen that follows the win asks for a rating.
  bool AsksAfterWinning(int chapter, int latestChapter) {
    // A win is a first one when the chapter is also the latest unlocked: 3 with 3 asks, 3 with 4
    // is a replay and does not.
    Save().lastestUnlockedChapter = latestChapter;
    root_.ratingController->CheckChapterWin(chapter);
    root_.ratingController->CheckAndAddPopupToQueue();
    // Repeating the check must not queue the question twice.
    root_.ratingController->CheckAndAddPopupToQueue();
    PopupMenuManager().DisplayPopupInQueue();
    Wait(0.5);
    return Screen::Shows("Having fun?");
  }

  void Answer(std::string_view button) {
    Tap(button);
    Wait(0.5);
    ExpectNo("Having fun?");
  }

 protected:
  SGameInstance root_;
};

TEST_F(RatingTest, OnlyTheFirstWinsOfChaptersThreeAndSixAskAndOnlyUntilThePlayerHasAnswered) {
  EXPECT_FALSE(AsksAfterWinning(3, 4));
  EXPECT_FALSE(AsksAfterWinning(5, 5));
  ASSERT_TRUE(AsksAfterWinning(3, 3));
  Answer("Close");

  // Closing the question is no answer, so chapter six may still ask; "Rate us" is one, and the
  // same win then stays silent.
  ASSERT_TRUE(AsksAfterWinning(6, 6));
  Answer("Rate us");
  EXPECT_THAT(urlOpener.opened, testing::ElementsAre("market://details?id=com.zentrav.quarnix"));
  EXPECT_FALSE(AsksAfterWinning(6, 6));
}

// A question queued and then lost with its screen before its turn is still to be asked, and only once.
TEST_F(RatingTest, OnlyAQuestionShownIsSpent) {
  Save().lastestUnlockedChapter = 3;
  root_.ratingController->CheckChapterWin(3);
  root_.ratingController->CheckAndAddPopupToQueue();
  ASSERT_EQ(PopupMenuManager().PopupQueueLength(), 1);
  CurrentScene().Find<SRateUsPopup>()->Destroy();
  Wait(0.1);
  // In the first pass the lost question returns without a new win; by the second it has been
  // shown, so it stays away.
  for (const bool isAsked : {true, false}) {
    root_.ratingController->CheckAndAddPopupToQueue();
    PopupMenuManager().DisplayPopupInQueue();
    Wait(0.5);
    EXPECT_EQ(Screen::Shows("Having fun?"), isAsked);
    if (isAsked) Answer("Close");
  }
}

// The subject joins version, device id and model with underscores, and spaces are sent as %20.
TEST_F(RatingTest, TheFeedbackMailNamesTheVersionAndTheDevice) {
  ASSERT_TRUE(AsksAfterWinning(3, 3));
  Answer("Feedback");
  EXPECT_THAT(urlOpener.opened,
              testing::ElementsAre("mailto:help@example.com?subject=Quarnix_1.2.3_abc_Model%20X1"
                                   "&body=Please%20give%20us%20your%20feedback"));
}

}  // namespace
}  // namespace quarnix
