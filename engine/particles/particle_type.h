#pragma once

// The settings of one kind of particle (fog wisp, flame tongue, water drop,
// steam puff) and of its emission from an emitter.
//
// How the numbers are read (the one place where the units are fixed):
// - Times (lifetime, fade-out and scale-out delays, emission duration and
//   delay) are milliseconds; the delays count from a particle's birth.
// - Speeds are canvas points per second, in the emitter's own frame, so the
//   emitter's scale shrinks the motion together with the pictures.
// - The speed change is points per second gained (negative: lost) every
//   1/60 s, along the direction of motion; it slows a particle to a halt but
//   never turns it round. -1.5 takes 90 points per second off each second.
// - The weight is a downward pull as a fraction of kGravity (1000 points per
//   second per second, in the emitter's frame): at 0.4, a drop thrown up at
//   250 points per second (losing 90 more each second to a speed change of
//   -1.5) turns back down after about half a second.
// - Fade and scale speeds are alpha and scale per second. Before its delay a
//   particle fades and scales with the "in" speed, from its delay on with the
//   "out" speed. Without a delay the "in" speed runs for the whole life.
//   Alpha stays within 0..1 and scale at or above 0.
// - Rotation change is degrees per second, clockwise.
// - Directions are degrees, 0 up and 90 to the right (clockwise on the canvas).
// - Variations: a speed or scale variation adds a random amount between 0 and
//   the variation to the start value ("50 plus a random variation of 10" is 50
//   to 60); a direction or rotation variation is a spread centred on the start
//   value (a direction variation of 30 emits within 15 degrees either side).
// - The emission rate is particles per second: the first leaves at the start
//   delay, then one every 1000/rate ms while the duration lasts, so 4 per
//   second for 1000 ms gives exactly 4.

#include <limits>
#include <optional>
#include <string>

namespace eng {

inline constexpr double kGravity = 1000;  // points per second per second at weight 1

// Where in the emitter's frame a particle is born. The codes are the numbers
// the scenes give: 0 a point, 1 anywhere inside a circle of the emission
// radius, 2 on the rim of that circle.
enum class EmissionShape { Point = 0, Disc = 1, Ring = 2 };

// Reads a shape code; an unknown code emits from a point.
inline EmissionShape emissionShape(int code) {
  switch (code) {
    case 1:
      return EmissionShape::Disc;
    case 2:
      return EmissionShape::Ring;
    default:
      return EmissionShape::Point;
  }
}

inline constexpr double kNever = std::numeric_limits<double>::infinity();

struct ParticleType {
  std::string name;

  // The picture and the logical size it is drawn at (before scaling).
  std::string picture;
  double width = 0, height = 0;
  // The picture's point, in points from its top edge, that sits on the
  // particle's position and that it turns and scales about (horizontally it
  // is always the middle). Unset: the middle of the picture.
  std::optional<double> referenceY;

  double speed = 0, speedVariation = 0;
  double speedChange = 0;
  double directionVariation = 0;
  double weight = 0;

  double rotationVariation = 0;  // spread of the start rotation
  double rotationChange = 0;
  // The picture starts turned by the emitter's direction (a jet pointing right
  // turns its upright puffs to the right).
  bool followEmitterRotation = false;
  // The picture turns with the particle's direction of motion (0 = upright
  // when moving up); the start rotation and rotation change add to it.
  bool turnWithMotion = false;

  double startAlpha = 1;
  double fadeInSpeed = 0;
  double fadeOutSpeed = 0;
  double fadeOutDelay = kNever;

  double scale = 1, scaleVariation = 0;
  double scaleInSpeed = 0;
  double scaleOutSpeed = 0;
  double scaleOutDelay = kNever;

  EmissionShape shape = EmissionShape::Point;
  double emissionRadius = 0;

  double lifetime = 1000;
  bool removeOffScreen = false;  // retired once wholly outside the canvas
  bool additive = false;         // drawn with additive blending

  double pictureReferenceY() const { return referenceY ? *referenceY : height / 2; }
  bool operator==(const ParticleType&) const = default;
};

// A type's emission from one emitter.
struct Emission {
  double rate = 1;         // particles per second
  double duration = 1000;  // ms of emitting, counted from the delay
  double delay = 0;        // ms from the emitter's start
};

}  // namespace eng
