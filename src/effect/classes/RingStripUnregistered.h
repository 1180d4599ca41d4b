#pragma once
// What the ring-strip effect classes without an id-table row share (flower and saint casting, volcano,
// red line, rainbow, map magic zone): the particle values they keep in the particles' general-purpose
// fields, the segment geometry that joins each quad to the edge the previous segment left, the strip's
// drawing, the world-fixing rotation, the release of a particle list and a wave played at the effect.
//
// A ring is a run of particles, one quad segment each, rebuilt around the effect position every tick;
// segment 0 only opens the chain and is never drawn.
#include <vector>

#include "effect/Particle.h"
#include "math/Vector3.h"

namespace ringstrip {

// The slots of CParticle::userData the classes use.
enum Slot : int {
  kEffectId = 0,  // i
  kTag = 1,       // i
  kSegment = 2,   // i: j, position in the ring
  kRing = 3,      // i: k
  kSpan = 4,      // i: whole degrees
  kPhase = 5,     // f: degrees
  kTilt = 6,      // i: whole degrees
  kRadius = 7,    // f: the outer extent
  kBaseRadius = 8,
  kSetFlag = 9,        // i
  kHeight = 10,        // f
  kDirection = 11,     // i: whole degrees (the rainbow's arch direction)
  kTurn = 12,          // i: whole degrees (the magic zone's circle turn and sparkle pulse)
  kAngle = 13,         // i: whole degrees (a storm layer's turn)
  kTopScale = 14,      // f
  kTopHeight = 15,     // f
  kLayerStep = 16,     // f
  kYaw = 17,           // i: whole degrees (a sphere ribbon's plane)
  kSpin = 18,          // f: degrees per tick
  kWidth = 19,         // f
  kArch = 20,          // f: a bolt's arch height factor
  kSpark = 21,         // i: a spark's number n = 160k + i
  kPitch = 22,         // i: whole degrees
  kHalfSize = 23,      // f
  kDriftAngleX = 24,   // f: whole degrees
  kDriftTargetX = 25,  // f
  kDriftAngleZ = 26,   // f
  kDriftTargetZ = 27,  // f
  kStarFrame = 28,     // i: 1..6
  kLifetime = 29,      // f: ticks
  // A star's base size and pulse share the slots of the ribbons' radius and phase.
  kBaseSize = kRadius,
  kPulse = kPhase,
};

inline int& Int(CParticle* p, Slot s) {
  return p->userData[s].i;
}
inline float& Float(CParticle* p, Slot s) {
  return p->userData[s].f;
}

// θ of a segment: (⌊span / divisor⌋ × j + phase) truncated, mod 360 (the divisor is 20 but for the
// storm clouds' 21).
int SegmentAngle(const CParticle* p, float divisor = 20.0f);

// Corner 1 = outer, corner 3 = inner and, past segment 0, corner 0 = prevOuter and corner 2 =
// prevInner; then prevOuter = outer and prevInner = inner.
void JoinSegment(CParticle* p, const Vector3& outer, const Vector3& inner, Vector3& prevOuter,
                 Vector3& prevInner);

// The segment geometry: inner point I = (size cos θ, 0, size sin θ), outer point O = I + e × (cos θ cos
// tilt, -sin tilt, sin θ cos tilt); corner 1 = O, corner 3 = I and, past segment 0, corner 0 = prevOuter
// and corner 2 = prevInner; then prevOuter = O and prevInner = I.
void BuildRingSegment(CParticle* p, float extent, Vector3& prevOuter, Vector3& prevInner);

// A sphere ribbon's segment: with ψ = yaw, centre C = (size cos ψ cos θ, size sin ψ cos θ - height,
// size sin θ) and half width W = radius × (sin ψ, -cos ψ, 0), joined as C + W (outer) and C - W
// (inner).
void BuildRibbonSegment(CParticle* p, Vector3& prevOuter, Vector3& prevInner);

// Segment j >= 1 camera-facing, u from (j - 1) / 21 to j / 21 along the ring, v 0 to 1 across it.
void DrawRingSegment(CParticle* p);

// The local transform that cancels the billboard's turn with the camera longitude.
void SetWorldFixingRotation(CParticle* p);

// The camera longitude in degrees (0 without a view).
float CameraLongitude();

// A particle from pool 0 at the position with render flags 5, its values zeroed; null when the pool has
// none.
CParticle* TakeStripParticle(const Vector3& position);

// Gives every particle of the list back once and empties it.
void GiveBackAll(std::vector<CParticle*>& particles);

// Plays a wave at the effect position relative to the player (y 0), distances 250 and 40.
void PlayWaveAtEffect(const char* wave, const Vector3& position);

}  // namespace ringstrip
