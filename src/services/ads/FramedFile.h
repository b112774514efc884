#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "data/json/RecordJson.h"
#include "data/save/FramedText.h"
#include "engine/Log.h"
#include "engine/ports/Files.h"
#include "engine/scene/Application.h"

namespace quarnix {

/// The ad files hold a few counters or the campaign host's list, which is kept to 1 MiB.
inline constexpr std::uint64_t kMostFramedFileBytes = std::uint64_t{4} << 20;

/// The text in an ad file. Nothing when the file is missing, or unreadable or larger than it can be, which
/// `error` then tells. It logs nothing, so that it may be read away from the frame.
inline std::optional<std::string> ReadFramedText(const DataFolder& folder, std::string_view name,
                                                 std::string& error) {
  try {
    if (const auto bytes = folder.Read(name, kMostFramedFileBytes)) return UnframeText(*bytes);
  } catch (const std::runtime_error& failure) {
    error = fmt::format("{}: {}", name, failure.what());
  }
  return std::nullopt;
}

/// The record in its ad file, with each number held within the range that its record gives it. Nothing when
/// the file is missing, or unreadable or larger than it can be, which is logged.
template <class Record>
std::optional<Record> ReadFramedFile() {
  std::string error;
  std::optional<Record> record;
  if (const auto text = ReadFramedText(*App().GetPorts().data, Record::kFileName, error)) {
    try {
      // A value of the wrong kind makes the file unreadable; a number out of its range, even of any
      // double's, only takes the nearest within it.
      Record read;
      ReadJsonLeniently(
          *text, read,
          [](std::string_view field, std::string_view mend) {
            Log("{}: {} {}", Record::kFileName, field, mend);
          },
          true);
      record = std::move(read);
    } catch (const DataError& failure) {
      error = fmt::format("{}: {}", Record::kFileName, failure.what());
    }
  }
  if (!error.empty()) LogError("{}", error);
  return record;
}

/// The bytes of the record's file. Nothing when they would be too large to be read again.
template <class Record>
std::optional<std::string> FramedFileBytes(const Record& record) {
  const std::string json = ToJson(record);
  // The framing only adds to the text.
  if (json.size() > kMostFramedFileBytes) return std::nullopt;
  std::string bytes = FrameText(json);
  if (bytes.size() > kMostFramedFileBytes) return std::nullopt;
  return bytes;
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
