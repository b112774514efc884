#include "services/rating/SRatingController.h"

#include <fmt/core.h>

#include <cctype>

#include "engine/scene/Application.h"
#include "services/Device.h"

namespace quarnix {
namespace {

/// As for a web form, but with "%20" for a space, since mail programs show a "+" as it is.
std::string Escape(std::string_view text) {
  constexpr std::string_view kSafeMarks = "-_.*";
  std::string escaped;
  for (const char letter : text) {
    const auto byte = static_cast<unsigned char>(letter);
    const bool isSafe = std::isalnum(byte) || kSafeMarks.find(letter) != std::string_view::npos;
    escaped += isSafe ? std::string(1, letter) : fmt::format("%{:02X}", byte);
  }
  return escaped;
}

void Open(std::string_view url) { App().GetPorts().urlOpener->Open(url); }

}  // namespace

void SRatingController::OpenRateUs() const { Open(storeUrl); }

void SRatingController::OpenContactUs() const {
  const DeviceInfo& device = ThisDevice();
  const std::string subject =
      fmt::format("Quarnix_{}_{}_{}", device.applicationVersion, device.id, device.model);
  Open(fmt::format("mailto:{}?subject={}&body={}", email, Escape(subject), Escape(hint)));
}

}  // namespace quarnix
