#pragma once

namespace quarnix {

/// While one exists, saves are held back; the last one to go writes the file once. A price and its goods then
/// reach the file together, however many steps between them ask for a save.
class SaveBatch {
 public:
  SaveBatch();
  SaveBatch(const SaveBatch&) = delete;
  ~SaveBatch();

  /// True if a batch is open, which then owes the save.
  static bool Defer();
};

}  // namespace quarnix
