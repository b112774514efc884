/*
 * Turns sound names into WAV paths and takes a sound's length from the file's header, without
 * reading its samples.
 */
#include "host/audio/SoundFolder.h"

#include <array>
#include <cstdint>
#include <fstream>

#include "host/BuildFolders.h"

namespace quarnix {

std::filesystem::path SoundFolder::DefaultRoot() {
  std::error_code error;
  const auto beside = std::filesystem::read_symlink("/proc/self/exe", error).parent_path() / "sounds";
  // If the link cannot be read, the error skips the folder test and the build tree is used.
  return !error && std::filesystem::is_directory(beside, error)
             ? beside
             : std::filesystem::path(BuildFolder()) / "sounds";
}

std::filesystem::path SoundFolder::PathOf(std::string_view sound) const {
  return root_ / (std::string(sound) + ".wav");
}

std::optional<float> SoundFolder::Seconds(std::string_view sound) const {
  // The synthesiser writes the plain header of eleven little-endian words.
  constexpr std::size_t kBytesPerSecond = 7, kDataBytes = 10;
  std::array<std::uint32_t, 11> header{};
  std::ifstream file(PathOf(sound), std::ios::binary);
  // A missing file or one below 44 bytes gives no length, and neither does a zero rate, which
  // would divide by zero. 44100 data bytes at 88200 per second make 0.5 s.
  if (!file.read(reinterpret_cast<char*>(header.data()), sizeof header) || header[kBytesPerSecond] == 0)
    return {};
  return float(header[kDataBytes]) / float(header[kBytesPerSecond]);
}

}  // namespace quarnix
