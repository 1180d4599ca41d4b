#pragma once
// What the aura effect classes share: the colour variants of the level 99 and level 150 auras, the
// joining of one ring-strip segment to the edge the previous segment left, the camera angles they read,
// a whole-degree truncation, and the rising orbs of the two level 99 orb effects.
#include <cstdint>
#include <vector>

#include "math/Vector3.h"

class CEffect;
class CParticle;

// One colour variant of the auras: its ring colour and its sparkle picture.
struct AuraVariant {
  int effectId;  // the level 99 id
  std::uint8_t red, green, blue;
  const char* sparkleTexture;
};

// The level 99 variant of an id (1164-1173, 1325-1335), or null.
const AuraVariant* FindLevel99Variant(int effectId);
// The level 150 variant of an id (1174-1183, 1336-1346: the level 99 colours in the same order), or null.
const AuraVariant* FindLevel150Variant(int effectId);

// A float angle truncated toward zero to whole degrees (held within int; 0 for NaN).
int AuraWholeDegrees(float degrees);
// Degrees to radians with the program's pi.
float AuraRadians(float degrees);
// The view's vertical and horizontal camera angles in degrees (0 without a view).
float AuraCameraLatitude();
float AuraCameraLongitude();

// The inner and outer edge points of a ring band at angle theta (whole degrees) around the particle:
// inner (size cos, baseY, size sin), outer further out by the band width `e` leaning up by `tilt`.
void AuraRingPoints(float size, int theta, float e, int tilt, float baseY, Vector3& inner, Vector3& outer);
// The corners of one ring-strip segment: corner 1 the outer, corner 3 the inner point; a segment other
// than the first (0) also takes the edge the previous one left (corner 0 its outer, 2 its inner point).
// The points then become the previous edge.
void JoinRingSegment(CParticle& particle, int segment, const Vector3& outer, const Vector3& inner,
                     Vector3& prevOuter, Vector3& prevInner);

// The look of one of the two level 99 orb effects.
struct Level99OrbStyle {
  const char* texture;
  int renderFlags;
  float size;
  bool tinted;      // coloured (80, 80, 255); else the pool's white
  bool upsideDown;  // the picture turned half a turn about x before it faces the camera
};

// Sixteen orbs (four groups of four) starting below the effect at random offsets with random drifts.
void SpawnLevel99Orbs(CEffect& effect, const Level99OrbStyle& style, Vector3 offsets[16],
                      std::vector<CParticle*>& particles);
// One tick of one orb: hidden rise, visible drift, fade, restart below.
void StepLevel99Orb(const Level99OrbStyle& style, Vector3 offsets[16], CParticle& particle);
