/*
 * Lays the values of a JSON object over the settings, finding the member for each key in a table
 * of pointers. Keys that the JSON leaves out keep their present values, while an unknown key or a
 * wrong kind of value throws.
 */
#include "engine/ports/Settings.h"

#include <fmt/core.h>

#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <variant>

namespace quarnix {

void Settings::Override(std::string_view json) {
  const std::map<std::string_view, std::variant<std::string*, std::vector<std::string>*>> fields{
      {"saveKey", &saveKey},
      {"remoteConfigUrl", &remoteConfigUrl},
      {"campaignHost", &campaignHost},
      {"zelkAppKey", &zelkAppKey},
      {"backEndHost", &backEndHost},
      {"backEndAppId", &backEndAppId},
      {"supportEmail", &supportEmail},
      {"mediationAppKey", &mediationAppKey},
      {"nativeAdUnitId", &nativeAdUnitId},
      {"attributionToken", &attributionToken},
      {"attributionEnvironment", &attributionEnvironment},
      {"adsTestDeviceId", &adsTestDeviceId},
      {"remoteConfigTestDeviceIds", &remoteConfigTestDeviceIds},
      {"cheatMenuDeviceIds", &cheatMenuDeviceIds},
  };

  // The parser's own messages quote the text around a mistake, which may be a key.
  const auto values = nlohmann::json::parse(json, nullptr, /*allow_exceptions=*/false);
  // Malformed text parses to a discarded value, which is no object either, so it ends here too.
  if (!values.is_object()) throw std::runtime_error("the settings are not a JSON object");

  // Values are written in place one by one, so a throw leaves the earlier ones changed.
  for (const auto& entry : values.items()) {
    const auto field = fields.find(entry.key());
    if (field == fields.end()) throw std::runtime_error(fmt::format("unknown setting \"{}\"", entry.key()));
    try {
      std::visit([&](auto* target) { entry.value().get_to(*target); }, field->second);
    } catch (const nlohmann::json::type_error&) {
      throw std::runtime_error(fmt::format("the setting \"{}\" has the wrong kind of value", entry.key()));
    }
  }
  // Checked last, so a key set before this call also counts.
  if (saveKey.empty()) throw std::runtime_error("the setting \"saveKey\" is empty");
}

}  // namespace quarnix
