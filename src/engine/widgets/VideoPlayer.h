#pragma once

#include <memory>
#include <optional>

#include "engine/graphics/PixelPicture.h"
#include "engine/ports/VideoDecoder.h"
#include "engine/widgets/Image.h"

namespace quarnix {

/// Plays a video once, in real time, and then holds its last frame. Frames are decoded only when painted.
class VideoPlayer : public Image {
 public:
  /// An asset such as "video/intro.ogv" to play when the widget is first shown.
  std::string asset;
  /// Also raised, a frame later, for a video that cannot be played.
  Event<> onEnd;
  /// When set, a frame shown whole in the natural mode lies on a copy of itself in this tint that covers the
  /// rest of the rectangle.
  std::optional<Color> surround;

  explicit VideoPlayer(const Box& box = kFillParent) : Image({}, box) {}

  /// Starts the video in a file's bytes. If they hold none, that is logged and nothing is shown.
  void Play(std::string_view bytes);
  /// The same with a video that was opened already, which may have been away from the frame; nothing for
  /// bytes that held none.
  void Play(std::unique_ptr<Video> video);
  bool IsPlaying() const { return playing_; }

 private:
  void OnFirstFrame() override;
  void OnFrame() override;
  void Paint(DrawList& list, const Appearance& appearance) override;

  std::unique_ptr<Video> video_;
  PixelPicture frame_;
  double seconds_ = 0;
  std::optional<int> shownFrame_;
  bool playing_ = false;
};

}  // namespace quarnix
