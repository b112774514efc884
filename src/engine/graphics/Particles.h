#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "engine/graphics/Picture.h"
#include "engine/math/Affine.h"

namespace quarnix {

class DrawList;

/// A value drawn evenly between two ends, or a fixed one: `.speed = {2, 5}` or `.speed = 3`.
struct Spread {
  float min, max;

  constexpr Spread(float value = 0) : min(value), max(value) {}
  constexpr Spread(float from, float to) : min(from), max(to) {}
};

/// As a duration, emits until stopped. As a lifetime, makes a particle that stays until then and fades.
inline constexpr float kUntilStopped = std::numeric_limits<float>::infinity();

/// One kind of particle. Lengths are units in the arena and pixels on a canvas; times are seconds.
struct ParticleStyle {
  Picture picture;
  /// How many appear at once at the start, and then how many a second for the duration.
  int burst = 0;
  float rate = 0;
  float duration = kUntilStopped;
  float delay = 0;
  Spread lifetime = 0.5f;

  /// The picture's width at birth, and the factor that it has eased to by its death.
  Spread size = 1;
  float endScale = 1;
  /// The share by which the size swells and sinks, once a second.
  float pulse = 0;

  Color color = kWhite;
  std::optional<Color> endColor;
  /// Shares of the lifetime.
  float fadeIn = 0, fadeOut = 0.5f;

  /// They are born within this distance of the emitter, level with it, and this far above it.
  float radius = 0;
  float height = 0;
  /// Level flight, within `arc` degrees around `direction`: clockwise from the emitter's forward, which on a
  /// canvas is up. A negative speed with a radius draws them in from the rim.
  Spread speed = 0;
  float direction = 0, arc = 360;
  /// Upward speed.
  Spread rise = 0;
  /// The higher, the sooner the speeds die away.
  float drag = 0;

  /// Degrees clockwise, and degrees a second.
  Spread angle = 0, spin = 0;
  /// Turns the picture's right side the way it was sent.
  bool pointsForward = false;
  bool flat = false;
  bool additive = false;
  /// Stays where it was born when the emitter moves on.
  bool leftBehind = false;
};

/// Plays one or more kinds of particles, in the arena or on a canvas. A particle's flight follows from its
/// birth and its age, so a frame that is not painted only counts time.
class ParticleEmitter {
 public:
  /// Where particles are drawn: the planes through the emitter, in its own lengths.
  struct Stage {
    Affine upright, level;
    float heightShare = 1;
    Vec3 position{0};
    float heading = 0;
    float scale = 1;
  };

  ParticleEmitter() = default;
  explicit ParticleEmitter(const ParticleStyle& style) { Add(style); }

  /// Later kinds are drawn over earlier ones.
  void Add(const ParticleStyle& style);

  /// Starts from the beginning, unless it is still emitting.
  void Play();
  /// Emits no more. What is alive lives out its time.
  void Stop();
  /// Removes what is alive and stops.
  void Clear();
  /// True while it emits or anything is alive.
  bool IsPlaying() const;
  std::size_t ParticleCount() const;

  /// The birth size of the first kind. Setting it scales the whole effect at once.
  float StartSize() const { return kinds_.empty() ? 0 : kinds_.front().style.size.max * scale_; }
  void SetStartSize(float size);
  /// Of every kind, for the particles born from now on.
  void SetLifetime(float seconds);

  void Advance(float seconds, Vec3 position = Vec3(0), float heading = 0);
  void Draw(DrawList& list, const Stage& stage, Color tint) const;
  void Draw(DrawList& list, const Affine& toScreen, Color tint = kWhite) const {
    Draw(list, Stage{toScreen, toScreen}, tint);
  }

 private:
  struct Particle {
    Vec3 start, velocity;
    /// The emitter's, at the particle's birth.
    Vec3 birthplace;
    float birthHeading;
    float course, size, angle, spin;
    float age, lifetime;
    bool steady;
  };
  struct Kind {
    ParticleStyle style;
    std::vector<Particle> particles;
    bool emitting = false, burstDone = false;
    float owed = 0;
  };

  void Emit(Kind& kind, float seconds, Vec3 position, float heading) const;
  static Particle Born(const ParticleStyle& style, Vec3 position, float heading);
  void DrawParticle(DrawList& list, const Stage& stage, const ParticleStyle& style, const Particle& particle,
                    Color tint) const;

  std::vector<Kind> kinds_;
  float time_ = 0;
  float scale_ = 1;
};

}  // namespace quarnix
