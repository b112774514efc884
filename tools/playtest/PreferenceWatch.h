#pragma once

#include <set>
#include <string>
#include <string_view>

namespace quarnix {

class Playtest;

/// Gathers the keys that the game writes into the preferences file as it plays: each one that is new there,
/// or that holds another value than the file did. What a script's `pref` step puts there is no write of the
/// game's. It takes the playtest's `beforeDataChange` for as long as it lives.
class PreferenceWatch {
 public:
  explicit PreferenceWatch(Playtest& game);
  PreferenceWatch(const PreferenceWatch&) = delete;
  ~PreferenceWatch();

  const std::set<std::string>& Keys() const { return keys_; }
  /// The keys written that the preferences do not keep (`SavedPreferences::kPreferencesOnly`): each is a
  /// count or mark that goes with the save.
  std::set<std::string> Strays() const;

 private:
  void See(std::string_view draft, std::string_view file);

  Playtest& game_;
  std::set<std::string> keys_;
};

}  // namespace quarnix
