#pragma once

#include <string>
#include <string_view>

namespace quarnix {

struct AudioClipData {
  std::string name;
  float seconds = 0;
};

/// A sound of the running application, as cheap to copy as a pointer. An empty one plays nothing.
class AudioClip {
 public:
  AudioClip() = default;

  /// The sound of the recipe `assets/audio/<name>.json`. Throws at once, with the name, if there is none.
  AudioClip(std::string_view name);
  AudioClip(const char* name) : AudioClip(std::string_view(name)) {}

  explicit operator bool() const { return data_ != nullptr; }
  bool operator==(const AudioClip&) const = default;

  std::string_view Name() const { return data_ ? data_->name : std::string_view(); }
  float Seconds() const { return data_ ? data_->seconds : 0; }

 private:
  const AudioClipData* data_ = nullptr;
};

}  // namespace quarnix
