#pragma once

namespace quarnix {

/// Selects the chapter of the run record, with its shape and theme.
void SelectRecordedChapter();

/// Writes into a fresh run record whether the run is a challenge, with its cards, or a trial.
void RecordRunMode();

/// Puts the game back into the mode of the recorded run, for resuming it.
void RestoreRecordedMode();

/// Picks the skill of the equipped weapon to start with, and takes the other weapons' skills off the offer.
void PrepareSkills();

}  // namespace quarnix
