#pragma once

#include <array>
#include <string_view>

namespace quarnix {

/// The preferences that count or mark what the save pays out, sells or allows so many times a day: account
/// levels still to pay, the day's quest points and opened chests, the day's free gems, the daily shop's sold
/// offers and re-rolls, the day's challenge, the start of the energy's refill, the first death, the free
/// revive and the run that waits to be resumed. They are kept in the save, so that a grant and its mark reach
/// the disk in one write and a game killed between two files neither loses nor repeats it. A key that the
/// save does not hold yet is read from the preferences, where older versions kept it; it is never written
/// there again, and goes from there once the file holds it.
class SavedPreferences {
 public:
  /// The only keys that the preferences keep: what may be lost without a player losing or gaining anything,
  /// which is the settings and the day of the last welcome reminder. Every other key there is an older
  /// version's copy of a key of the save. docs/architecture.md lists them, and a test holds the game to them.
  static constexpr std::array<std::string_view, 4> kPreferencesOnly{
      "BackgroundMusic", "Sfx", "VibrationSetting", "last_init_local_push"};

  static int GetInt(std::string_view key, int fallback = 0);
  static float GetFloat(std::string_view key, float fallback = 0);
  static bool GetFlag(std::string_view key, bool fallback = false) { return GetInt(key, fallback) == 1; }
  static bool HasKey(std::string_view key);
  /// A moment, kept as whole seconds and rounded down: a float holds one of the coming years only to a minute
  /// or two. Older versions kept it as a float, which still reads.
  static double GetSeconds(std::string_view key, double fallback = 0);

  /// Once the file holds a key, the older copy in the preferences goes, so that a save that has to start over
  /// does not take up a count or a mark that has since been paid.
  static void ForgetOlderCopies();
  /// A save that starts over owes nothing to the one that it replaces, so every older copy goes, whether or
  /// not the new save holds the key.
  static void ForgetEveryOlderCopy();

  /// Each change reaches the disk with the next save.
  static void SetInt(std::string_view key, int value) { Set(key, value); }
  static void SetFloat(std::string_view key, float value) { Set(key, value); }
  static void SetFlag(std::string_view key, bool value) { SetInt(key, value); }
  static void SetSeconds(std::string_view key, double seconds);

 private:
  static void Set(std::string_view key, double value);
};

}  // namespace quarnix
