#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quarnix {

/// Texts by key that the maker can change after the game has shipped.
class RemoteConfig {
 public:
  struct FetchResult {
    enum class Outcome { Completed, Faulted, NotConfigured };

    Outcome outcome = Outcome::Completed;
    std::string fault = {};
  };

  virtual ~RemoteConfig() = default;

  /// Starts afresh, with no values. Gives the name of the failure when the service cannot work here.
  virtual std::optional<std::string> CheckDependencies() = 0;

  /// Asks for the newest values; no cache is used.
  virtual void Fetch() = 0;
  /// Empty until the fetch has ended.
  virtual std::optional<FetchResult> PollFetch() = 0;
  /// Puts the fetched values in force.
  virtual void Activate() = 0;

  /// Empty when the key has no value.
  virtual std::string GetString(std::string_view key) const = 0;
};

}  // namespace quarnix
