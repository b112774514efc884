/*
 * Turns a JSON set of named clips into keyframe lines that are sampled by a fraction of the clip.
 * The slopes of the keys are worked out once, on construction, so sampling only finds a segment
 * and evaluates a cubic. Malformed JSON and rejected values both surface as std::runtime_error.
 */
#include "engine/animation/Clip.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

namespace quarnix {
namespace {

using Json = nlohmann::json;

// In the order of the Channel enum, because ChannelNamed casts the index found here.
constexpr std::array<std::string_view, 6> kChannelNames{"x", "y", "angle", "scaleX", "scaleY", "alpha"};

/// Level at a turning point, and elsewhere the harmonic mean, which cannot overshoot.
float SlopeBetween(float before, float after) {
  // Slopes of 1 and 3 give 6 / 4 = 1.5. The test also keeps the divisor from being zero.
  return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

Channel ChannelNamed(const std::string& name) {
  const auto found = std::ranges::find(kChannelNames, name);
  if (found == kChannelNames.end()) throw std::runtime_error("there is no channel \"" + name + "\"");
  return Channel(found - kChannelNames.begin());
}

Clip ReadClip(const std::string& name, const Json& json) {
  Clip clip{name, json.at("seconds").get<float>(), json.value("loop", false)};
  if (clip.seconds <= 0) throw std::runtime_error("the clip \"" + name + "\" takes no time");
  for (const auto& [part, channels] : json.at("parts").items()) {
    for (const auto& [channel, pairs] : channels.items()) {
      std::vector<Keyframes::Key> keys;
      for (const Json& pair : pairs) keys.push_back({pair.at(0).get<float>(), pair.at(1).get<float>()});
      clip.lines.push_back({part, ChannelNamed(channel), Keyframes(std::move(keys), clip.loop)});
    }
  }
  return clip;
}

}  // namespace

Keyframes::Keyframes(std::vector<Key> keys, bool loop) : keys_(std::move(keys)) {
  if (keys_.empty() || !std::ranges::is_sorted(keys_, {}, &Key::fraction)) {
    throw std::runtime_error("keys are missing or out of order");
  }
  const auto slopeAfter = [this](std::size_t i) {
    const float span = keys_[i + 1].fraction - keys_[i].fraction;
    // Two keys may share a fraction to make a jump, which counts as level instead of dividing by
    // zero.
    return span > 0 ? (keys_[i + 1].value - keys_[i].value) / span : 0;
  };
  const std::size_t last = keys_.size() - 1;
  for (std::size_t i = 1; i < last; ++i) keys_[i].slope = SlopeBetween(slopeAfter(i - 1), slopeAfter(i));
  // Other end keys keep slope 0, so the line eases to rest there. A loop from 0 at fraction 0 to
  // 360 at fraction 1 gets slope 360 at both ends and turns steadily.
  if (loop && keys_.front().fraction == 0 && keys_.back().fraction == 1) {
    keys_.front().slope = keys_.back().slope = SlopeBetween(slopeAfter(last - 1), slopeAfter(0));
  }
}

std::vector<Clip> ParseClips(std::string_view json) {
  try {
    const Json file = Json::parse(json);
    std::vector<Clip> clips;
    for (const auto& [name, clip] : file.items()) clips.push_back(ReadClip(name, clip));
    return clips;
  } catch (const Json::exception& error) {
    // RigLibrary::Load catches std::runtime_error, which the JSON library's exceptions are not.
    throw std::runtime_error(error.what());
  }
}

}  // namespace quarnix
