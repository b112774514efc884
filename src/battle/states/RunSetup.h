#pragma once

namespace quarnix {

/// Selects the chapter of the run record, with its shape and theme.
void SelectRecordedChapter();

/// Picks the skill of the equipped weapon to start with, and takes the other weapons' skills off the offer.
void PrepareSkills();

}  // namespace quarnix
