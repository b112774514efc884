/*
 * Holds the running game to rules that no input may break. Two kinds of checks share the work:
 * Watch is hooked into each frame and follows runs from save to resumption, while Check and
 * CheckAllIsSaved run when the caller asks. Each keeps its own mark of the save it last looked at,
 * so neither hides a change from the other. A broken rule ends in Fatal.
 */
#include "playtest/monkey/Inspector.h"

#include <fmt/ranges.h>
#include <cerrno>
#include <cstring>
#include <set>

#include "data/SDataController.h"
#include "data/SDataFactory.h"
#include "data/save/GameData.h"
#include "data/save/SaveCodec.h"
#include "data/save/SaveFile.h"
#include "engine/Log.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Widget.h"
#include "playtest/Playtest.h"
#include "playtest/monkey/WayOut.h"
#include "ui/popup/SPopupMenu.h"

namespace quarnix {
namespace {

// A save file that is not there reads as empty, so its first writing counts as a change.
std::string SaveBytes(Playtest& game) { return game.Data().Read(SaveFile::kName).value_or(""); }

// Compares with the system's own wording of the error, so it does not depend on how the game
// phrases the rest of the line.
bool TellsOfFullDisk(std::string_view line) { return line.find(std::strerror(ENOSPC)) != line.npos; }

void RequireSame(std::string_view save, std::string_view copy, std::string_view relation) {
  if (save == copy) return;
  constexpr std::size_t kContext = 80;
  const std::size_t place = std::ranges::mismatch(save, copy).in1 - save.begin();
  // Shows up to 80 characters before the first difference and 80 from there on: a difference at
  // 100 shows from 20, one at 30 from 0. The start is never past the end of either text, even if
  // one is only the beginning of the other.
  const std::size_t start = place - std::min(place, kContext);
  Fatal("{} {} {}", save.substr(start, 2 * kContext), relation, copy.substr(start, 2 * kContext));
}

void CheckBalances(GameData& save) {
  for (const Collectible& balance : save.collectibles) {
    if (balance.amount < 0) Fatal("collectible {} stands at {}", balance.ID(), balance.amount);
  }
  for (const EquipmentCategory category : kEquipmentCategories) {
    EquipmentCollection& owned = save.equipments;
    // One comparison covers all three amounts, so the message names only the category.
    if (std::min({owned.Blueprint(category).amount, owned.Material(category, kEpicTier).amount,
                  owned.Material(category, kLegendTier).amount}) < 0)
      Fatal("the blueprints or materials of category {} are below zero", ToInt(category));
  }
}

void CheckPopups(bool mayCheat) {
  std::set<std::string> open;
  for (const std::string& name : OpenPopups()) {
    // An insertion that fails means that the name has been seen before in this pass.
    if (!open.insert(name).second) Fatal("{} is open twice", name);
    // Closing the cheat menu sets time running, whatever lies below it.
    if (IsFighting() && !mayCheat) Fatal("the fight goes on behind {}", name);
  }
}

}  // namespace

Inspector::Inspector(Playtest& game) : game_(game), checkedSave_(SaveBytes(game)) {
  game_.afterFrame = game_.beforeEnd = [this] { Watch(); };
  // The run is taken as it is written, not after the next frame: a trip to the background writes between
  // two frames, and the frame after it goes on with the run.
  game_.beforeDataChange = [this](SeverableDataFolder::Change change, std::string_view name,
                                  std::string_view) {
    if (change == SeverableDataFolder::Change::Write && name.starts_with(SaveFile::kName))
      runs_.BeforeWrite();
  };
}

Inspector::~Inspector() {
  // The hooks hold a pointer to this object, so they must be gone before it is.
  game_.afterFrame = game_.beforeEnd = nullptr;
  game_.beforeDataChange = nullptr;
}

void Inspector::Watch() {
  std::string written;
  // The count of writes is compared first, as it costs less than reading the save. Only a write
  // that also changed the bytes gives a text; otherwise it stays empty and tells the run watch
  // that nothing new was saved. Both marks move on within the comparison.
  if (std::exchange(watchedWrites_, game_.memory.writes) != game_.memory.writes &&
      std::exchange(watchedSave_, SaveBytes(game_)) != watchedSave_)
    written = game_.SaveJson();
  runs_.AfterFrame(written);
  // Asked after the frame is handed over, so a run restored in this very frame is compared at
  // once.
  if (const std::optional<Resumption> resumption = runs_.TakeResumption()) {
    // Its revive offer, if it comes back dead, opens only in a later frame.
    const std::vector<std::string> faults = CompareResumed(*resumption, resumption->resumed.health <= 0);
    if (!faults.empty()) Fatal("the resumed run is not the one that was saved: {}", fmt::join(faults, "; "));
  }
}

void Inspector::Check() {
  CheckPopups(!game_.settings.cheatMenuDeviceIds.empty());
  // The controller may not exist, for instance while no scene has made one, and then there are no
  // live balances to check.
  if (const Ref<SDataController> data = SDataController::Find()) CheckBalances(data->GetGameData());
  CheckSaveFile();
  CheckLog();
}

void Inspector::CheckAllIsSaved() {
  const Ref<SDataController> data = SDataController::Find();
  if (!data || CurrentScene().Name() != "Main") return;
  // Looks only at log lines that CheckLog has not passed yet. After a failed write for want of
  // space, the file may rightly lag behind the game.
  if (std::ranges::any_of(std::span(game_.log.lines).subspan(checkedLines_), TellsOfFullDisk)) return;
  data->AsWritten(
      [&](const GameData& save) { RequireSame(SaveToJson(save), game_.SaveJson(), "is saved as"); });
}

void Inspector::CheckSaveFile() {
  const std::string bytes = SaveBytes(game_);
  // Reading a save back is skipped while its bytes are the same as at the last check. The mark
  // moves on before the checks below.
  if (std::exchange(checkedSave_, bytes) == bytes) return;

  const std::string written = game_.SaveJson();
  // Reads into a new save and not into the game's own, so the check leaves the running game as it
  // is.
  const std::shared_ptr<GameData> save = NewGameData(App().GetTextResources(), game_.clock.LocalNow());
  ReadSave(written, *save);
  // Written, read and written again, the text must come out the same. This finds fields that are
  // lost or altered on the way.
  RequireSame(written, SaveToJson(*save), "reads back as");
  CheckBalances(*save);
}

void Inspector::CheckLog() {
  // The position is kept between calls, so each line is judged once and old errors do not come up
  // again.
  for (; checkedLines_ < game_.log.lines.size(); ++checkedLines_) {
    const std::string& line = game_.log.lines[checkedLines_];
    if (line.starts_with("Error: ") && !TellsOfFullDisk(line)) Fatal("{}", line);
  }
}

}  // namespace quarnix
