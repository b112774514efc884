/*
 * Draws the film at a given time from that time alone and keeps nothing between calls, so frames
 * can be drawn in any order or again. DrawFilm picks the flight, the stand or the title by the
 * time, then lays captions, flashes and the opening fade over it. The scenes turn the time into
 * shares from 0 to 1, bend these with easing curves and place pictures by them. Later drawing
 * covers earlier drawing, so the order of the calls is the order of depth.
 */
#include "intro/Film.h"

#include <array>
#include <vector>

namespace quarnix::intro {
namespace {

// Seconds from the start of the film, which must stay in ascending order. The gap between the hit
// and the landing is also a divisor, so it cannot be zero.
constexpr float kAmbush = 2, kShipHit = 3, kLanding = 4, kFight = 6, kLastBlast = 7.55f, kTitle = 8;
constexpr Vec2 kCentre{540, 960};
constexpr Color kGold = Color::Hex(0xFFE066), kSky = Color::Hex(0x5FC4FF), kDanger = Color::Hex(0xF0384F);
constexpr Color kSoot = Color::Hex(0x5A4E78);

/// How far `time` is through the stretch that begins at `start`, from 0 to 1.
float Share(float time, float start, float seconds) { return Clamp01((time - start) / seconds); }
// The end is left out, so stretches that follow each other never overlap.
bool During(float time, float start, float seconds) { return time >= start && time < start + seconds; }
// Fast at first and slow at the end: half the time covers 0.875 of the way.
float Settle(float share) { return 1 - std::pow(1 - share, 3.0f); }
// Goes from 0 to 1 but overshoots to about 1.1 on the way, which makes things pop into place. A
// share of 0.5 already gives 1.0875.
float Spring(float share) { return 1 + 2.7f * std::pow(share - 1, 3.0f) + 1.7f * std::pow(share - 1, 2.0f); }
// Floor rather than truncation keeps negative values in range as well: -0.25 gives 0.75. The
// streaks of the flight rely on this.
float Fraction(float value) { return value - std::floor(value); }
// Y grows downwards on the stage, so 90 degrees points down and -90 up.
Vec2 Towards(float degrees) { return {std::cos(Radians(degrees)), std::sin(Radians(degrees))}; }
float AngleOf(Vec2 direction) { return Degrees(std::atan2(direction.y, direction.x)); }
Ink Faded(float alpha, Color color = kWhite) { return {color.WithAlpha(alpha)}; }
Ink Light(float alpha, Color color = kWhite) { return {color.WithAlpha(alpha), true}; }

/// A fixed, scattered number from 0 to 1 for each trait of each member of a crowd.
float Scatter(int member, int trait) {
  // Unsigned, so that the products below wrap round instead of overflowing. The 1 keeps member 0,
  // trait 0 from starting at zero, which the rounds would leave at zero.
  auto bits = std::uint32_t(member * 7919 + trait * 104729 + 1);
  for (int round = 0; round < 3; ++round) bits = (bits ^ bits >> 15) * 0x2C1B3C6D;
  // At most 65535 / 65536, so the result never reaches 1 and can be scaled to an index.
  return float(bits >> 16) / 65536;
}

Vec2 Shake(float time, float start, float strength) {
  // Before the start the share is 0, which would mean full strength, hence the test. Squared
  // below, the shake dies away quickly.
  const float left = time < start ? 0 : 1 - Share(time, start, 0.45f);
  return Vec2(std::sin(time * 71), std::cos(time * 53)) * strength * left * left;
}

void Flash(const Stage& stage, float time, float peak, float rise, float fall) {
  // Before the peak the second factor is 1, and after it the first is. At the peak itself the
  // stage is all white, which hides a cut made at that moment.
  stage.Wash(Faded(Share(time, peak - rise, rise) * (1 - Share(time, peak, fall))));
}

void Say(const Stage& stage, std::string_view text, float time, float start, float seconds,
         Color color = kWhite) {
  // Fades over the last 0.12 s of the caption's stretch, while the spring below brings it in over
  // the first 0.25 s.
  const float alpha = 1 - Share(time, start + seconds - 0.12f, 0.12f);
  if (During(time, start, seconds)) {
    stage.Caption(text, {{540, 350}, Spring(Share(time, start, 0.25f))}, color.WithAlpha(alpha));
  }
}

void Burst(const Stage& stage, Picture blast, Vec2 at, float scale, float time, float start) {
  constexpr float kSeconds = 0.4f;
  if (!During(time, start, kSeconds)) return;
  const float share = Share(time, start, kSeconds);
  stage.Sprite(blast, {at, scale * (0.4f + Settle(share))}, Faded(1 - share * share));
  for (int i = 0; i < 8; ++i) {
    // Eight sparks, 45 degrees apart. Adding the x position turns the ring, so bursts in different
    // places do not look alike. The place must hold still during a burst, or its ring would spin.
    const Vec2 offset = Towards(45 * float(i) + at.x) * Settle(share) * scale * 130.0f;
    stage.Sprite("effects/spark", {at + offset, 1.3f * (1 - share)}, Light(1, kGold));
  }
}

void DrawSky(const Stage& stage, float time) {
  stage.Sprite("intro/sky", {kCentre, 1.06f});
  for (int i = 0; i < 22; ++i) {
    const Vec2 at = Vec2(Scatter(i, 0), Scatter(i, 1)) * kStageSize;
    stage.Sprite("effects/spark", {at, 0.45f + 0.25f * std::sin(time * 4 + float(i))}, Light(0.9f));
  }
}

// A function of time alone, because the smoke asks where the ship was and the fireballs where it
// will be hit.
Mark ShipAt(float time) {
  const Vec2 bob(0, std::sin(time * 3.2f) * 16);
  const Vec2 cruise = Lerp(Vec2(-330, 1190), Vec2(560, 930), Settle(Share(time, 0, 1.5f))) + bob;
  const Vec2 dodge = Vec2(-170, 130) * Settle(Share(time, kAmbush, 0.7f));
  const float fall = Share(time, kShipHit, kLanding - kShipHit);
  // The sine is 0 at both ends of the fall, so it bends the path without moving the start or the
  // landing. Meanwhile the ship shrinks and turns by 430 degrees.
  return {Lerp(cruise + dodge, Vec2(700, 1600), fall) + Vec2(-220, -60) * std::sin(fall * kPi),
          Lerp(1.1f, 0.12f, fall), -12 + std::cos(time * 3.2f) * 2.5f + fall * 430};
}

// Positions are relative to the ship, as the stage given is already moved, scaled and turned with
// it. The hull comes last and covers the edges of what lies inside.
void DrawShip(const Stage& ship, float time) {
  if (time < kShipHit) {
    ship.Sprite("effects/glow", {{-300, 2}, 3.2f}, Light(0.7f, kSky));
    ship.Sprite("intro/exhaust", {{-250, 2}, 0.95f + 0.12f * std::sin(time * 47)});
  }
  const Mark canopy{{36, -74}, 0.96f};
  ship.Sprite("effects/glow", {canopy.at - Vec2(0, 50), 2.2f}, Light(1, kSky));
  // Repeats the first half second of the clip: at 1.3 s it shows 0.3 s.
  ship.Figure("hero/astronaut", During(time, kAmbush + 0.2f, 2) ? "hit" : "idle", Fraction(time * 2) / 2,
              {{34, 22}, 1.6f}, false);
  ship.Sprite("intro/canopy", canopy);
  ship.Sprite("intro/ship", {});
}

void DrawAmbush(const Stage& stage, float time) {
  constexpr float kWindUp = kAmbush + 0.2f, kShotSeconds = 0.3f;
  const Vec2 boss = Lerp(Vec2(1500, 200), Vec2(740, 850), Spring(Share(time, kAmbush - 0.1f, 0.55f)));
  const std::array<Vec2, 3> escorts{{{-420, -250}, {130, 240}, {-230, -330}}};
  for (float phase = 0; const Vec2 place : escorts) {
    // Each escort arrives 0.1 s after the one before. The increment happens here, so the clip
    // times below are shifted by 1, 2 and 3.
    const Vec2 late = Vec2(1300, -500) * (1 - Settle(Share(time, kAmbush + 0.1f * phase++, 0.6f)));
    stage.Figure("aliens/saucer", "walk", time + phase, {Vec2(740, 850) + place + late, 1.6f, -8, true},
                 false);
  }
  const bool firing = During(time, kWindUp, 1);
  stage.Figure("bosses/overmind", firing ? "attack" : "idle", firing ? time - kWindUp : time,
               {boss, 1.25f, -12, true}, false);

  const Vec2 muzzle = boss + Vec2(-160, -60), target = ShipAt(kShipHit).at;
  for (const float late : {-0.15f, 0.0f, 0.15f}) {
    // Runs from 0 at the muzzle to 1 at the target. The middle shot leaves at 2.7 s and arrives at
    // 3 s, just as the ship is hit.
    const float flown = (time - kShipHit - late) / kShotSeconds + 1;
    // The early and the late shot are aimed 165 across and 75 down to either side, so they miss
    // and fly on past 1. Only the middle one ends at the ship.
    const Vec2 path = target - muzzle + Vec2(1100, 500) * late;
    if (flown < 0 || (late == 0 && flown > 1)) continue;
    stage.Sprite("projectiles/boss_fireball", {muzzle + path * flown, 1.5f, AngleOf(path)});
  }
}

void DrawFlight(const Stage& view, float time) {
  const Stage stage = view.Camera(kCentre, 1, Shake(time, kShipHit, 26));
  DrawSky(stage, time);
  stage.Sprite("planets/chapter_6", {{420 - time * 30, 560 + time * 6}, 0.22f});
  stage.Sprite("planets/chapter_4", {{960 - time * 90, 540 + time * 15}, 0.55f},
               Faded(1 - Share(time, kAmbush, 0.5f)));
  for (int i = 0; i < 26; ++i) {
    // Falls with time and wraps from 0 to 1, faster for streaks that are nearer.
    const float depth = 0.5f + Scatter(i, 2), across = Fraction(Scatter(i, 3) - time * depth * 0.9f);
    // The range from -160 to 1240 is wider than the stage, so the wrap happens out of sight.
    // Moving 1400 left for each 300 down is a heading of about 168 degrees, the angle of the
    // picture.
    const Vec2 at(across * 1400 - 160, Scatter(i, 4) * 2100 - across * 300);
    stage.Sprite("effects/streak", {at, depth * 1.3f, 168}, Light(0.35f * depth, kSky));
  }
  stage.Sprite("planets/chapter_2",
               {Lerp(Vec2(1150, 1800), Vec2(690, 1620), time / kLanding), 1.1f + time * 0.14f});

  // The trail is worked out anew in each frame: one puff for each 0.035 s since the hit, left
  // where the ship was then. After 0.7 s a puff is fully transparent.
  for (float born = kShipHit; born < time; born += 0.035f) {
    const Mark puff = ShipAt(born);
    const float age = Share(time, born, 0.7f);
    stage.Sprite("effects/smoke_1", {puff.at, puff.scale * (1 + age * 1.6f), born * 900},
                 Faded(1 - age, Lerp(Color::Hex(0xFFA21F), kSoot, Settle(age))));
  }
  DrawShip(stage.Within(ShipAt(time)), time);
  DrawAmbush(stage, time);
  Burst(stage, "effects/enemy_blast", ShipAt(kShipHit).at, 2, time, kShipHit);
  // Washes the view and not the shaken stage, so the tint does not move with the camera.
  if (time > kAmbush) view.Wash(Faded(0.1f * std::abs(std::sin((time - kAmbush) * 2 * kPi)), kDanger));
}

constexpr Vec2 kHero{540, 1330};

/// One of the horde, which closes in on the hero until something kills it.
struct Attacker {
  int number;

