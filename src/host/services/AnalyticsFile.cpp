/*
 * Writes each event or user property as one JSON line at the end of a file. Both go through
 * Append, which moves a full file aside first and reports trouble to the log instead of the
 * caller.
 */
#include "host/services/AnalyticsFile.h"

#include <fcntl.h>

#include <nlohmann/json.hpp>
#include <utility>

#include "engine/Log.h"
#include "engine/ports/Files.h"
#include "host/files/File.h"

namespace quarnix {
namespace {

using Json = nlohmann::ordered_json;

// An indent of -1 keeps everything on one line, and invalid UTF-8 is replaced where dump would
// otherwise throw.
std::string OneLine(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

}  // namespace

std::string ToJson(const AnalyticsEvent& event) {
  Json parameters = Json::object();
  for (const AnalyticsParameter& parameter : event.parameters) {
    parameters[parameter.name] = std::visit([](const auto& value) { return Json(value); }, parameter.value);
  }
  return OneLine({{"event", event.name}, {"parameters", std::move(parameters)}});
}

AnalyticsFile::AnalyticsFile(std::filesystem::path folder, std::size_t maxFileBytes)
    : folder_(std::move(folder)), maxFileBytes_(maxFileBytes) {}

void AnalyticsFile::LogEvent(const AnalyticsEvent& event) { Append(ToJson(event)); }

void AnalyticsFile::SetUserProperty(std::string_view name, std::string_view value) {
  Append(OneLine({{"property", name}, {"value", value}}));
}

void AnalyticsFile::Append(std::string line) {
  line += '\n';
  const std::filesystem::path path = folder_ / DataFolder::kAnalyticsFile;
  try {
    // With the default limit of 524288 bytes, a file of 524200 is moved aside before a line of
    // 100.
    if (std::filesystem::exists(path) && std::filesystem::file_size(path) + line.size() > maxFileBytes_) {
      std::filesystem::rename(path, folder_ / DataFolder::kOlderAnalyticsFile);
    }
    File(path, O_WRONLY | O_CREAT | O_APPEND).Write(line);
    failing_ = false;
  } catch (const std::runtime_error& error) {
    // Only the first of several failures in a row is logged; a successful write arms the message
    // again.
    if (!failing_) LogError("Cannot keep analytics: {}", error.what());
    failing_ = true;
  }
}

}  // namespace quarnix
