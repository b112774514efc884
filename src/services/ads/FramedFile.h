#pragma once

#include <cstdint>
#include <optional>

#include "data/json/RecordJson.h"
#include "data/save/FramedText.h"
#include "engine/Log.h"
#include "engine/ports/Files.h"
#include "engine/scene/Application.h"

namespace quarnix {

/// The ad files hold a few counters or the campaign host's list, which is kept to 1 MiB.
inline constexpr std::uint64_t kMostFramedFileBytes = std::uint64_t{4} << 20;

/// The record in its ad file. Nothing when the file is missing, or unreadable or larger than it can be,
/// which is logged.
template <class Record>
std::optional<Record> ReadFramedFile() {
  const DataFolder& folder = *App().GetPorts().data;
  if (folder.SizeOf(Record::kFileName).value_or(0) > kMostFramedFileBytes) {
    LogError("{}: the file is larger than {} bytes", Record::kFileName, kMostFramedFileBytes);
    return std::nullopt;
  }
  try {
    if (auto bytes = folder.Read(Record::kFileName)) {
      return FromJson<Record>(UnframeText(*bytes));
    }
  } catch (const std::runtime_error& error) {
    LogError("{}: {}", Record::kFileName, error.what());
  }
  return std::nullopt;
}

/// Whether the record's file would be small enough to be read again.
template <class Record>
bool FitsFramedFile(const Record& record) {
  return FrameText(ToJson(record)).size() <= kMostFramedFileBytes;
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
