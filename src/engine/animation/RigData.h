#pragma once

#include "engine/animation/Clip.h"
#include "engine/graphics/Picture.h"

namespace quarnix {

/// A clip's lines for the parts that one figure has.
struct RigClip {
  struct Line {
    std::uint8_t part;
    Channel channel;
    const Keyframes* keys;
  };

  const Clip* source;
  std::vector<Line> lines;
};

/// What a Rig points at.
struct RigData {
  static constexpr std::size_t kMostParts = 64;
  /// The first two parts have no picture: one that never moves, which carries the shadow, and the root.
  static constexpr std::uint8_t kGround = 0, kRoot = 1, kFirstDrawn = 2;

  struct Part {
    std::string name;
    Picture picture;
    /// From the figure's pivot.
    Vec2 pivot{0};
    std::uint8_t parent = kRoot;
    bool isShadow = false;
  };

  Picture still;
  /// How many pixels from the pivot a moving part may get.
  float reach = 0;
  /// In drawing order.
  std::vector<Part> parts;
  std::vector<PartPose> restPose;
  /// Every part but the ground, each after its parent.
  std::vector<std::uint8_t> parentsFirst;
  std::vector<RigClip> clips;

  const RigClip* FindClip(std::string_view name) const;
  /// Throws, with both names, if there is none.
  const RigClip& ClipNamed(std::string_view name) const;
};

}  // namespace quarnix
