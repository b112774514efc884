#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/animation/Clip.h"
#include "engine/animation/Rig.h"
#include "engine/graphics/Look.h"
#include "engine/math/Affine.h"
#include "engine/scene/Event.h"

namespace quarnix {

class DrawList;
struct RigClip;

struct ClipOptions {
  /// Where clips on several tracks move the same thing, the higher track wins.
  int track = 0;
  /// Without a choice, the clip's own.
  std::optional<bool> loop;
  float speed = 1;
  /// Where it starts, as a share of the clip.
  float from = 0;
  /// Seconds that the track waits, holding its last pose, before the clip starts.
  float delay = 0;
  /// Seconds over which the pose before it fades away.
  float blend = 0;
};

/// Plays a figure's clips and draws its pose, in the arena or on a canvas. A clip that has ended holds its
/// last pose. The pose is worked out only when it is drawn.
class RigPlayer : public Trackable {
 public:
  static constexpr int kTrackCount = 4;

  /// At the end of a clip, and of every pass of a looping one.
  Event<> onComplete;
  float speed = 1;

  Rig GetRig() const { return rig_; }
  /// The clips go on where the new figure has ones of the same name.
  void SetRig(Rig rig);
  /// The figure's canvas in pixels, with its pivot at the origin and y down.
  Rect Bounds() const { return rig_.Still().Bounds(); }

  /// Replaces what the track plays and has queued. A clip that the figure lacks is a fatal error; without a
  /// figure nothing happens.
  void Play(std::string_view clip, const ClipOptions& options = {});
  /// Starts when what the track plays and has queued is over; a loop is over at the end of a pass.
  void Queue(std::string_view clip, const ClipOptions& options = {});
  /// Adds the clip's movement, once, to whatever the tracks do: a flinch while walking.
  void PlayOver(std::string_view clip);
  /// Back to the rest pose.
  void ClearTracks();

  /// Empty while the track plays nothing.
  std::string_view ClipName(int track = 0) const;
  void Seek(float fraction, int track = 0) { tracks_.at(std::size_t(track)).fraction = fraction; }

  void Advance(float seconds);
  void Draw(DrawList& list, const Affine& toScreen, const Look& look = {}) const;

 private:
  struct Track {
    const RigClip* clip = nullptr;
    float fraction = 0;
    /// Shares of the clip a second; zero once it has ended.
    float pace = 0;
    bool loop = false;
  };
  struct Queued {
    const RigClip* clip;
    ClipOptions options;
  };

  void Start(const RigClip& clip, const ClipOptions& options);
  void StartQueued(float seconds);
  bool HasQueued(std::size_t track) const;
  void Pose(std::span<PartPose> pose) const;

  Rig rig_;
  std::array<Track, kTrackCount> tracks_;
  Track over_;
  /// The pose that is fading away stands still. Its pace is that of the fading.
  Track fading_;
  float fadingWeight_ = 0;
  std::vector<Queued> queue_;
};

}  // namespace quarnix
