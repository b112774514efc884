/*
 * Emits particles and draws them from their birth values and age alone. Advance moves the clock,
 * ages and removes particles, then lets each emitting kind add new ones. Draw changes no state and
 * works out place, colour and size afresh.
 */
#include "engine/graphics/Particles.h"

#include <utility>

#include "engine/graphics/DrawList.h"
#include "engine/math/Random.h"

namespace quarnix {
namespace {

/// How long a particle that stays until stopped takes to appear, and to go.
constexpr float kSteadyFadeSeconds = 0.15f;

// A fixed value passes through exactly, so an endless lifetime still equals kUntilStopped when
// Born compares them.
float Pick(Spread spread) {
  return spread.min == spread.max ? spread.min : LooksRandom().Range(spread.min, spread.max);
}

// A length of zero means no fade, and avoids dividing by zero.
float Ramp(float value, float length) { return length > 0 ? Clamp01(value / length) : 1; }

}  // namespace

void ParticleEmitter::Add(const ParticleStyle& style) {
  const float streaming = style.rate > 0 ? style.rate * std::min(style.lifetime.max, style.duration) + 2 : 0;
  // A kind added while others are emitting joins in at once, on the clock they share.
  kinds_.push_back({.style = style, .emitting = std::ranges::any_of(kinds_, &Kind::emitting)});
  // An endless stream of endless particles has no finite bound, so nothing is reserved for it.
  if (std::isfinite(streaming))
    kinds_.back().particles.reserve(std::size_t(style.burst) + std::size_t(streaming));
}

void ParticleEmitter::Play() {
  if (std::ranges::any_of(kinds_, &Kind::emitting)) return;
  time_ = 0;
  for (Kind& kind : kinds_) {
    kind.emitting = true;
    kind.burstDone = false;
    kind.owed = 0;
  }
}

void ParticleEmitter::Stop() {
  for (Kind& kind : kinds_) {
    kind.emitting = false;
    for (Particle& particle : kind.particles) {
      // Stopped at age 2, a steady particle ends at 2.15. The minimum keeps a second Stop from
      // prolonging the fade.
      if (particle.steady) particle.lifetime = std::min(particle.lifetime, particle.age + kSteadyFadeSeconds);
    }
  }
}

void ParticleEmitter::Clear() {
  for (Kind& kind : kinds_) {
    kind.emitting = false;
    kind.particles.clear();
  }
}

bool ParticleEmitter::IsPlaying() const {
  return std::ranges::any_of(kinds_,
                             [](const Kind& kind) { return kind.emitting || !kind.particles.empty(); });
}

std::size_t ParticleEmitter::ParticleCount() const {
  std::size_t count = 0;
  for (const Kind& kind : kinds_) count += kind.particles.size();
  return count;
}

void ParticleEmitter::SetStartSize(float size) {
  // Scales relative to the first kind: if its largest size is 4, asking for 6 sets the scale to
  // 1.5 for all kinds, living particles included.
  if (!kinds_.empty()) scale_ = size / kinds_.front().style.size.max;
}

void ParticleEmitter::SetLifetime(float seconds) {
  for (Kind& kind : kinds_) kind.style.lifetime = seconds;
}

void ParticleEmitter::Advance(float seconds, Vec3 position, float heading) {
  time_ += seconds;
  for (Kind& kind : kinds_) {
    // Ageing comes before emission, so new particles are first drawn at age 0.
    for (Particle& particle : kind.particles) particle.age += seconds;
    std::erase_if(kind.particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (kind.emitting && time_ >= kind.style.delay) Emit(kind, seconds, position, heading);
  }
}

void ParticleEmitter::Emit(Kind& kind, float seconds, Vec3 position, float heading) const {
  const ParticleStyle& style = kind.style;
  const float running = time_ - style.delay;
  // Counts only the part of this step that lies between the end of the delay and the end of the
  // duration. Fractions carry over: at a rate of 10 and steps of 0.05 seconds, half a particle is
  // owed each time, and one is born every second step.
  kind.owed += style.rate * (std::min(running, style.duration) - std::max(running - seconds, 0.0f));
  if (!std::exchange(kind.burstDone, true)) kind.owed += float(style.burst);
  for (; kind.owed >= 1; --kind.owed) kind.particles.push_back(Born(style, position, heading));
  // A steady particle counts as being emitted, or playing again would lay a second one on it.
  kind.emitting = style.lifetime.max == kUntilStopped || (style.rate > 0 && running < style.duration);
}

ParticleEmitter::Particle ParticleEmitter::Born(const ParticleStyle& style, Vec3 position, float heading) {
  Particle particle{.birthplace = position, .birthHeading = heading};
  const float speed = Pick(style.speed);
  // With neither speed nor radius the arc is ignored, so a picture that points forward keeps the
  // style's direction.
  particle.course =
      style.direction + (speed == 0 && style.radius == 0 ? 0 : Pick({-style.arc / 2, style.arc / 2}));
  const Vec3 outward = DirectionOf(particle.course), up(0, 1, 0);
  // The root spreads births evenly over the disc: for radius 2 it picks from 0 to 4, and the
  // quarter of picks below 1 land within radius 1, a quarter of the area.
  particle.start = outward * (speed < 0 ? style.radius : std::sqrt(Pick({0, style.radius * style.radius})));
  particle.start.y = style.height;
  particle.velocity = outward * speed + up * Pick(style.rise);
  particle.size = Pick(style.size);
  particle.angle = Pick(style.angle);
  particle.spin = Pick(style.spin);
  particle.lifetime = Pick(style.lifetime);
  particle.steady = particle.lifetime == kUntilStopped;
  return particle;
}

void ParticleEmitter::Draw(DrawList& list, const Stage& stage, Color tint) const {
  for (const Kind& kind : kinds_) {
    for (const Particle& particle : kind.particles) DrawParticle(list, stage, kind.style, particle, tint);
  }
}

void ParticleEmitter::DrawParticle(DrawList& list, const Stage& stage, const ParticleStyle& style,
                                   const Particle& particle, Color tint) const {
  const float age = particle.age;
  const float life = particle.steady ? 0 : age / particle.lifetime;
  const float scale = scale_ * stage.scale;
  const float heading = style.leftBehind ? particle.birthHeading : stage.heading;

  // The speed decays exponentially, and this is its sum over the age. With a drag of 2, flight
  // never exceeds what half a second at full speed covers.
  const float flown = style.drag > 0 ? (1 - std::exp(-style.drag * age)) / style.drag : age;
  Vec3 offset = Turned(particle.start + particle.velocity * flown, heading);
  offset *= scale;
  // Added after scaling, since the distance from the emitter is already in arena units.
  if (style.leftBehind) offset += particle.birthplace - stage.position;

  Color color = Lerp(style.color, style.endColor.value_or(style.color), life) * tint;
  // Until Stop sets an end, the remaining time is infinite and only the fade in counts.
  color.a *= particle.steady ? Ramp(std::min(age, particle.lifetime - age), kSteadyFadeSeconds)
                             : Ramp(life, style.fadeIn) * Ramp(1 - life, style.fadeOut);

  // Most of the change comes early: at half the lifetime, three quarters of it is done.
  float size = particle.size * scale * Lerp(1.0f, style.endScale, life * (2 - life));
  if (style.pulse != 0) size *= 1 + style.pulse * std::sin(2 * kPi * age);
  // Courses run clockwise from up, while the picture's right side already lies at 90, so a course
  // of 90 needs no turn.
  const float turn =
      particle.angle + particle.spin * age + (style.pointsForward ? heading + particle.course - 90 : 0);

  Affine toScreen = (style.flat ? stage.level : stage.upright) *
                    Affine::Of({0, 0}, turn, Vec2(size / style.picture.Size().x));
  // Replaces the origin: ground distance goes through the level plane, with z negated because y
  // points down, and height is lifted along the upright one.
  toScreen.origin = stage.level({offset.x, -offset.z}) - stage.upright.yAxis * (offset.y * stage.heightShare);
  list.Draw(style.picture, toScreen, {color, style.additive});
}

}  // namespace quarnix
