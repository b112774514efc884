#pragma once

#include "core/ClassInstanceCore.h"
#include "engine/scene/Template.h"

namespace quarnix {

class SGameUI;
struct ChapterChestData;

/// Records the furthest survival milestone that a run has reached, for the chapter chest to pay.
class ChapterChestController : public ClassInstanceCore {
 public:
  Template<SGameUI> chapterChestMenu;

  void Init();

  /// Both count for the run's chapter, and leave the saving to the caller.
  void TrackSurviveMinutes(int minutes);
  void TrackFinishChapter();

  void CheckAndInvokeRedNotification();
  void SpawnChapterChestMenu();

 private:
  ChapterChestData* chapterChestData_ = nullptr;
};

}  // namespace quarnix
