#include "engine/ports/Files.h"

#include <algorithm>
#include <array>
#include <utility>

namespace quarnix {
namespace {

constexpr std::string_view kDraftSuffix = ".tmp";

}  // namespace

bool DataFolder::IsPlainName(std::string_view name) {
  const auto isForbidden = [](char c) { return c == '/' || c == '\\' || c == '\0'; };
  return !name.empty() && name != "." && name != ".." && std::ranges::none_of(name, isForbidden);
}

bool DataFolder::IsReservedName(std::string_view name) {
  constexpr std::array kOwnFiles{kPreferencesFile, kAnalyticsFile, kOlderAnalyticsFile, kDeviceIdFile,
                                 kLockFile};
  return name.ends_with(kDraftSuffix) || std::ranges::find(kOwnFiles, name) != kOwnFiles.end();
}

void DataFolder::Replace(std::string_view name, std::string_view bytes) {
  if (!IsPlainName(name)) throw FileError("not a plain file name: " + std::string(name));
  std::string draft = std::string(name).append(kDraftSuffix);
  for (bool isFirstDraft : {true, false}) {
    try {
      WriteAndSync(draft, bytes);
      Rename(draft, name);
      return;
    } catch (const FileError&) {
      Remove(draft);
      // Something else than a file that cannot be cleared, such as a folder with files in it, would fail
      // every write under the draft's name: a second name stands in.
      if (!isFirstDraft || !Exists(draft) || SizeOf(draft)) throw;
    }
    draft = std::string(name).append(".1").append(kDraftSuffix);
  }
}

std::string AssetFolder::Read(std::string_view path) const {
  std::optional<std::string> bytes = Find(path);
  if (!bytes) throw FileError("missing asset " + std::string(path));
  return std::move(*bytes);
}

}  // namespace quarnix
