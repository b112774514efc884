#include "playtest/monkey/Inspector.h"

#include "data/SDataController.h"
#include "data/save/GameData.h"
#include "data/save/SaveCodec.h"
#include "data/save/SaveFile.h"
#include "engine/Log.h"
#include "playtest/Playtest.h"

namespace quarnix {
namespace {

void CheckBalances(GameData& save) {
  for (const Collectible& balance : save.collectibles) {
    if (balance.amount < 0) Fatal("collectible {} stands at {}", balance.ID(), balance.amount);
  }
  for (const EquipmentCategory category : kEquipmentCategories) {
    EquipmentCollection& owned = save.equipments;
    if (std::min({owned.Blueprint(category).amount, owned.Material(category, kEpicTier).amount,
                  owned.Material(category, kLegendTier).amount}) < 0)
      Fatal("the blueprints or materials of category {} are below zero", ToInt(category));
  }
}

}  // namespace

void Inspector::Check() {
  if (const Ref<SDataController> data = SDataController::Find()) CheckBalances(data->GetGameData());
  CheckSaveFile();
  CheckLog();
}

void Inspector::CheckSaveFile() {
  const std::string bytes = game_.Data().Read(SaveFile::kName).value_or("");
  if (std::exchange(checkedSave_, bytes) == bytes) return;

  const std::string written = game_.SaveJson();
  const std::shared_ptr<GameData> save = NewGameData(App().GetTextResources(), game_.clock.LocalNow());
  ReadSave(written, *save);
  if (const std::string read = SaveToJson(*save); read != written) {
    constexpr std::size_t kContext = 80;
    const std::size_t place = std::ranges::mismatch(read, written).in1 - read.begin();
    const std::size_t start = place - std::min(place, kContext);
    Fatal("the save holds {} and reads back as {}", written.substr(start, 2 * kContext),
          read.substr(start, 2 * kContext));
  }
  CheckBalances(*save);
}

void Inspector::CheckLog() {
  for (; checkedLines_ < game_.log.lines.size(); ++checkedLines_) {
    const std::string& line = game_.log.lines[checkedLines_];
    if (line.starts_with("Error: ") && line.find("the disk failed") == line.npos) Fatal("{}", line);
  }
}

}  // namespace quarnix
