#pragma once

#include <optional>

#include "data/json/RecordJson.h"
#include "data/save/FramedText.h"
#include "engine/Log.h"
#include "engine/ports/Files.h"
#include "engine/scene/Application.h"

namespace quarnix {

/// The record in its ad file. Nothing when the file is missing, or unreadable, which is logged.
template <class Record>
std::optional<Record> ReadFramedFile() {
  try {
    if (auto bytes = App().GetPorts().data->Read(Record::kFileName)) {
      return FromJson<Record>(UnframeText(*bytes));
    }
  } catch (const std::runtime_error& error) {
    LogError("{}: {}", Record::kFileName, error.what());
  }
  return std::nullopt;
}

/// A failure is logged, and leaves the file as it was.
template <class Record>
void WriteFramedFile(const Record& record) {
  try {
    App().GetPorts().data->Replace(Record::kFileName, FrameText(ToJson(record)));
  } catch (const FileError& error) {
    LogError("{}", error.what());
  }
}

}  // namespace quarnix