  // The golden angle spreads any number of attackers around the hero without visible rows: 0,
  // 137.5, 275 and so on.
  float Bearing() const { return float(number) * 137.5f; }
  bool DiesInTheBlast() const { return number >= 18; }
  // The first 18 fall one by one, the last of them at 7.475 s, before the blast at 7.55 s. The
  // others go outwards from 7.63 s, and number 45 dies at 7.792 s, before the title. A larger
  // horde or a slower pace has to keep within these limits.
  float DeathTime() const {
    return DiesInTheBlast() ? kLastBlast + 0.08f + 0.006f * float(number - 18)
                            : kFight + 0.2f + 0.075f * float(number);
  }
  Vec2 At(float time) const {
    // Time stops at the death, so the body, its burst and what it drops stay where it fell.
    const float walked = Share(std::min(time, DeathTime()), kLanding + 0.3f, 3.4f);
    // The root makes the approach quick at first and slower near the hero. Higher numbers start
    // farther out, by 11 each.
    const float distance = 800 + 11 * float(number) - 720 * std::sqrt(walked);
    return kHero + Towards(Bearing()) * kGround * (distance + 110);
  }
};

void DrawAttacker(const Stage& stage, Attacker attacker, float time) {
  constexpr std::array kKinds{"aliens/gloop",  "aliens/pincher", "aliens/jelly", "aliens/chomper",
                              "aliens/beetle", "aliens/shroom",  "aliens/tripod"};
  constexpr float kHorizon = 900, kThrowSeconds = 0.2f;
  const Vec2 at = attacker.At(time), heart = at - Vec2(0, 60);
  const float death = attacker.DeathTime();
  // Those lower on the stage are nearer and larger, with 1.65 at the hero's height. Between 970
  // and 900 they shrink to nothing, so that they seem to come over the horizon.
  const float scale = (1.65f + (at.y - kHero.y) / 800) * Clamp01((at.y - kHorizon) / 70);
  const Mark mark{at, scale, 0, at.x > kHero.x};
  const char* kind = kKinds[std::size_t(Scatter(attacker.number, 1) * kKinds.size())];

  if (time < death) {
    stage.Figure(kind, "walk", time + Scatter(attacker.number, 0), mark);
  } else {
    stage.Sprite("pickups/exp_blue", {at - Vec2(0, 90 * std::sin(kPi * Share(time, death, 0.35f))), 1.1f});
    stage.Figure(kind, "death", time - death, mark);
    Burst(stage, "effects/blast_small", heart, 1.3f, time, death);
  }

  if (attacker.DiesInTheBlast()) return;
  // Numbers 3, 7, 11 and 15 are struck by lightning. The others get a dagger, which follows its
  // moving target and arrives at the moment of death.
  if (attacker.number % 4 == 3) {
    if (During(time, death - 0.05f, 0.22f))
      stage.Sprite("effects/thunder_bolt", {at, 1.6f, 0, Fraction(time * 12) > 0.5f});
  } else if (During(time, death - kThrowSeconds, kThrowSeconds)) {
    const Vec2 hand = kHero - Vec2(0, 110);
    stage.Sprite("projectiles/dagger", {Lerp(hand, heart, Share(time, death - kThrowSeconds, kThrowSeconds)),
                                        1.6f, AngleOf(heart - hand)});
  }
}

void DrawGuardians(const Stage& stage, float time, bool nearSide) {
  if (time < kFight) return;
  const float size = Spring(Share(time, kFight, 0.3f));
  for (int i = 0; i < 4; ++i) {
    const Vec2 offset = Towards(time * 400 + 90 * float(i)) * kGround * size * 190.0f;
    // Drawn in two passes around the hero, so that guardians circle behind and before him. The
    // comparison puts each guardian in exactly one pass.
    if ((offset.y > 0) == nearSide)
      stage.Sprite("projectiles/guardian", {kHero - Vec2(0, 80) + offset, size, time * 900});
  }
}

void DrawHero(const Stage& stage, float time) {
  constexpr float kDropSeconds = 0.6f;
  // Clamped to exactly 1 after the drop, which the comparison with 1 below depends on.
  const float drop = Share(time, kLanding, kDropSeconds);
  const Vec2 at = Lerp(Vec2(290, 860), kHero, drop) - Vec2(0, 330 * std::sin(drop * kPi));
  const bool looksLeft = time > 5 && Fraction(time * (time < kFight ? 1.2f : 2)) < 0.5f;
  const char* clip = drop < 1 ? "fly" : time < kFight ? "idle" : "run";
  DrawGuardians(stage, time, /*nearSide=*/false);
  stage.Figure("hero/astronaut", clip, time, {at, 1.3f + drop * 0.9f, 0, looksLeft}, drop == 1);
  DrawGuardians(stage, time, /*nearSide=*/true);
}

void DrawStand(const Stage& view, float time) {
  // Pulls back from 1.3 to 1.02 after the landing, then creeps in to 1.14 during the fight.
  const float zoom =
      Lerp(1.3f, 1.02f, Settle(Share(time, kLanding + 0.3f, 1.3f))) + 0.12f * Share(time, kFight, 2);
  const Stage stage = view.Camera(kHero, zoom, Shake(time, kLanding, 30) + Shake(time, kLastBlast, 30));
  DrawSky(stage, time);
  stage.Sprite("planets/chapter_4", {{830, 570}, 0.4f});
  stage.Sprite("intro/dunes", {{540, 1220}, 1.2f});
  stage.Decal("effects/scorch", {{330, 985}, 1.7f});
  for (int i = 0; i < 9; ++i) {
    // Nine puffs, evenly spread over a cycle of 1.67 s. Each is transparent when its age jumps
    // back to 0, so the jump does not show.
    const float age = Fraction(time * 0.6f + float(i) / 9);
    stage.Sprite("effects/smoke_2",
                 {Vec2(230 + age * age * 130, 770 - age * 330), 0.5f + age * 1.3f, float(i) * 70},
                 Faded(0.85f * (1 - age), kSoot));
  }
  stage.Sprite("intro/ship", {{285, 870}, 0.55f, 56});
  stage.Sprite("effects/smoke_3", {{335, 985}, 1.15f}, {Color::Hex(0xD9774A)});

  if (time > kFight)
    stage.Decal("effects/magnetic_field", {kHero, 0.95f * Spring(Share(time, kFight, 0.3f)), time * 60});
  if (time > kLastBlast)
    stage.Decal("effects/shockwave", {kHero, 0.4f + 4.5f * Share(time, kLastBlast, 0.45f)});

  std::vector<Attacker> horde;
  for (int i = 0; i < 46; ++i) horde.push_back({i});
  // Sorted from far to near, so that nearer attackers cover those behind. Being stable, the sort
  // keeps equal heights in the order of their numbers, without flicker between frames.
  std::ranges::stable_sort(horde, {}, [time](Attacker attacker) { return attacker.At(time).y; });
  // The first attacker below the hero's spot splits the sorted horde, and the hero is drawn
  // between the two parts.
  const auto inFront =
      std::ranges::find_if(horde, [time](Attacker attacker) { return attacker.At(time).y > kHero.y; });
  for (auto behind = horde.begin(); behind != inFront; ++behind) DrawAttacker(stage, *behind, time);
  DrawHero(stage, time);
  for (auto before = inFront; before != horde.end(); ++before) DrawAttacker(stage, *before, time);
}

void DrawTitle(const Stage& stage, float time) {
  const float age = time - kTitle;
  DrawSky(stage, time);
  stage.Sprite("effects/light_rays", {{540, 1080}, 3.6f, age * 12}, Light(0.22f, kGold));
  stage.Sprite("effects/glow", {{540, 1060}, 8}, Light(0.35f, kSky));

  // Rises by 260 in 0.6 s. What is drawn on it is placed from the planet's centre and rises with
  // it.
  const Stage planet = stage.Within({{540, 1860 + 260 * (1 - Settle(Share(age, 0, 0.6f)))}});
  planet.Sprite("planets/chapter_2", {{0, 0}, 2.3f});
  constexpr std::array kOnlookers{std::pair{"aliens/gloop", -31.0f}, std::pair{"aliens/pincher", 31.0f}};
  for (const auto& [kind, lean] : kOnlookers) {
    // Each stands 490 from the centre, tilted as far as it is moved round: a lean of -31 points at
    // -121 degrees, up and to the left.
    planet.Figure(kind, "walk", time,
                  {Towards(lean - 90) * 490.0f, 1.7f * Spring(Share(age, 1, 0.3f)), lean, lean > 0});
  }
  planet.Figure("hero/astronaut_large", age < 1.4f ? "cheer" : "idle", age < 1.4f ? age : age - 1.4f,
                {{0, -480}, 0.95f});

  stage.Sprite("brand/logo", {{540, 520}, Lerp(2.2f, 0.86f, Spring(Share(age, 0, 0.4f)))});
  stage.Caption("Survive the horde", {{540, 730}, 0.8f * Spring(Share(age, 0.6f, 0.3f))}, kWhite);
}

}  // namespace

void DrawFilm(const Stage& stage, float time) {
  if (time < kLanding) {
    DrawFlight(stage, time);
  } else if (time < kTitle) {
    DrawStand(stage, time);
  } else {
    DrawTitle(stage, time);
  }
  // The stretches of the captions must not overlap, as all are drawn in the same place. They run
  // from 0.4 to 1.9, 2.1 to 3.4, 4.5 to 6 and 6.05 to 7.55 s.
  Say(stage, "Almost home...", time, 0.4f, 1.5f);
  Say(stage, "Ambush!", time, kAmbush + 0.1f, 1.3f, Color::Hex(0xFF8A7A));
  Say(stage, "Stranded. Surrounded.", time, kLanding + 0.5f, 1.5f);
  Say(stage, "Fight back!", time, kFight + 0.05f, 1.5f, kGold);
  // Both flashes peak exactly where the scene changes, so they must use the same times as the
  // branches above.
  Flash(stage, time, kLanding, 0.12f, 0.25f);
  Flash(stage, time, kTitle, 0.2f, 0.3f);
  stage.Wash(Faded(1 - Share(time, 0, 0.35f), kBlack));
}

}  // namespace quarnix::intro
