#pragma once

#include "engine/graphics/Picture.h"

namespace quarnix::kit {

/// The colours of the interface, named for what they mean.
enum class Tone : std::uint8_t {
  /// Gold: the main action, coins.
  Primary,
  /// Green: confirm, claim, free.
  Confirm,
  /// Blue: any other action, active skills.
  Neutral,
  /// Purple: gems, passive skills.
  Premium,
  Danger,
  /// Grey: spent, locked.
  Muted,
  Panel,
};

/// The tones of the item rarities from Normal to God.
inline constexpr Tone kRarityTones[] = {Tone::Muted,   Tone::Confirm, Tone::Neutral,
                                        Tone::Premium, Tone::Primary, Tone::Danger};

/// The shapes that are drawn in every tone. All but the disc stretch to any size.
enum class Shape : std::uint8_t { Button, Tile, Card, Well, Fill, Tag, Disc, Ribbon };

Picture PictureOf(Shape shape, Tone tone);

/// The tone as a colour for text on a dark ground.
constexpr Color ColorOf(Tone tone) {
  constexpr std::uint32_t kColors[] = {0xFFE066, 0x8CF26B, 0x7FD2FF, 0xDDA2FF, 0xFF7A72, 0xA9BBC9, 0xC9CEFF};
  return Color::Hex(kColors[int(tone)]);
}

inline constexpr Color kInk = Color::Hex(0x161233);
/// Over whatever lies behind a popup.
inline constexpr Color kDim = Color::Hex(0x07051A, 0.8f);
/// Behind words and pictures that have no panel of their own.
inline constexpr Color kDeepDim = Color::Hex(0x0B0828, 0.9f);

inline constexpr float kTightGap = 8, kGap = 16, kWideGap = 32;
/// Between a screen's edge and its content.
inline constexpr float kMargin = 32;

inline constexpr float kTinyIcon = 44, kSmallIcon = 64, kMediumIcon = 104, kLargeIcon = 176, kHugeIcon = 320;
inline constexpr float kTinyTile = 88, kSmallTile = 128, kMediumTile = 168, kLargeTile = 224;

/// The sorting orders of canvases. While rewards show, parts of the home screen are lifted to 3 and 4.
inline constexpr int kScreenOrder = 0, kPopupOrder = 1, kRewardOrder = 2, kTutorialOrder = 6, kToastOrder = 8,
                     kIrisOrder = 10;

}  // namespace quarnix::kit
