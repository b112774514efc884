#pragma once

#include "core/ClassInstanceCore.h"
#include "engine/scene/Template.h"

namespace quarnix {

class SRateUsPopup;
struct RatingData;

/// Asks for a rating on the home screen that follows the first win of chapter 3 or 6.
class RatingController : public ClassInstanceCore {
 public:
  Template<SRateUsPopup> rateUsPopupPrefab;

  void Init();
  /// To be called before the win unlocks the next chapter.
  void CheckChapterWin(int winChapter);
  void CheckAndAddPopupToQueue();

 private:
  RatingData* ratingData_ = nullptr;
  /// Queued and not yet shown.
  Ref<SRateUsPopup> waitingPopup_;
};

}  // namespace quarnix
