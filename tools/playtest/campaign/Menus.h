#pragma once

#include <span>
#include <string_view>

namespace quarnix {

class Playtest;

/// Finds a way through the home screen and whatever pops up on it, by taps.
class Menus {
 public:
  explicit Menus(Playtest& game) : game_(game) {}

  /// Taps the button of that name, if a finger can reach one, and lets the screen answer.
  bool TryTap(std::string_view name);
  /// Follows tutorials, takes gifts and closes popups until nothing covers the play button.
  void GoHome();
  /// Opens a screen from the home screen. False if it is still locked.
  bool Open(std::string_view button);
  /// Taps each reward that the open screen holds out.
  void ClaimRewards();
  /// Sits through the showing of rewards.
  void TakeRewards();
  /// Scrolls until a finger can reach the button. False if the list has none.
  bool ScrollTo(std::string_view list, std::string_view button);

 private:
  bool TryTapFirstOf(std::span<const std::string_view> names);

  Playtest& game_;
};

}  // namespace quarnix
