/*
 * Runs a clock from Play to the video's end in OnFrame, while Paint turns the same clock into a
 * frame number and decodes that frame unless it is already shown.
 */
#include "engine/widgets/VideoPlayer.h"

#include "engine/Log.h"
#include "engine/ports/Files.h"
#include "engine/scene/Application.h"

namespace quarnix {

void VideoPlayer::Play(std::string_view bytes) { Play(App().GetPorts().video->Open(bytes)); }

void VideoPlayer::Play(std::unique_ptr<Video> video) {
  video_ = std::move(video);
  if (!video_) LogError("\"{}\" was given a video that cannot be played", Object().Name());
  seconds_ = 0;
  shownFrame_.reset();
  playing_ = true;
}

void VideoPlayer::OnFirstFrame() {
  if (!asset.empty()) Play(App().GetPorts().assets->Read(asset));
}

void VideoPlayer::OnFrame() {
  if (!playing_) return;
  seconds_ += DeltaTime(TimeBase::Real);
  if (video_ && seconds_ < video_->Format().Seconds()) return;
  // Cleared before the event, so that a handler which calls Play again does not have its new video
  // stopped here.
  playing_ = false;
  onEnd();
}

void VideoPlayer::Paint(DrawList& list, const Appearance& appearance) {
  if (!video_) return;
  const VideoFormat& format = video_->Format();
  // At 0.5 seconds and 30 frames a second, frame 15 is due. An empty shownFrame_ differs from any
  // number, so a new video's first paint decodes.
  if (const int due = int(seconds_ * format.framesPerSecond); due != shownFrame_) {
    video_->ReadFrame(due, frame_.Edit(format.width, format.height));
    SetPicture(frame_.GetPicture());
    shownFrame_ = due;
  }
  if (surround && mode == Mode::Natural) {
    const Color own = GetColor();
    mode = Mode::Covering;
    SetColor(*surround);
    Image::Paint(list, appearance);
    mode = Mode::Natural;
    SetColor(own);
  }
  Image::Paint(list, appearance);
}

}  // namespace quarnix
