/*
 * Advances a figure's clips over time and turns them into placed, tinted quads. Play and Queue put
 * clips on tracks, Advance moves the tracks, the fade and the overlay, and Draw works out a pose
 * from that state without changing it. A pace of 0 marks a track as free for the next clip while
 * it holds its pose. Clip pointers lead into the current figure's data, so SetRig has to rebind or
 * drop them.
 */
#include "engine/animation/RigPlayer.h"

#include "engine/animation/RigData.h"
#include "engine/graphics/DrawList.h"

namespace quarnix {
namespace {

template <class T>
using PerPart = std::array<T, RigData::kMostParts>;

void Apply(const RigClip* clip, float fraction, std::span<PartPose> pose) {
  if (!clip) return;
  for (const RigClip::Line& line : clip->lines) pose[line.part][line.channel] = (*line.keys)(fraction);
}

/// Moves, turns and scales about the pivot.
Affine MotionOf(const PartPose& pose, Vec2 pivot) {
  Affine motion = Affine::Of({0, 0}, pose[kChannelAngle], {pose[kChannelScaleX], pose[kChannelScaleY]});
  // Keeps the pivot in place under turn and scale: with scale 2 and a pivot of (10, 0) the origin
  // is (-10, 0), and the pivot maps to 20 - 10 = 10.
  motion.origin = pivot + Vec2(pose[kChannelX], pose[kChannelY]) - motion.Vector(pivot);
  return motion;
}

}  // namespace

void RigPlayer::SetRig(Rig rig) {
  if (rig == rig_) return;
  rig_ = rig;
  const auto rebind = [rig](const RigClip*& clip) {
    clip = clip && rig ? rig.Data()->FindClip(clip->source->name) : nullptr;
  };
  for (Track& track : tracks_) {
    const float oldSeconds = track.clip ? track.clip->source->seconds : 0;
    rebind(track.clip);
    // Keeps the playing speed: a 2-second clip at pace 0.5 goes on at 0.25 if the new one takes 4
    // seconds. A track whose clip is missing stops.
    track.pace *= track.clip ? oldSeconds / track.clip->source->seconds : 0;
  }
  for (Queued& queued : queue_) rebind(queued.clip);
  std::erase_if(queue_, [](const Queued& queued) { return !queued.clip; });
  // Both rely on part indices of the old figure.
  over_ = {};
  fadingWeight_ = 0;
}

void RigPlayer::Play(std::string_view clip, const ClipOptions& options) {
  std::erase_if(queue_, [&](const Queued& queued) { return queued.options.track == options.track; });
  // Frees the track, so that Queue starts the clip at once, or after its delay with the old pose
  // held.
  tracks_.at(std::size_t(options.track)).pace = 0;
  Queue(clip, options);
}

void RigPlayer::Queue(std::string_view clip, const ClipOptions& options) {
  if (!rig_) return;
  const RigClip& found = rig_.Data()->ClipNamed(clip);
  const auto track = std::size_t(options.track);
  if (tracks_.at(track).pace == 0 && options.delay <= 0 && !HasQueued(track)) return Start(found, options);
  queue_.push_back({&found, options});
}

void RigPlayer::PlayOver(std::string_view clip) {
  if (!rig_) return;
  const RigClip& found = rig_.Data()->ClipNamed(clip);
  over_ = {&found, 0, 1 / found.source->seconds};
}

void RigPlayer::ClearTracks() {
  tracks_ = {};
  over_ = {};
  fadingWeight_ = 0;
  queue_.clear();
}

std::string_view RigPlayer::ClipName(int track) const {
  const RigClip* clip = tracks_.at(std::size_t(track)).clip;
  return clip ? clip->source->name : std::string_view();
}

void RigPlayer::Start(const RigClip& clip, const ClipOptions& options) {
  Track& track = tracks_[std::size_t(options.track)];
  fadingWeight_ = options.blend > 0 && track.clip ? 1 : 0;
  // Has to come before the track is overwritten. The player has a single fade, so a new start
  // replaces or ends the one before.
  if (fadingWeight_ > 0) fading_ = {track.clip, track.fraction, 1 / options.blend};
  track = {&clip, options.from, options.speed / clip.source->seconds,
           options.loop.value_or(clip.source->loop)};
}

bool RigPlayer::HasQueued(std::size_t track) const {
  return std::ranges::any_of(queue_,
                             [track](const Queued& queued) { return queued.options.track == int(track); });
}

void RigPlayer::Advance(float seconds) {
  seconds *= speed;
  if (fadingWeight_ > 0) fadingWeight_ -= fading_.pace * seconds;
  if (over_.clip && (over_.fraction += over_.pace * seconds) >= 1) over_ = {};

  int completed = 0;
  for (std::size_t i = 0; i < tracks_.size(); ++i) {
    Track& track = tracks_[i];
    if (track.pace == 0 || (track.fraction += track.pace * seconds) < 1) continue;
    ++completed;
    // A waiting clip makes a loop stop at the end of its pass. Otherwise the overshoot carries
    // over, 1.1 becoming 0.1.
    if (track.loop && !HasQueued(i)) {
      track.fraction -= std::floor(track.fraction);
    } else {
      track = {track.clip, 1};
    }
  }
  if (!queue_.empty()) StartQueued(seconds);
  // Handlers run last, when tracks and queue are settled, because they may call Play or Queue.
  for (; completed > 0; --completed) onComplete();
}

void RigPlayer::StartQueued(float seconds) {
  for (std::size_t i = 0; i < tracks_.size(); ++i) {
    const auto next =
        std::ranges::find(queue_, int(i), [](const Queued& queued) { return queued.options.track; });
    // The delay comes last in the test so that it runs down only while the track is free: 0.5 in
    // steps of 0.2 becomes 0.3, 0.1, then -0.1, and the clip starts.
    if (next == queue_.end() || tracks_[i].pace != 0 || (next->options.delay -= seconds) > 0) continue;
    Start(*next->clip, next->options);
    queue_.erase(next);
  }
}

void RigPlayer::Pose(std::span<PartPose> pose) const {
  const std::vector<PartPose>& rest = rig_.Data()->restPose;
  std::ranges::copy(rest, pose.begin());
  // In ascending order, so a higher track overwrites a lower one on the channels that both move.
  for (const Track& track : tracks_) Apply(track.clip, track.fraction, pose);

  if (fadingWeight_ > 0) {
    PerPart<PartPose> before;
    std::ranges::copy(rest, before.begin());
    Apply(fading_.clip, fading_.fraction, before);
    for (std::size_t part = 0; part < rest.size(); ++part) {
      for (std::size_t channel = 0; channel < pose[part].size(); ++channel) {
        const float gap = before[part][channel] - pose[part][channel];
        // Angles fade the short way round: from 350 to 10 degrees the gap of 340 becomes -20, and
        // the turn passes through 0.
        pose[part][channel] += (channel == kChannelAngle ? std::remainder(gap, 360.0f) : gap) * fadingWeight_;
      }
    }
  }

  if (!over_.clip) return;
  for (const RigClip::Line& line : over_.clip->lines) {
    // Only the departure from rest is added, so a line at its rest value leaves the tracks' pose
    // alone.
    pose[line.part][line.channel] += (*line.keys)(over_.fraction) - rest[line.part][line.channel];
  }
}

void RigPlayer::Draw(DrawList& list, const Affine& toScreen, const Look& look) const {
  if (!rig_) return;
  const RigData& rig = *rig_.Data();
  PerPart<PartPose> pose;
  Pose(pose);
  // The root's alpha fades the whole figure, while another part's alpha is not passed on to its
  // children.
  const float alpha = look.tint.a * Clamp01(pose[RigData::kRoot][kChannelAlpha]);
  if (alpha <= 0) return;

  PerPart<Affine> placed;
  placed[RigData::kGround] = toScreen;
  for (const std::uint8_t i : rig.parentsFirst) {
    placed[i] = placed[rig.parts[i].parent] * MotionOf(pose[i], rig.parts[i].pivot);
  }

  Atlas& atlas = list.GetAtlas();
  const int level = atlas.LevelFor(toScreen.LargestScale());
  const auto drawPart = [&](std::size_t i, Color color, Finish finish, Vec2 shift = Vec2(0)) {
    color.a *= alpha * pose[i][kChannelAlpha];
    if (color.a <= 0) return;
    const Raster& raster = atlas.OfPicture(*rig.parts[i].picture.Data(), level, finish);
    // The shift is added after placement, so an outline's offset does not turn or scale with the
    // part.
    list.AddQuad(raster.region, raster.area, {placed[i].xAxis, placed[i].yAxis, placed[i].origin + shift},
                 Ink{color}.ToPixel());
  };
  const auto drawOutline = [&] {
    for (std::size_t i = RigData::kFirstDrawn; i < rig.parts.size(); ++i) {
      if (rig.parts[i].isShadow) continue;
      for (const Vec2 offset : kOutlineOffsets)
        drawPart(i, look.outline, Finish::Silhouette, toScreen.Vector(offset));
    }
  };

  bool outlineDue = look.outline.a > 0;
  for (std::size_t i = RigData::kFirstDrawn; i < rig.parts.size(); ++i) {
    if (rig.parts[i].isShadow) {
      if (look.castsShadow) drawPart(i, kWhite, Finish::Plain);
      continue;
    }
    // Drawn once, before the first part that is not a shadow, so that the whole outline lies under
    // those parts.
    if (std::exchange(outlineDue, false)) drawOutline();
    // The tint's alpha is already in `alpha` and would otherwise count twice.
    drawPart(i, look.tint.WithAlpha(1), look.grey ? Finish::Grey : Finish::Plain);
    if (look.flash.a > 0) drawPart(i, look.flash, Finish::Silhouette);
  }
}

}  // namespace quarnix
