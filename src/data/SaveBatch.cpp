/*
 * Counts the open batches in state shared across the application, and turns the saves asked for
 * meanwhile into one.
 */
#include "data/SaveBatch.h"

#include <utility>

#include "data/SDataController.h"
#include "engine/scene/Application.h"

namespace quarnix {
namespace {

struct OpenBatches {
  int count = 0;
  bool owesSave = false;
};

}  // namespace

SaveBatch::SaveBatch() { ++App().Shared<OpenBatches>().count; }

SaveBatch::~SaveBatch() {
  OpenBatches& open = App().Shared<OpenBatches>();
  // The count drops before SaveData runs, so its own Defer call finds no open batch and the write
  // goes through.
  if (--open.count == 0 && std::exchange(open.owesSave, false)) SDataController::Instance()->SaveData();
}

bool SaveBatch::Defer() {
  OpenBatches& open = App().Shared<OpenBatches>();
  open.owesSave = open.count > 0;
  return open.owesSave;
}

}  // namespace quarnix
