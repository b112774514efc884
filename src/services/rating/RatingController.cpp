/*
 * Turns a chapter win into a flag in the saved data, and the flag into a queued popup. Init must
 * run first, since the other methods work through ratingData_.
 */
#include "services/rating/RatingController.h"

#include <algorithm>

#include "data/SDataController.h"
#include "data/save/GameData.h"
#include "engine/scene/Scene.h"
#include "services/rating/SRateUsPopup.h"
#include "ui/popup/SPopupMenuManager.h"

namespace quarnix {
namespace {

constexpr int kAskingChapters[] = {3, 6};

}  // namespace

void RatingController::Init() { ratingData_ = &DataController().GetGameData().ratingData; }

void RatingController::CheckChapterWin(int winChapter) {
  // With chapter 3 the latest unlocked, winning it sets the flag; a replay once 4 is unlocked does
  // not.
  ratingData_->rateUsPopupEnable = !ratingData_->isPopupInteraced &&
                                   std::ranges::count(kAskingChapters, winChapter) > 0 &&
                                   winChapter == DataController().GetGameData().lastestUnlockedChapter;
}

void RatingController::CheckAndAddPopupToQueue() {
  // The flag stays set until the popup is shown, so waitingPopup_ is what stops a second call from
  // queueing another.
  if (!ratingData_->rateUsPopupEnable || waitingPopup_) return;
  waitingPopup_ = Instantiate(rateUsPopupPrefab, {.inactive = true});
  // Asked once it has been shown, and not before: a quit or a kill before its turn asks on the next launch.
  PopupMenuManager().AddPopupToQueue(waitingPopup_, {this, [this] {
                                                       waitingPopup_ = nullptr;
                                                       ratingData_->rateUsPopupEnable = false;
                                                       DataController().SaveData();
                                                     }});
}

}  // namespace quarnix
